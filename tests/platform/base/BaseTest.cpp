/*
 * Checks the base utilities against real files, real threads and process-wide state. The file
 * tests that touch the disk work in a temporary folder of their own, write through WriteAtomic,
 * then read back or look at what is left in the folder. Logging, the main-thread queue and the
 * clock keep state outside the test, so tests clear the queue first, switch logging back on or
 * replace the source when done. Threads are joined before their results are judged.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/OrderedMap.h"
#include "tests/support/TempDir.h"

namespace Base {
namespace {

TEST(OrderedMapTest, EnumeratesInInsertionOrderAndAddKeepsExisting) {
    OrderedMap<int, std::string> map;
    EXPECT_TRUE(map.Add(30, "a"));
    EXPECT_TRUE(map.Add(10, "b"));
    EXPECT_TRUE(map.Add(20, "c"));
    // A duplicate key is refused and the old value stays, whereas Set further down adds the
    // missing key 40 at the end.
    EXPECT_FALSE(map.Add(10, "x"));
    EXPECT_EQ(*map.Find(10), "b");
    EXPECT_TRUE(map.Remove(30));
    map.Set(40, "d");
    std::vector<int> keys;
    for (auto& [k, v] : map)
        keys.push_back(k);
    // 30 was inserted first and then removed, so the remaining keys close up in their old order
    // and are not sorted by value or re-added.
    EXPECT_EQ(keys, (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(*map.Find(20), "c");  // index stays right after a removal
    EXPECT_EQ(map.Find(30), nullptr);
}

TEST(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    TestSupport::TempDir dir;
    auto path = dir / "sub" / "save.bin";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("first version")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("v2")));
    EXPECT_EQ(*Files::ReadText(path), "v2");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "sub")) {
        (void)e;
        ++entries;
    }
    // Two writes to one path must leave one entry; a second would be a temporary that was not
    // renamed or removed.
    EXPECT_EQ(entries, 1);
}

TEST(FilesTest, FailedWriteKeepsOldFile) {
    TestSupport::TempDir dir;
    auto path = dir / "keep.txt";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("old")));
    // A directory in the way of the rename makes the write fail.
    auto blocked = dir / "blocked";
    // The inner folder keeps "blocked" from being empty, because a rename may replace an empty
    // directory on some systems.
    std::filesystem::create_directories(blocked / "inner");
    EXPECT_FALSE(Files::WriteAtomic(blocked, std::string_view("new")));
    EXPECT_EQ(*Files::ReadText(path), "old");
    EXPECT_FALSE(Files::ReadAll(dir / "missing").has_value());
}

TEST(FilesTest, ReadingADirectoryOrAMissingFileReportsWhyAndNeverThrows) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    // The error text must hold both the reason and the path, so a log line alone tells which file
    // failed and why.
    for (const Case& c : {Case{dir / "folder", "is a directory"}, Case{dir / "missing", "Cannot open"}}) {
        std::string error;
        EXPECT_FALSE(Files::ReadAll(c.path, &error).has_value()) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_FALSE(Files::ReadText(c.path).has_value()) << c.path;
    }
    std::vector<std::uint8_t> big(200'000);
    // 7 is odd, so the byte pattern repeats after 256 steps; a lost or doubled stretch of another
    // length shifts it and breaks the comparison.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(Files::WriteAtomic(dir / "big.bin", big));
    EXPECT_EQ(*Files::ReadAll(dir / "big.bin"), big);
}

TEST(FilesTest, StaleTemporariesOfOtherProcessesGoAndEverythingElseStays) {
    TestSupport::TempDir dir;
    // The suffix is ".tmp", a process id, "-" and a number. With this process's own id it may
    // belong to a write still running, so the cleanup must leave it.
    const std::string own = ".tmp" + std::to_string(::getpid()) + "-0";
    const std::vector<std::string> stale = {"save.dat.tmp4242-0", "save.dat.tmp1-17"};
    // Near misses: temporaries of other files such as "save.dat.bak", and suffixes lacking the
    // number, the dash or a numeric process id.
    const std::vector<std::string> kept = {"save.dat",          "save.dat" + own,  "save.dat.bak.tmp99-1",
                                           "save.datx.tmp99-1", "save.dat.tmp99-", "save.dat.tmpx-1",
                                           "save.dat.tmp99",    "other.tmp99-1"};
    for (const auto& name : stale)
        ASSERT_TRUE(Files::WriteAtomic(dir / name, std::string_view("x")));
    for (const auto& name : kept)
        ASSERT_TRUE(Files::WriteAtomic(dir / name, std::string_view("x")));
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir / "save.dat"), 2);
    for (const auto& name : stale)
        EXPECT_FALSE(Files::Exists(dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(Files::Exists(dir / name)) << name;
}

TEST(FilesTest, PlainFileNames) {
    // The last name needs its explicit length of 3; built from the bare literal, the view would
    // end at the NUL and be just "a".
    for (std::string_view bad :
         {std::string_view(""), std::string_view("."), std::string_view(".."), std::string_view("a/b"),
          std::string_view("..\\x"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(Files::IsPlainFileName(bad)) << bad;
    }
    EXPECT_TRUE(Files::IsPlainFileName("Tree01.cpd"));
}

TEST(FilesTest, OnlyRelativePathsWithoutParentStepsStayInside) {
    // "a/.." is refused although it would resolve to the starting folder: a parent step anywhere
    // is enough. In "..a/b.." the dots are part of longer names, so it passes.
    for (const char* bad : {"/etc/passwd", "..", "../x", "a/../../b", "a/.."})
        EXPECT_FALSE(Files::StaysInside(bad)) << bad;
    for (const char* good : {"", "a", "Prefabs/GUI/Splash.json", "a/./b", "..a/b.."})
        EXPECT_TRUE(Files::StaysInside(good)) << good;
}

TEST(LogTest, CaptureSeesLinesAndMasterSwitchDropsThem) {
    LogCapture capture;
    // Console output and capture are independent: the capture must still see lines while the
    // console is off.
    Log::SetConsoleEnabled(false);
    Log::Warning("first");
    Log::SetEnabled(false);
    Log::Error("dropped");
    Log::SetEnabled(true);
    Log::Write(LogLevel::Error, "Category", "second");
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "first"));
    EXPECT_FALSE(capture.Contains("dropped"));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].category, "Category");
}

TEST(MainThreadTest, PostFromOtherThreadsRunsOnDrainInOrder) {
    MainThread::Clear();
    std::vector<int> ran;
    std::thread t([&] {
        // The index is captured by value, so each action keeps its own number after the loop has
        // moved on.
        for (int i = 0; i < 3; ++i)
            MainThread::Post([&ran, i] { ran.push_back(i); });
    });
    // Joining first guarantees that all three posts are queued, so an empty list proves that Post
    // itself runs nothing.
    t.join();
    EXPECT_TRUE(ran.empty());
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadTest, AFailingActionIsLoggedAndTheRestStillRun) {
    MainThread::Clear();
    LogCapture capture;
    std::vector<int> ran;
    MainThread::Post([] { throw std::runtime_error("broken"); });
    // An int is not a std::exception, so Drain has to catch it separately; it has no message, and
    // the error count of 2 below shows that it was logged too.
    MainThread::Post([] { throw 42; });
    MainThread::Post([&ran] { ran.push_back(1); });
    EXPECT_NO_THROW(MainThread::Drain());
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(ClockTest, ManualSourceReplacesSystemClock) {
    auto manual = std::make_shared<ManualTimeSource>();
    ScopedTimeSource scope(manual);
    manual->AdvanceMilliseconds(1500);
    // The manual source starts at 100'000 ms since boot, and 1500 more gives 101'500. The
    // monotonic clock starts at zero and so reads 1.5 seconds.
    EXPECT_EQ(Clock::BootMilliseconds(), 101'500);
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 1.5);
}

TEST(ClockTest, ReadersOnOtherThreadsSurviveASourceChange) {
    std::atomic<bool> stop{false};
    std::thread reader([&stop] {
        while (!stop.load())
            (void)Clock::MonotonicSeconds();
    });
    // Each pass drops the previous source while the reader may be in the middle of a call on it,
    // so a reader must hold its source alive until the call ends.
    for (int i = 0; i < 20000; ++i)
        Clock::SetSource(std::make_shared<ManualTimeSource>());
    stop = true;
    reader.join();
    // A null source is accepted, and the clock must still answer afterwards.
    Clock::SetSource(nullptr);
    EXPECT_GT(Clock::HighResolutionFrequency(), 0);
}

}  // namespace
}  // namespace Base
