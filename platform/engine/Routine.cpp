/*
 * Runs coroutines cooperatively, each as a task in one shared list. Start runs a routine up to its
 * first wait; awaiters then record in the task which nested routine is suspended, the leaf, and
 * what it waits for. ResumeFrameWaits and ResumeEndOfFrame resume the leaves whose wait is over,
 * and a finished child hands control back to its parent. Cancel ends a task but leaves it in the
 * list, marked, until Compact can erase it with no loop or resume under way.
 */
#include "platform/engine/Routine.h"

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace Engine {
namespace {

std::vector<std::unique_ptr<RoutineTask>>& Tasks() {
    static std::vector<std::unique_ptr<RoutineTask>> tasks;
    return tasks;
}

// Set by Cancel, so Compact scans the list when there is something to erase.
bool compactPending = false;
// Tasks are only erased while no phase loop or resume is under way, so indices stay valid.
int busyDepth = 0;

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // Without a continuation this is the outermost routine: control returns to Resume, which sees
    // that the root is done.
    if (!p.continuation)
        return std::noop_coroutine();
    Handle parent = p.continuation;
    if (RoutineTask* owner = p.task) {
        // The finished child must stop being the leaf, or the next resume would go to a completed
        // coroutine.
        owner->leaf = parent;
        if (p.continuationMode == ResumeMode::NextFrame) {
            // In this mode the parent is not continued now; it waits like any other routine, and
            // ResumeFrameWaits picks it up in a later frame.
            owner->wait = WaitKind::NextFrame;
            owner->waitFrame = Time::GetFrameCount();
            return std::noop_coroutine();
        }
    }
    return parent;
}

// Makes the child part of the parent's task, so waits inside it are recorded there. Returning its
// handle starts it at once. No phase resumes a Child wait; the child's own waits or its end
// replace it.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.task = parent.promise().task;
    c.continuation = parent;
    c.continuationMode = mode;
    if (c.task) {
        c.task->leaf = child;
        c.task->wait = WaitKind::Child;
    }
    return child;
}

// Rethrows the child's failure at the parent's co_await, where the parent may catch it.
void Routine::Awaiter::await_resume() {
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

namespace Detail {

void SetWait(Routine::Handle suspending, WaitKind kind, double until, std::function<bool()> predicate) {
    RoutineTask* task = suspending.promise().task;
    if (!task) {
        Base::Log::Error("A routine awaited outside the engine's scheduler");
        return;
    }
    task->leaf = suspending;
    task->wait = kind;
    task->until = until;
    task->predicate = std::move(predicate);
    // The frame stamp holds the routine back until a later frame, even for a wait of zero seconds.
    task->waitFrame = Time::GetFrameCount();
}

}  // namespace Detail

void WaitForSeconds::await_suspend(Routine::Handle h) {
    // The wait is kept as a deadline: 2.5 seconds begun at 10.0 ends at 12.5.
    Detail::SetWait(h, WaitKind::ScaledTime, Time::GetTimeAsDouble() + seconds, {});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    Detail::SetWait(h, WaitKind::RealTime, Time::GetRealtimeSinceStartupAsDouble() + seconds, {});
}

bool Coroutine::State::EndedBeforeThisFrame() const {
    // A routine that ended in frame 7 first counts as ended before this frame in frame 8.
    return finished && endFrame < Time::GetFrameCount();
}

bool Coroutine::IsRunning() const {
    return state_ && !state_->finished;
}

void Coroutine::Stop() const {
    if (state_)
        RoutineScheduler::Stop(*state_);
}

Coroutine StartServiceRoutine(Routine routine, std::string label) {
    // With neither host nor guard, the routine is not tied to any object's life.
    return RoutineScheduler::Start(std::move(routine), nullptr, nullptr, std::move(label));
}

Coroutine RoutineScheduler::Start(Routine routine, const Component* host, const Object* guard,
                                  std::string label) {
    if (!routine.Valid())
        return Coroutine();
    auto task = std::make_unique<RoutineTask>();
    task->host = host;
    if (host)
        task->hostLife = host->Life();
    if (guard) {
        task->hasGuard = true;
        task->guardLife = guard->Life();
    }
    task->label = std::move(label);
    task->state = std::make_shared<Coroutine::State>();
    task->state->task = task.get();
    task->root = std::move(routine);
    // Must be set before the first resume, because awaiters find the task through the promise.
    task->root.GetHandle().promise().task = task.get();
    task->leaf = task->root.GetHandle();
    // The task stays at this address when the list grows, since the list holds pointers. The
    // handle shares the state, so it can still report the end after Compact has erased a routine
    // that finished on its first run.
    RoutineTask* raw = task.get();
    Coroutine handle(task->state);
    Tasks().push_back(std::move(task));
    Resume(*raw);
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    ++busyDepth;
    // While this is set, Cancel merely marks the task, so a routine that stops itself does not
    // destroy the frame it is executing.
    task.running = true;
    task.wait = WaitKind::None;
    task.predicate = nullptr;
    task.leaf.resume();
    task.running = false;
    --busyDepth;
    // The leaf may have changed during the resume, so completion is judged by the root.
    Routine::Handle root = task.root.GetHandle();
    if (root.done()) {
        if (auto error = root.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Base::Log::Error("Routine " + task.label + " failed: " + e.what());
            } catch (...) {
                Base::Log::Error("Routine " + task.label + " failed with an unknown error");
            }
        }
        // Normal completion also ends in Cancel, which marks the state finished and releases the
        // frame.
        Cancel(task);
    } else if (task.cancelled) {
        // A stop requested during the run was deferred; now that the routine is suspended it can
        // take effect.
        Cancel(task);
    }
}

bool RoutineScheduler::CheckPredicate(RoutineTask& task) {
    if (!task.predicate)
        return false;
    // Counted as running: a predicate that stops its own routine must not destroy the frame it reads.
    task.running = true;
    bool ready = false;
    try {
        ready = task.predicate();
    } catch (const std::exception& e) {
        Base::Log::Error("Routine " + task.label + " failed: " + e.what());
        task.cancelled = true;
    } catch (...) {
        Base::Log::Error("Routine " + task.label + " failed with an unknown error");
        task.cancelled = true;
    }
    task.running = false;
    // Reached when the predicate threw or stopped its own routine. False keeps the caller from
    // resuming the ended task.
    if (task.cancelled) {
        Cancel(task);
        return false;
    }
    return ready;
}

// The host pointer is tested but not followed, as it may dangle; the life token tells whether the
// object exists. The guard needs its own flag because an expired token looks the same as one that
// was not set.
bool RoutineScheduler::IsOrphaned(const RoutineTask& task) {
    if (task.host) {
        auto life = task.hostLife.lock();
        if (!life || !life->alive)
            return true;
    }
    if (task.hasGuard) {
        auto life = task.guardLife.lock();
        if (!life || !life->alive)
            return true;
    }
    return false;
}

void RoutineScheduler::Cancel(RoutineTask& task) {
    if (task.running) {
        task.cancelled = true;  // destroyed once it suspends
        return;
    }
    if (task.state) {
        task.state->finished = true;
        task.state->endFrame = Time::GetFrameCount();
        // Later Stop calls through a handle find no task and do nothing.
        task.state->task = nullptr;
    }
    task.cancelled = true;
    // Destroying the root destroys every routine it nests.
    Routine dead = std::move(task.root);
    task.leaf = {};
    compactPending = true;
}

void RoutineScheduler::Compact() {
    if (!compactPending || busyDepth > 0)
        return;
    compactPending = false;
    auto& tasks = Tasks();
    std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->cancelled && !t->running; });
}

void RoutineScheduler::ResumeFrameWaits() {
    auto& tasks = Tasks();
    ++busyDepth;
    // Frame and clocks are read once, so all tasks in the pass are judged at the same moment.
    std::int64_t frame = Time::GetFrameCount();
    double now = Time::GetTimeAsDouble();
    double real = Time::GetRealtimeSinceStartupAsDouble();
    // Indexing: routines started while resuming are appended and wait for a later frame.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        if (task.cancelled || task.running)
            continue;
        if (IsOrphaned(task)) {
            Cancel(task);
            continue;
        }
        // A wait begun in frame 7 is first tested in frame 8.
        if (task.waitFrame >= frame)
            continue;
        bool ready = false;
        switch (task.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::ScaledTime:
                ready = now >= task.until;
                break;
            case WaitKind::RealTime:
                ready = real >= task.until;
                break;
            case WaitKind::Until:
                ready = CheckPredicate(task);
                break;
            default:
                break;
        }
        // The predicate may have destroyed the host or guard, so this is checked again before
        // resuming.
        if (ready && !task.cancelled && !IsOrphaned(task))
            Resume(task);
    }
    --busyDepth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto& tasks = Tasks();
    // Collected beforehand, so a routine that waits for the end of frame again during this pass is
    // not resumed twice in it.
    std::vector<RoutineTask*> waiting;
    for (auto& t : tasks) {
        if (!t->cancelled && t->wait == WaitKind::EndOfFrame)
            waiting.push_back(t.get());
    }
    ++busyDepth;
    for (RoutineTask* task : waiting) {
        // A routine resumed earlier in this loop may have stopped this one.
        if (task->cancelled || task->wait != WaitKind::EndOfFrame)
            continue;
        if (IsOrphaned(*task)) {
            Cancel(*task);
            continue;
        }
        Resume(*task);
    }
    --busyDepth;
    Compact();
}

void RoutineScheduler::Stop(const Coroutine::State& state) {
    // Holds off compaction, so the task is not erased while Cancel is still working on it.
    ++busyDepth;
    if (state.task)
        Cancel(*state.task);
    --busyDepth;
    Compact();
}

void RoutineScheduler::StopHostedBy(const Component* host) {
    auto& tasks = Tasks();
    // Busy while cancelling: destroying a routine's frame runs its locals' destructors, which may stop or
    // start routines; the list must not be compacted under this loop.
    ++busyDepth;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->host == host && !tasks[i]->cancelled)
            Cancel(*tasks[i]);
    }
    --busyDepth;
    Compact();
}

void RoutineScheduler::Clear() {
    auto& tasks = Tasks();
    ++busyDepth;
    // Destructors run by the cancelling may start new routines, so this repeats until the list
    // stays empty.
    while (!tasks.empty()) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // With the flag cleared, Cancel ends the task at once instead of deferring.
            tasks[i]->running = false;
            Cancel(*tasks[i]);
        }
        std::vector<std::unique_ptr<RoutineTask>> dead;
        dead.swap(tasks);
    }
    compactPending = false;
    busyDepth = 0;
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& t : Tasks())
        n += t->cancelled ? 0 : 1;
    return n;
}

}  // namespace Engine
