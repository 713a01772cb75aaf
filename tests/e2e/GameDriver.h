#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/math/Math.h"

namespace App {
class Desktop;
}

namespace Widgets {
class Image;
class Text;
}  // namespace Widgets

namespace EndToEnd {

/// One thing the screen shows this frame: an image or a text, where it is and what it shows.
struct Seen {
    std::string path;    ///< the object's names from its root, "/"-separated
    std::string sprite;  ///< the image's sprite name (empty for a text or a flat image)
    std::string text;    ///< the text it shows (empty for an image)
    Engine::Rect rect;   ///< its screen rect, pixels from the bottom-left
    Engine::Vector2 Centre() const { return rect.Center(); }
};

/// The whole game as the program runs it (its launch steps and the desktop front end with the offscreen
/// renderer), driven the way a player drives it: it looks at what the screen draws and touches it with
/// fingers that go through the platform's event queue. Frames step at a fixed rate and move the manual
/// clock of the test with them.
class GameDriver {
public:
    struct Setup {
        std::filesystem::path dataDir;
        /// The content server's base address ("BaseCdnUri").
        std::string contentAddress;
        /// The loopback time server's port.
        int timePort = 0;
        /// Further "KEY=VALUE" settings, as --set gives them.
        std::vector<std::string> settings;
        /// False for a real window on the display SDL's video driver picks.
        bool offscreen = true;
        int width = 540;
        int height = 960;
    };

    GameDriver(const Setup& setup, std::shared_ptr<Base::ManualTimeSource> clock);
    /// Quits the game the way closing its window does (the quit hooks save) and forgets the run.
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// False when the program would have refused to start or could not open its window.
    bool IsRunning() const { return running_; }

    static constexpr float FrameStep = 1.0f / 60.0f;
    void Frames(int count = 1);
    /// Frames run since the launch.
    long FrameCount() const { return frames_; }
    /// Runs frames until `done` holds; false after `seconds` of real time or `maxFrames` frames.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0, int maxFrames = 20000);
    /// Writes a PNG of the next frame.
    bool Screenshot(const std::filesystem::path& file);

    // Eyes.
    std::vector<Seen> Screen() const;
    /// The first thing on screen the predicate picks, in drawing order.
    std::optional<Seen> Find(const std::function<bool(const Seen&)>& pick) const;
    /// The topmost thing drawn whose object path ends with `name` (as "Button" or "BackButton/Icon").
    std::optional<Seen> FindNamed(const std::string& name) const;
    std::optional<Seen> FindSprite(const std::string& sprite) const;
    std::optional<Seen> FindText(const std::string& text) const;
    /// What the screen shows, one line each, for failure messages.
    std::string Describe() const;

    // Fingers.
    /// A finger down and up at a point, one frame apart; then a frame for what the tap does.
    void Tap(const Engine::Vector2& at);
    /// A finger pressed at the first point, moved through the others a frame each, lifted at the last.
    void Stroke(const std::vector<Engine::Vector2>& path);

    /// The system sends the game to the background (its pause hooks run) and, with `Foreground`, back.
    void Background();
    void Foreground();

    int Width() const { return setup_.width; }
    int Height() const { return setup_.height; }

private:
    void Finger(unsigned type, const Engine::Vector2& at);

    Setup setup_;
    std::shared_ptr<Base::ManualTimeSource> clock_;
    std::unique_ptr<App::Desktop> desktop_;
    bool running_ = false;
    long long fingerId_ = 100;
    long frames_ = 0;
};

}  // namespace EndToEnd
