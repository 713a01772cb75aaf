#pragma once

#include <functional>
#include <memory>

namespace Engine {

class RenderBackend;

/// The frame loop. One `Tick` is one frame, in this order: main-thread posts, scene loads, input, pending
/// Starts, Update, routines resumed by the frame or by time, LateUpdate, render, end-of-frame waits,
/// destroys, and the quit when one was asked for (quit hooks, then every scene torn down).
class Loop {
public:
    static void Tick(float deltaSeconds);
    /// True once the application has quit; the front end then stops calling Tick.
    static bool HasQuit() { return quit_; }

    /// The application lost or regained the foreground: runs the pause hooks at once.
    static void SetPaused(bool paused);

    static void SetRenderer(std::shared_ptr<RenderBackend> renderer);
    static RenderBackend& Renderer();

    /// Adds work to the input step (the touch kit reads its fingers there); returns an id for removal.
    static int AddInputStep(std::function<void()> step);
    static void RemoveInputStep(int id);

    /// Quits now: quit hooks, then tears everything down (the front end's window close).
    static void Shutdown();
    /// Tears everything down and starts again from frame 0 (tests).
    static void Reset();

private:
    static inline bool quit_ = false;
};

}  // namespace Engine
