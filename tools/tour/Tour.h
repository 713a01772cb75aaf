#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/PointerFingers.h"
#include "platform/base/Status.h"
#include "platform/math/Vector2.h"

namespace App {
class Desktop;
}
namespace Engine {
class Component;
}

namespace Tour {

/// Plays the real game offscreen on a fresh data directory the way a player does with the mouse, and writes
/// a picture of each screen it reaches that the game's options cannot open by themselves: the tutorial
/// object coloured to its completion, the object finished in its diorama, the lobby's download window.
/// Every step waits for its screen and fails, saying which, when the game does not get there. The data
/// directory it leaves behind has the tutorial done, so a later start of the game opens the lobby.
class Tour {
public:
    struct Config {
        std::filesystem::path dataDir;
        std::filesystem::path pictureDir;
        int width = 540;
        int height = 960;
    };

    explicit Tour(Config config);
    ~Tour();

    /// Starts the game and plays the whole tour.
    Base::Status Run();

private:
    Base::Status Start();
    Base::Status ColourTheTutorialObject();
    Base::Status FinishTheObjectInItsDiorama();
    Base::Status OpenTheDownloadWindow();

    /// One frame at the fixed step.
    void Tick(int frames = 1);
    /// Steps frames until `done` holds, at most `maxFrames`; says whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// The left button down and up at a point in screen pixels (from the bottom-left), seen by the UI as
    /// the mouse and by the touch kit as a finger, as the desktop front end sends both.
    void Click(Engine::Vector2 at);
    /// Clicks the centre of a shown widget's picture; fails when it has none or is not shown.
    Base::Status ClickOn(const Engine::Component* widget, const std::string& what);
    /// Writes the frame now in the back buffer as `<pictureDir>/<name>.png`.
    Base::Status Picture(const std::string& name);

    Config config_;
    std::unique_ptr<App::Desktop> desktop_;
    App::PointerFingers pointer_;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

}  // namespace Tour
