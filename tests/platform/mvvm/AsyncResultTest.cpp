/*
 * Covers results that a producer completes and others observe by polling, callbacks or co_await,
 * and the task that wraps a routine around such a result. A completion on the main thread takes
 * effect inside the call; one from another thread waits for the next Tick, which changes the state
 * and runs the callbacks. The fixture resets the engine loop around each test and supplies a host
 * component that carries the coroutines, so a task depends on that host staying alive and active.
 * Callbacks append to local logs, whose order shows the sequence of events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/mvvm/ProgressTask.h"

namespace Mvvm {
namespace {

// Adds nothing to Component; it exists so that coroutines have something to be started on.
class Host : public Engine::Component {};

// A sibling of HttpError under runtime_error, so a lookup by type can tell the two apart while
// both still match the base.
struct NetworkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Carries a code beside the message, which lets a test show that the whole exception object
// survives being stored, not just its text.
struct HttpError : std::runtime_error {
    HttpError(const std::string& message, long code) : std::runtime_error(message), responseCode(code) {}
    long responseCode;
};

class AsyncResultTest : public ::testing::Test {
protected:
    // Tests that name frame numbers rely on the reset: counting starts at 0 and the first Tick is
    // frame 1. The current thread must be bound as the main one, or completions made in the test
    // body would not take effect at once.
    void SetUp() override {
        Engine::Loop::Reset();
        Base::MainThread::BindToCurrentThread();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Loop::Reset(); }

    static void Tick() { Engine::Loop::Tick(1 / 60.f); }

    // Not owned by the fixture; it must not be used after a test has destroyed its game object.
    Host* host = nullptr;
};

TEST_F(AsyncResultTest, CompletionOnTheMainThreadCallsBackAtOnceAndOnlyOnce) {
    auto result = AsyncResult<int>::Create();
    std::vector<std::string> calls;
    result.OnCompleted(
        [&](const AsyncResult<int>& r) { calls.push_back("first " + std::to_string(r.Result())); });
    result.OnCompleted([&](const AsyncResult<int>&) { calls.push_back("second"); });
    EXPECT_FALSE(result.IsDone());
    // Reading too early throws instead of handing out a default int that could pass for a real
    // value.
    EXPECT_THROW((void)result.Result(), std::logic_error);

    result.SetResult(5);
    EXPECT_TRUE(result.IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"first 5", "second"}));
    result.SetResult(6);  // the first completion wins
    // A failure after a success is dropped as well, so Exception() stays empty below.
    result.SetException(std::runtime_error("late"));
    EXPECT_EQ(result.Result(), 5);
    EXPECT_FALSE(result.Exception());
    result.OnCompleted([&](const AsyncResult<int>&) { calls.push_back("late subscriber"); });  // runs at once
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AsyncResultTest, CompletionFromAnotherThreadArrivesWithTheNextFrame) {
    auto result = ProgressResult<float, std::string>::Create();
    std::vector<std::string> calls;
    result.OnProgress(
        [&](const float& p) { calls.push_back("progress " + std::to_string(static_cast<int>(p * 100))); });
    result.OnCompleted([&](const AsyncResult<std::string>& r) {
        EXPECT_TRUE(Base::MainThread::IsMainThread());
        calls.push_back("done " + r.Result());
    });

    // The lambda captures a copy, and copies share one state: what the worker sets shows up
    // through the outer result.
    std::thread worker([result] {
        result.UpdateProgress(0.5f);
        result.SetResult("ok");
    });
    // Joining first makes sure both calls have been made, so the unfinished state below is due to
    // the missing Tick and not to a slow thread.
    worker.join();
    EXPECT_FALSE(result.IsDone());  // nothing changes before the main thread takes it over
    EXPECT_TRUE(calls.empty());
    Tick();
    EXPECT_TRUE(result.IsDone());
    EXPECT_EQ(result.Progress(), 0.5f);
    // Posted updates keep their order, so the progress made before the completion is also reported
    // before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"progress 50", "done ok"}));
}

TEST_F(AsyncResultTest, FailuresKeepTheirTypeAndMessage) {
    auto network = AsyncResult<>::Create();
    auto http = AsyncResult<>::Create();
    network.SetException(NetworkError("no route"));
    // An exception_ptr is accepted as well as an exception object.
    http.SetException(std::make_exception_ptr(HttpError("not found", 404)));

    EXPECT_EQ(network.ErrorMessage(), "no route");
    EXPECT_TRUE(network.ExceptionAs<NetworkError>());
    EXPECT_FALSE(network.ExceptionAs<HttpError>());
    // ASSERT, because the next line dereferences the pointer.
    ASSERT_TRUE(http.ExceptionAs<HttpError>());
    EXPECT_EQ(http.ExceptionAs<HttpError>()->responseCode, 404);
    EXPECT_TRUE(http.ExceptionAs<std::runtime_error>());  // a base type matches too
    EXPECT_FALSE(http.IsCancelled());

    auto failedValue = AsyncResult<int>::Create();
    failedValue.SetException(NetworkError("down"));
    // Result() rethrows the stored exception under its own type, not the logic_error of an
    // unfinished result.
    EXPECT_THROW((void)failedValue.Result(), NetworkError);
}

TEST_F(AsyncResultTest, CancellationIsARequestTheProducerAnswers) {
    // The argument decides whether cancelling is possible; with false, Cancel refuses and leaves
    // no request behind.
    auto fixed = ProgressResult<float>::Create(false);
    EXPECT_FALSE(fixed.Cancel());
    EXPECT_FALSE(fixed.IsCancellationRequested());

    auto result = ProgressResult<float, bool>::Create(true);
    EXPECT_TRUE(result.Cancel());
    EXPECT_TRUE(result.IsCancellationRequested());
    EXPECT_FALSE(result.IsDone());  // only asked so far
    result.SetCancelled();
    EXPECT_TRUE(result.IsDone());
    EXPECT_TRUE(result.IsCancelled());
    // A cancellation also stores an exception, so code that checks only Exception() does not take
    // it for a success.
    EXPECT_TRUE(result.Exception());
    EXPECT_FALSE(result.Cancel());  // done
}

TEST_F(AsyncResultTest, ProgressStopsWithCompletion) {
    auto result = ProgressResult<int>::Create();
    std::vector<int> seen;
    result.OnProgress([&](const int& p) { seen.push_back(p); });
    result.UpdateProgress(1);
    result.UpdateProgress(2);
    result.SetResult();
    result.UpdateProgress(3);
    // A listener added after completion is not given the last value; otherwise 102 would be in the
    // list.
    result.OnProgress([&](const int& p) { seen.push_back(100 + p); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(result.Progress(), 2);
}

TEST_F(AsyncResultTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Base::LogCapture log;
    auto result = AsyncResult<>::Create();
    int later = 0;
    // The throwing callback is registered first, so the counter can only reach 1 if the loop over
    // callbacks goes on past it. The exception must not leave SetResult either.
    result.OnCompleted([](const AsyncResult<>&) { throw std::runtime_error("bad subscriber"); });
    result.OnCompleted([&](const AsyncResult<>&) { ++later; });
    result.SetResult();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "bad subscriber"));
}

// The result is taken by value and lives in the coroutine frame. The log is a reference, so the
// caller's vector must outlive the routine.
Engine::Routine AwaitResult(AsyncResult<int> result, std::vector<std::string>& log) {
    log.push_back("waiting");
    co_await result;
    log.push_back("resumed in frame " + std::to_string(Engine::Time::GetFrameCount()) + " with " +
                  std::to_string(result.Result()));
}

TEST_F(AsyncResultTest, RoutineAwaitsAResultSetFromAnotherThread) {
    auto result = AsyncResult<int>::Create();
    std::vector<std::string> log;
    host->StartCoroutine(AwaitResult(result, log));
    Tick();  // frame 1: nothing yet
    std::thread([result] { result.SetResult(42); }).join();
    EXPECT_EQ(log, std::vector<std::string>{"waiting"});
    Tick();  // frame 2: the posted completion runs first, the routine resumes in the same frame
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resumed in frame 2 with 42"}));
}

TEST_F(AsyncResultTest, AwaitingADoneResultGoesOnAtOnce) {
    auto result = AsyncResult<int>::Create();
    result.SetResult(1);
    std::vector<std::string> log;
    host->StartCoroutine(AwaitResult(result, log));
    // Neither starting nor awaiting a done result costs a frame: the routine runs to its end
    // inside StartCoroutine, before any Tick.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resumed in frame 0 with 1"}));
}

// Waits a frame before each report, so with two steps 0.5 arrives in the first frame and 1.0 in
// the second. It never sets a result; the task completes when the routine ends.
Engine::Routine CountTo(ProgressResult<float> promise, int steps) {
    for (int i = 1; i <= steps; ++i) {
        co_await Engine::NextFrame{};
        promise.UpdateProgress(static_cast<float>(i) / static_cast<float>(steps));
    }
}

TEST_F(AsyncResultTest, ProgressTaskRunsItsCallbacksInPhaseOrder) {
    std::vector<std::string> calls;
    ProgressTask<float> task([](ProgressResult<float> promise) { return CountTo(promise, 2); });
    task.OnFinish([&] { calls.push_back("finish"); })  // registered first, still runs last
        .OnPreExecute([&] { calls.push_back("pre"); })
        .OnProgressUpdate([&](const float& p) { calls.push_back("progress " + std::to_string(p)); })
        .OnPostExecute([&] { calls.push_back("post"); })
        .OnError([&](const std::exception_ptr&) { calls.push_back("error"); });

    EXPECT_TRUE(task.Start(*host));
    // A task starts once; the refused call must not log a second "pre".
    EXPECT_FALSE(task.Start(*host));
    EXPECT_EQ(calls, std::vector<std::string>{"pre"});
    // The bound keeps a task that never finishes from hanging the run; the check after the loop
    // fails instead.
    for (int i = 0; i < 3 && !task.IsDone(); ++i)
        Tick();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pre", "progress 0.500000", "progress 1.000000", "post", "finish"}));
}

// The wait puts the throw after Start has returned, so the awaiting routine is already attached
// when the task fails.
Engine::Routine FailAfterAFrame(ProgressResult<float> promise) {
    co_await Engine::NextFrame{};
    (void)promise;
    throw HttpError("unavailable", 503);
}

// The task is passed by value and shares its state with the caller's copy. Awaiting a failed task
// does not throw here; the waiter asks for the exception afterwards.
Engine::Routine AwaitTask(ProgressTask<float> task, std::vector<std::string>& log) {
    co_await task;
    if (auto http = task.ExceptionAs<HttpError>()) {
        log.push_back("http " + std::to_string(http->responseCode));
    }
}

TEST_F(AsyncResultTest, ExceptionLeavingTheWorkFailsTheTaskForItsWaiter) {
    std::vector<std::string> log;
    ProgressTask<float> task(FailAfterAFrame);
    task.OnError([&](const std::exception_ptr&) { log.push_back("error"); })
        .OnPostExecute([&] { log.push_back("post"); })
        .OnFinish([&] { log.push_back("finish"); });
    task.Start(*host);
    host->StartCoroutine(AwaitTask(task, log));
    for (int i = 0; i < 3; ++i)
        Tick();
    // No "post" on failure, while "finish" still runs, and both callbacks come before the waiter
    // resumes.
    EXPECT_EQ(log, (std::vector<std::string>{"error", "finish", "http 503"}));
}

Engine::Routine CompleteWithValue(ProgressResult<float, std::string> promise) {
    promise.SetResult("window");
    // Makes the function a coroutine although it never waits, so it ends in its first run.
    co_return;
}

TEST_F(AsyncResultTest, TaskResultIsWhatTheWorkSetOrEmptyWhenItSetNothing) {
    std::string posted;
    ProgressTask<float, std::string> explicitValue(CompleteWithValue);
    explicitValue.OnPostExecute([&](const std::string& v) { posted = v; });
    explicitValue.Start(*host);  // completes inside Start
    EXPECT_EQ(posted, "window");

    // The return type is spelled out because a coroutine's cannot be deduced.
    ProgressTask<float, std::string> nothingSet(
        [](ProgressResult<float, std::string>) -> Engine::Routine { co_return; });
    nothingSet.Start(*host);
    ASSERT_TRUE(nothingSet.IsDone());
    // Ending without a result is a success with a default-constructed value, not an error.
    EXPECT_EQ(nothingSet.Result(), "");
}

TEST_F(AsyncResultTest, TaskWhoseHostDiesIsCancelled) {
    std::vector<std::string> log;
    // A hundred steps need far more frames than the two ticks below, so only the host's
    // destruction can end this task.
    ProgressTask<float> task([](ProgressResult<float> promise) { return CountTo(promise, 100); });
    task.OnError([&](const std::exception_ptr&) { log.push_back("error"); }).OnFinish([&] {
        log.push_back("finish");
    });
    task.Start(*host);
    Tick();
    Engine::Object::Destroy(host->GetGameObject());
    Tick();
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsCancelled());
    // Cancellation goes through OnError, as a failure does.
    EXPECT_EQ(log, (std::vector<std::string>{"error", "finish"}));
}

TEST_F(AsyncResultTest, TaskOnAnInactiveHostIsCancelledAtOnce) {
    Base::LogCapture capture;  // the engine reports the refused start
    host->GetGameObject()->SetActive(false);
    ProgressTask<float> task([](ProgressResult<float> promise) { return CountTo(promise, 1); });
    task.Start(*host);
    // No Tick has run: Start itself cancels a task whose host cannot run coroutines.
    EXPECT_TRUE(task.IsCancelled());
}

}  // namespace
}  // namespace Mvvm
