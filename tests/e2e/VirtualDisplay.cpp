/*
 * Runs an Xvfb process for as long as the object lives. The child inherits the write end of a pipe
 * and reports its display number there; the constructor reads it up to the newline and sets name_
 * only if something arrived. Each failed start leaves name_ empty and puts the reason in failure_.
 */
#include "tests/e2e/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace EndToEnd {
namespace {

constexpr int StartSeconds = 15;

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server writes the display number it took to this pipe once it accepts clients.
    int ends[2];
    if (::pipe(ends) != 0) {
        failure_ = "no pipe";
        return;
    }
    ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", std::to_string(ends[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    // These point into the strings of args, so args must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        // Keeps the destructor from signalling or waiting for a process that was not started.
        pid_ = -1;
        ::close(ends[0]);
        failure_ = "Xvfb cannot be run (is the xvfb package installed?)";
        return;
    }
    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    // The limit holds for each wait, not for the whole number. A child that exits closes the last
    // write end, so read returns 0 and the loop ends.
    while (::poll(&wait, 1, StartSeconds * 1000) > 0) {
        char c = 0;
        if (::read(ends[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(ends[0]);
    if (number.empty()) {
        failure_ = "Xvfb did not start within " + std::to_string(StartSeconds) + " seconds";
        return;
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child; a wait interrupted by a signal is repeated.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace EndToEnd
