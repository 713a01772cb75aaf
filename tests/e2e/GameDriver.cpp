/*
 * Runs the game inside the test process and plays it through its drawn output and SDL's event
 * queue. The constructor prepares, opens and boots it; Frames then moves the manual clock and the
 * game together, one fixed step at a time. Screen turns the draw list into Seen entries, which the
 * Find methods search and whose points can go to Tap or Stroke. Touches and background changes are
 * queued as SDL events, and each is followed by a frame that lets the game take it in. The
 * engine's state is global to the process, so the destructor clears it for the next run.
 */
#include "tests/e2e/GameDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

#include "app/Desktop.h"
#include "app/GameLaunch.h"
#include "app/Options.h"
#include "game/data/Table.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/touch/Fingers.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tests/support/TempDir.h"

namespace EndToEnd {
namespace {

std::string PathOf(const Engine::GameObject* object) {
    // Built from the leaf upwards, each parent put in front: PlayBtn under Panel under Root gives
    // "/Root/Panel/PlayBtn".
    std::string path;
    for (; object; object = object->Parent())
        path = "/" + object->Name() + path;
    return path;
}

/// The build's resources, as the program finds them beside itself.
std::filesystem::path BuildResources() {
    return TestSupport::BuildDir() / "app" / "resources";
}

}  // namespace

GameDriver::GameDriver(const Setup& setup, std::shared_ptr<Base::ManualTimeSource> clock)
    : setup_(setup), clock_(std::move(clock)) {
    Touch::Fingers::Reset();
    Engine::Settings::Reload();
    App::Options options;
    options.offscreen = setup.offscreen;
    options.width = setup.width;
    options.height = setup.height;
    options.dataDir = setup.dataDir.string();
    options.resourcesDir = BuildResources().string();
    options.settings = {"BaseCdnUri=" + setup.contentAddress, "ntpHost=127.0.0.1",
                        "ntpPort=" + std::to_string(setup.timePort)};
    options.settings.insert(options.settings.end(), setup.settings.begin(), setup.settings.end());
    // A refusal leaves desktop_ null and running_ false, so a test has to check IsRunning before
    // it steps frames.
    if (auto refused = App::GameLaunch::Prepare(options)) {
        ADD_FAILURE() << "the program would refuse to start: " << refused->message;
        return;
    }
    desktop_ = std::make_unique<App::Desktop>(options);
    // Boot runs only once the window has opened.
    running_ = desktop_->Open() && App::GameLaunch::Boot(options);
}

GameDriver::~GameDriver() {
    // The quit gets one last frame while desktop_ and the game's global state still exist, so this
    // comes before all the resets. A run that did not start skips it.
    if (running_) {
        Engine::Application::Quit();
        Frames(1);
    }
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Table::ClearForTests();
    Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Clear();
    desktop_.reset();
    Engine::Loop::SetRenderer(nullptr);
    Touch::Fingers::Reset();
    Engine::Application::Reset();
    Engine::Settings::Reload();
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame, so the frame already reads the new time. A step of
        // 1/60 s rounds to 16667 microseconds.
        clock_->AdvanceMicroseconds(static_cast<std::int64_t>(std::llround(FrameStep * 1e6)));
        desktop_->Frame(FrameStep);
        ++frames_;
    }
}

bool GameDriver::RunUntil(const std::function<bool()>& done, double seconds, int maxFrames) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Tested before each frame, so a condition that already holds costs no frame. The time
        // limit is looked at between frames only, so one slow frame can overrun it.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        Frames(1);
    }
    return done();
}

bool GameDriver::Screenshot(const std::filesystem::path& file) {
    // A screenshot is a full game frame too, so the clock and the frame count advance just as in
    // Frames.
    clock_->AdvanceMicroseconds(static_cast<std::int64_t>(std::llround(FrameStep * 1e6)));
    ++frames_;
    return desktop_->Frame(FrameStep, file.string());
}

std::vector<Seen> GameDriver::Screen() const {
    std::vector<Seen> seen;
    for (const Widgets::DrawItem& item : Widgets::DrawList::Collect()) {
        Seen s;
        const Engine::Component* widget = item.image ? static_cast<const Engine::Component*>(item.image)
                                                     : static_cast<const Engine::Component*>(item.text);
        if (!widget)
            continue;
        s.path = PathOf(widget->GetGameObject());
        if (item.image && item.image->GetSprite())
            s.sprite = item.image->GetSprite()->Name();
        if (item.text)
            s.text = item.text->GetText();
        // The upright box around the four corners, so a rotated item gets a rect larger than its
        // visible shape.
        float xMin = item.corners[0].x, xMax = xMin, yMin = item.corners[0].y, yMax = yMin;
        for (const auto& corner : item.corners) {
            xMin = std::min(xMin, corner.x);
            xMax = std::max(xMax, corner.x);
            yMin = std::min(yMin, corner.y);
            yMax = std::max(yMax, corner.y);
        }
        s.rect = Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
        if (item.clip) {
            const Engine::Rect& c = *item.clip;
            s.rect = Engine::Rect::MinMaxRect(std::max(xMin, c.XMin()), std::max(yMin, c.YMin()),
                                              std::min(xMax, c.XMax()), std::min(yMax, c.YMax()));
        }
        // Only what lies on the screen can be seen or touched.
        const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(setup_.width),
                                  static_cast<float>(setup_.height));
        // An item wholly outside its clip has no positive width or height left and is dropped. One
        // partly off the screen stays, and its rect keeps the part beyond the edge.
        if (s.rect.width <= 0.0f || s.rect.height <= 0.0f || !s.rect.Overlaps(screen))
            continue;
        seen.push_back(std::move(s));
    }
    return seen;
}

std::optional<Seen> GameDriver::Find(const std::function<bool(const Seen&)>& pick) const {
    std::optional<Seen> found;
    // The scan does not stop at a match, so `pick` is called for everything shown, on a list
    // collected anew for each call.
    for (const Seen& s : Screen()) {
        if (pick(s))
            found = s;  // the last drawn is on top
    }
    return found;
}

std::optional<Seen> GameDriver::FindNamed(const std::string& name) const {
    // The leading slash makes the match start at a whole object name: "Button" finds
    // "/Root/Button" but not "/Root/BackButton".
    const std::string tail = "/" + name;
    return Find([&](const Seen& s) {
        return s.path.size() >= tail.size() &&
               s.path.compare(s.path.size() - tail.size(), tail.size(), tail) == 0;
    });
}

std::optional<Seen> GameDriver::FindSprite(const std::string& sprite) const {
    return Find([&](const Seen& s) { return s.sprite == sprite; });
}

std::optional<Seen> GameDriver::FindText(const std::string& text) const {
    return Find([&](const Seen& s) { return s.text == text; });
}

std::string GameDriver::Describe() const {
    std::ostringstream out;
    for (const Seen& s : Screen()) {
        out << s.path << " [" << s.rect.x << "," << s.rect.y << " " << s.rect.width << "x" << s.rect.height
            << "]";
        if (!s.sprite.empty())
            out << " sprite=" << s.sprite;
        if (!s.text.empty())
            out << " text=\"" << s.text << "\"";
        out << "\n";
    }
    return out.str();
}

void GameDriver::Finger(unsigned type, const Engine::Vector2& at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = fingerId_;
    // SDL's touch points are normalised, from the top-left.
    event.tfinger.x = at.x / static_cast<float>(setup_.width);
    // Screen points count up from the bottom, so y is flipped: 240 on a height of 960 becomes
    // 0.75.
    event.tfinger.y = 1.0f - at.y / static_cast<float>(setup_.height);
    SDL_PushEvent(&event);
}

void GameDriver::Tap(const Engine::Vector2& at) {
    Stroke({at});
}

void GameDriver::Stroke(const std::vector<Engine::Vector2>& path) {
    if (path.empty())
        return;
    // A new id for each stroke keeps it apart from the finger of the one before.
    ++fingerId_;
    // Each event gets a frame of its own, so the game sees the finger at every point in turn.
    // Three points take five frames: one for the press, two for the moves, one for the lift and
    // one more after it. A tap, with its single point, takes three.
    Finger(SDL_FINGERDOWN, path.front());
    Frames(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        Finger(SDL_FINGERMOTION, path[i]);
        Frames(1);
    }
    Finger(SDL_FINGERUP, path.back());
    Frames(1);
    Frames(1);
}

void GameDriver::Background() {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    Frames(1);
}

void GameDriver::Foreground() {
    SDL_Event event{};
    event.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    Frames(1);
}

}  // namespace EndToEnd
