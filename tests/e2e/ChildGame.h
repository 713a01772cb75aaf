#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace EndToEnd {

/// This test program run again as a child process, on one test of its own and with settings in its
/// environment, so a test can kill a game in the middle of what it does. The child tells what it does on its
/// standard output in lines starting with "e2e:"; its other output is dropped.
class ChildGame {
public:
    /// Starts the child on the gtest filter `test` (disabled tests included) with `environment` added.
    ChildGame(const std::string& test, const std::vector<std::string>& environment);
    /// Kills the child if it still runs, and waits for it.
    ~ChildGame();
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    bool IsStarted() const { return pid_ > 0; }
    /// The next line the child tells, without its "e2e:" mark; nothing when the child ended or `timeout`
    /// passed first.
    std::optional<std::string> NextLine(std::chrono::milliseconds timeout);
    /// SIGKILL, and the wait for the child to end.
    void Kill();
    /// Waits for the child to end; its exit status (-1 for a signal).
    int Wait();

    /// Writes one line for the parent, as the child.
    static void Tell(const std::string& line);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace EndToEnd
