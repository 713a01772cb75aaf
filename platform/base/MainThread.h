#pragma once

#include <functional>

namespace Base {

/// Hands work to the main thread: `Post` is safe from any thread; the frame loop calls `Drain` at the start
/// of every frame, which runs the posted actions in posting order.
class MainThread {
public:
    static void Post(std::function<void()> action);
    /// Runs everything posted before the call; actions posted while draining wait for the next drain.
    static void Drain();
    /// Drops everything still queued (tests reset between cases).
    static void Clear();
    static bool IsMainThread();
    /// Marks the calling thread as the main thread (the frame loop's thread).
    static void BindToCurrentThread();
};

}  // namespace Base
