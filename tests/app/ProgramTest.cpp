// The desktop program as a player starts it: its exit status and what it says, for the starts it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Files.h"
#include "tests/support/TempDir.h"

// POSIX leaves declaring this array to the program. Run copies it as the base of the child's
// environment.
extern char** environ;

namespace AppTests {
namespace {

namespace fs = std::filesystem;

// What a finished run left behind. The output holds standard output and standard error together.
struct Outcome {
    int status = -1;  ///< the exit status; -1 when the program did not exit by itself
    std::string output;
};

class ProgramTest : public ::testing::Test {
protected:
    static fs::path Program() { return TestSupport::BuildDir() / "app" / "brimlow"; }

    /// Runs the program to its end (or until `during` has done with it) with the environment changed by
    /// `env` (an empty value removes the variable), in the working directory `cwd` when given.
    Outcome Run(const fs::path& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {}, const fs::path& cwd = {},
                const std::function<void(pid_t, const fs::path& log)>& during = {}) {
        // Works on a copy held in a map: a changed variable replaces the inherited one instead of
        // appearing twice, and the test's own environment stays as it was.
        std::map<std::string, std::string> vars;
        for (char** e = environ; *e; ++e) {
            std::string entry(*e);
            // Split at the first equals sign, since a value may contain more of them.
            auto eq = entry.find('=');
            if (eq != std::string::npos)
                vars[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        vars["LIBGL_ALWAYS_SOFTWARE"] = "1";
        vars["SDL_AUDIODRIVER"] = "dummy";
        // Under the sanitizers the program's own leak check would report what the SDL library keeps at its
        // quit and change the exit status, which is what these tests read.
        vars["ASAN_OPTIONS"] =
            vars["ASAN_OPTIONS"] + (vars["ASAN_OPTIONS"].empty() ? "" : ":") + "detect_leaks=0";
        // Applied last, so a test can also replace or remove the variables forced above.
        for (const auto& [key, value] : env) {
            if (value.empty())
                vars.erase(key);
            else
                vars[key] = value;
        }
        std::vector<std::string> envText;
        for (const auto& [key, value] : vars)
            envText.push_back(key + "=" + value);
        // Pointers are taken only once the texts are complete, because a growing vector may move
        // its strings. Both arrays end in a null pointer, which is how the new process finds their
        // length.
        std::vector<char*> envp;
        for (auto& e : envText)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argText = {program.string()};
        argText.insert(argText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argText)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        // Numbered, so that several runs in one test keep separate logs.
        const fs::path log = dir / ("run" + std::to_string(runs++) + ".log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in this order: standard output is opened on the log, then
        // standard error is made a duplicate of it. Sharing one open file keeps the two from
        // writing over each other.
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // Changes the directory in the child only; the test process stays where it is.
        if (!cwd.empty())
            posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        // posix_spawn returns its error instead of setting errno. Without a child there is nothing
        // to wait for, so the outcome keeps status -1.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return outcome;
        }
        // Called before the wait: until waitpid collects the child, its process id cannot be
        // reused, so `during` can signal it.
        if (during)
            during(pid, log);
        int status = 0;
        // Waits with no time limit, so the arguments must make the program end by itself, or
        // `during` must end it.
        waitpid(pid, &status, 0);
        // False when a signal killed the program; the status then stays -1 and cannot be mistaken
        // for an exit code.
        if (WIFEXITED(status))
            outcome.status = WEXITSTATUS(status);
        outcome.output = Base::Files::ReadText(log).value_or("");
        return outcome;
    }

    static bool Says(const Outcome& o, const std::string& text) {
        return o.output.find(text) != std::string::npos;
    }

    TestSupport::TempDir dir;
    int runs = 0;
};

TEST_F(ProgramTest, ADataDirectoryTheGameCannotUseIsNamedAndTheRunFails) {
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "a-file", std::string_view("x")));
    fs::create_directories(dir / "read-only");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    // Whoever may write anywhere cannot be shown a read-only directory.
    const bool canWriteAnywhere = ::access((dir / "read-only").c_str(), W_OK) == 0;
    struct Case {
        fs::path dataDir;
        const char* why;
    };
    // A file given as the directory itself, and a path that leads through a file, both fail with
    // the same system error.
    std::vector<Case> cases = {{dir / "a-file", "Not a directory"},
                               {dir / "a-file" / "data", "Not a directory"}};
    if (!canWriteAnywhere)
        cases.push_back({dir / "read-only", "Permission denied"});
    for (const Case& c : cases) {
        Outcome o = Run(Program(), {"--data-dir", c.dataDir.string(), "--offscreen", "--frames", "1"});
        EXPECT_EQ(o.status, 1) << c.dataDir << "\n" << o.output;
        EXPECT_TRUE(Says(o, "cannot use the data directory " + c.dataDir.string())) << o.output;
        EXPECT_TRUE(Says(o, c.why)) << o.output;
        // The refusal has to come before the boot scene is loaded, not after a game has started
        // without its data.
        EXPECT_FALSE(Says(o, "Booted scene")) << o.output;
    }
    fs::permissions(dir / "read-only", fs::perms::owner_all);
}

TEST_F(ProgramTest, SetOverridesNameAKnownSettingWithAValueOfItsKind) {
    struct Case {
        std::string assignment;
        int status;
        const char* says;
    };
    // Status 2 stands for a refused command line, against the 1 of a start that fails later. The
    // first two cases have the KEY=VALUE form and fail on the name and on the value's kind; the
    // third lacks the form itself. The last shows that a good value lets the run finish.
    const Case cases[] = {
        {"nothere=1", 2, "--set nothere=1: unknown setting 'nothere'"},
        {"ntpPort=abc", 2, "--set ntpPort=abc: setting 'ntpPort' takes a whole number, not 'abc'"},
        {"ntpPort", 2, "--set needs KEY=VALUE"},
        {"ntpPort=124", 0, "Quit after 1 frames"},
    };
    for (const Case& c : cases) {
        Outcome o = Run(Program(), {"--set", c.assignment, "--offscreen", "--frames", "1", "--data-dir",
                                    (dir / "data").string()});
        EXPECT_EQ(o.status, c.status) << c.assignment << "\n" << o.output;
        EXPECT_TRUE(Says(o, c.says)) << c.assignment << "\n" << o.output;
    }
}

TEST_F(ProgramTest, ResourcesAreFoundBesideTheProgramOrWhereNamedNeverInTheWorkingDirectory) {
    // A copy of the program with nothing beside it, started where a resources folder is.
    const fs::path alone = dir / "alone" / "brimlow";
    fs::create_directories(alone.parent_path());
    fs::copy_file(Program(), alone);
    const fs::path shipped = Program().parent_path() / "resources";
    const std::vector<std::string> args = {"--offscreen", "--frames", "1", "--data-dir",
                                           (dir / "data").string()};

    // The working directory does hold a resources folder, and the empty value removes the
    // variable, so neither can explain a success. The failure shows that the program looked beside
    // itself only.
    Outcome lost = Run(alone, args, {{"BRIMLOW_RESOURCES_DIR", ""}}, Program().parent_path());
    EXPECT_EQ(lost.status, 1) << lost.output;
    EXPECT_TRUE(Says(lost, "no resources directory: tried " + (alone.parent_path() / "resources").string()))
        << lost.output;

    // The message must name the variable as well as the path, so that a player can tell where the
    // wrong directory came from.
    Outcome wrongEnv = Run(alone, args, {{"BRIMLOW_RESOURCES_DIR", (dir / "nowhere").string()}});
    EXPECT_EQ(wrongEnv.status, 1) << wrongEnv.output;
    EXPECT_TRUE(Says(wrongEnv, (dir / "nowhere").string() + " ($BRIMLOW_RESOURCES_DIR)")) << wrongEnv.output;

    // The same lone copy runs once it is told where to look, first by the option and then by the
    // variable.
    std::vector<std::string> named = args;
    named.insert(named.end(), {"--resources", shipped.string()});
    Outcome byOption = Run(alone, named, {{"BRIMLOW_RESOURCES_DIR", ""}});
    EXPECT_EQ(byOption.status, 0) << byOption.output;
    Outcome byEnv = Run(alone, args, {{"BRIMLOW_RESOURCES_DIR", shipped.string()}});
    EXPECT_EQ(byEnv.status, 0) << byEnv.output;
    // Beside the program comes first.
    Outcome beside = Run(Program(), args, {{"BRIMLOW_RESOURCES_DIR", (dir / "nowhere").string()}});
    // Succeeds although the variable points to a directory that does not exist, so the variable
    // was not what decided.
    EXPECT_EQ(beside.status, 0) << beside.output;
}

TEST_F(ProgramTest, ASignalThatEndsTheRunLeavesALogLine) {
    for (int signal : {SIGTERM, SIGINT}) {
        bool booted = false;
        // Started without --frames, so the run goes on until the signal sent from the callback
        // ends it.
        Outcome o = Run(Program(), {"--offscreen", "--data-dir", (dir / "data").string()}, {}, {},
                        [&](pid_t pid, const fs::path& log) {
                            // Real time: the program starts its window and boot scene first.
                            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                            // Polls the log until the boot line appears or 60 seconds have passed.
                            // The signal is sent in both cases, since Run waits for the program's
                            // end afterwards; the assertion below then tells a slow start from a
                            // bad stop.
                            while (!booted && std::chrono::steady_clock::now() < until) {
                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                booted = Base::Files::ReadText(log).value_or("").find("Booted scene") !=
                                         std::string::npos;
                            }
                            ::kill(pid, signal);
                        });
        ASSERT_TRUE(booted) << o.output;
        // Zero means that the program caught the signal and exited in its own way; being killed by
        // it would leave -1.
        EXPECT_EQ(o.status, 0) << o.output;
        EXPECT_TRUE(Says(o, signal == SIGTERM ? "Stopped by signal SIGTERM" : "Stopped by signal SIGINT"))
            << o.output;
    }
}

}  // namespace
}  // namespace AppTests
