/*
 * Runs the current executable again as a child process and reads its standard output through a
 * pipe. The constructor spawns the child, NextLine picks the marked lines out of the pipe, and
 * Kill and Wait end and reap it. Tell is the other half, called in the child to write the lines
 * NextLine returns in the parent. pid_ and ended_ decide whether there is still a process to
 * signal or reap.
 */
#include "tests/e2e/ChildGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace EndToEnd {
namespace {

constexpr const char* Mark = "e2e:";

}  // namespace

ChildGame::ChildGame(const std::string& test, const std::vector<std::string>& environment) {
    int pipeEnds[2];
    // Close-on-exec keeps both raw ends out of the child; the dup2 copy on its standard output
    // does not inherit the flag. On failure pid_ and out_ stay -1, so the other members return at
    // once.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    std::vector<std::string> args = {program, filter, "--gtest_also_run_disabled_tests"};
    // The given settings replace the same names from this process's environment.
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        const bool replaced =
            std::any_of(environment.begin(), environment.end(), [&](const std::string& given) {
                // The '=' must follow directly: a given "PATHEXT=x" does not replace an inherited
                // "PATH=...".
                return given.size() > name.size() && given.compare(0, name.size(), name) == 0 &&
                       given[name.size()] == '=';
            });
        if (!replaced)
            env.emplace_back(entry);
    }
    // These pointers lead into args and env, so neither vector may change before the spawn.
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    // The parent must also close its own write end, or read would never report the end of the
    // output once the child is gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

ChildGame::~ChildGame() {
    if (pid_ > 0 && !ended_)
        Kill();
    if (out_ >= 0)
        ::close(out_);
}

std::optional<std::string> ChildGame::NextLine(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Buffered lines go first, before any wait. With "ok\ne2e:saved\ne2" pending, "ok" is
        // dropped, "saved" is returned and "e2" stays until the rest of its line arrives.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.starts_with(Mark))
                return line.substr(std::strlen(Mark));
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (out_ < 0 || left.count() <= 0)
            return std::nullopt;
        pollfd wait{out_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildGame::Kill() {
    if (pid_ <= 0 || ended_)
        return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int ChildGame::Wait() {
    if (pid_ <= 0)
        return -1;
    if (!ended_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A child can be reaped just once, and its pid may then be reused, so ended_ stops later
        // signals and waits.
        ended_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

void ChildGame::Tell(const std::string& line) {
    // One write each, straight to the pipe: a kill right after it still leaves the whole line behind. The
    // line break before it parts it from a line of the test program's own that is not flushed yet.
    const std::string text = "\n" + std::string(Mark) + line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace EndToEnd
