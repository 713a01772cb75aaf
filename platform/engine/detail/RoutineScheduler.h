#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Component;

/// One started routine with everything it nests: the root routine owns the chain, `leaf` is the innermost
/// routine currently suspended.
class RoutineTask {
public:
    Routine root;
    Routine::Handle leaf;
    const Component* host = nullptr;
    std::weak_ptr<LifeToken> hostLife;
    bool hasGuard = false;
    std::weak_ptr<LifeToken> guardLife;
    std::string label;  // for error lines

    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::int64_t waitFrame = 0;

    bool running = false;
    bool cancelled = false;
    std::shared_ptr<Coroutine::State> state;
};

/// Runs every routine of the engine: starts them, resumes them in the frame phases, and cancels them with
/// their host or guard.
class RoutineScheduler {
public:
    static Coroutine Start(Routine routine, const Component* host, const Object* guard, std::string label);
    /// Resumes what waits for a frame, a time or a condition (the routine phase of a frame).
    static void ResumeFrameWaits();
    /// Resumes what waits for the end of the frame.
    static void ResumeEndOfFrame();
    static void Stop(const Coroutine::State& state);
    static void StopHostedBy(const Component* host);
    /// Cancels every routine (test reset and shutdown).
    static void Clear();
    static std::size_t Count();

private:
    static void Resume(RoutineTask& task);
    /// Checks a routine's wait condition; a condition that throws ends that routine (logged).
    static bool CheckPredicate(RoutineTask& task);
    static bool IsOrphaned(const RoutineTask& task);
    static void Cancel(RoutineTask& task);
    static void Compact();
};

}  // namespace Engine
