#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/PointerFingers.h"

union SDL_Event;

namespace Render {
class Window;
class GlRenderer;
}  // namespace Render

namespace App {

/// The desktop front end: the window (or offscreen surface), the GL renderer installed in the frame loop,
/// platform events turned into fingers, keys and the pause and quit hooks, and the loop run at the display's
/// rate. The first touch on the screen also works as the engine's mouse (left button), as the UI reads the
/// mouse, unless a mouse button is already held.
class Desktop {
public:
    explicit Desktop(const Options& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Opens the window and installs the renderer; false with the reason logged.
    bool Open();
    /// Runs frames until the game quits (or `frames` have run, or `stop` reads true); writes the screenshot
    /// of the last frame when one was asked for. Returns the process exit code.
    int Run(const std::function<bool()>& stopRequested = {});

    /// One frame of `dt` seconds: the platform events, the engine's frame, the screenshot of that frame when
    /// a path is given (false when it could not be written), the swap. `Run` paces its frames at the
    /// display's rate; tests that run the whole game step these at a fixed rate.
    bool Frame(float dt, const std::string& screenshot = {});

    /// One platform event (public for the front end's own tests).
    void Handle(const SDL_Event& event);

private:
    Engine::Vector2 MousePixels(int x, int y) const;
    void UpdateScreenSize();
    void SetPaused(bool focusLost, bool minimised);
    void HandleTouch(const SDL_Event& event);
    bool WriteScreenshot(const std::string& path);

    Options options_;
    std::unique_ptr<Render::Window> window_;
    std::shared_ptr<Render::GlRenderer> renderer_;
    PointerFingers pointer_;
    /// Touches on the screen now, at their last point.
    std::map<std::int64_t, Engine::Vector2> touches_;
    /// The touch standing in for the mouse, if any.
    std::optional<std::int64_t> mouseTouch_;
    /// Mouse buttons held (bit per engine button).
    unsigned mouseButtons_ = 0;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool paused_ = false;
};

}  // namespace App
