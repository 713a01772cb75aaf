/*
 * Feeds hand-made SDL events to an offscreen `App::Desktop` and checks what reaches the engine's
 * input, the fingers, the application hooks and the loop. The fixture opens a 100 by 200 desktop
 * and adds an object that records hooks and reads touches. Input events are handed to Handle and
 * checked after a Tick, while the pause hooks are checked straight after Handle. The tests of Run
 * replace the fixture's desktop with one opened on their own options.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/Desktop.h"
#include "platform/base/Files.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/TouchInput.h"
#include "tests/support/EngineTest.h"

namespace AppTests {
namespace {

// Pauses are kept per component, in order. The quit count is static, so a test can read it without
// touching the component once the loop has quit, and has to zero it first.
struct HookRecorder : Engine::Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }
    std::vector<bool> pauses;
    static inline int quits = 0;
};

// Builds a touch event the way SDL reports one: x and y are fractions of the window from its top
// left, not pixels.
SDL_Event TouchEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class DesktopTest : public TestSupport::EngineTest {
protected:
    // The software rendering variable must be set before the desktop opens; the 0 keeps a value
    // that is already in the environment. The fingers are static state, so those of an earlier
    // test are cleared. The closing Tick gives the new components a frame before the test sends
    // its first event.
    DesktopTest() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Touch::Fingers::Reset();
        App::Options options;
        options.offscreen = true;
        options.width = 100;
        options.height = 200;
        desktop = std::make_unique<App::Desktop>(options);
        EXPECT_TRUE(desktop->Open());
        auto* object = Engine::GameObject::Create("Hooks");
        hooks = object->AddComponent<HookRecorder>();
        object->AddComponent<Touch::TouchInput>();
        Tick();
    }
    ~DesktopTest() override {
        // The loop is reset while the desktop still exists; the desktop goes after it.
        Engine::Loop::Reset();
        desktop.reset();
        Touch::Fingers::Reset();
    }
    /// A front end of its own with these options, opened.
    std::unique_ptr<App::Desktop> Open(App::Options options) {
        options.offscreen = true;
        options.width = 100;
        options.height = 200;
        // Destroyed before the new one is made, so that two desktops are not open side by side.
        // The caller's other options, such as frames and screenshot, are kept.
        desktop.reset();
        auto made = std::make_unique<App::Desktop>(options);
        EXPECT_TRUE(made->Open());
        return made;
    }

    std::unique_ptr<App::Desktop> desktop;
    HookRecorder* hooks;
};

TEST_F(DesktopTest, ScreenIsTheDrawableSize) {
    EXPECT_EQ(Engine::Screen::Width(), 100);
    EXPECT_EQ(Engine::Screen::Height(), 200);
}

TEST_F(DesktopTest, FocusLossAndMinimisePauseUntilBothAreOver) {
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // One entry after three events: minimising while already paused sends no second pause, and the
    // focus coming back does not resume a window that is still minimised.
    EXPECT_EQ(hooks->pauses, (std::vector<bool>{true}));
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(hooks->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopTest, WindowCloseRunsTheQuitHooksAtTheEndOfTheFrame) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    HookRecorder::quits = 0;
    desktop->Handle(e);
    // The event only asks for the quit; the hooks run when the frame ends, so a frame in progress
    // is completed.
    EXPECT_FALSE(Engine::Loop::HasQuit());
    Tick();
    EXPECT_TRUE(Engine::Loop::HasQuit());
    EXPECT_EQ(HookRecorder::quits, 1);
}

TEST_F(DesktopTest, EscapeAndTheBackKeyAreTheEnginesBackKey) {
    // With this hint SDL on Android delivers the back button as the key SDLK_AC_BACK, which the
    // loop below sends.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, SDL_FALSE));
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        desktop->Handle(e);
        Tick();
        EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) << key;
        e.type = SDL_KEYUP;
        desktop->Handle(e);
        Tick();
        EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    }
}

TEST_F(DesktopTest, MouseAndTouchBecomeFingersFromTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 50;
    desktop->Handle(e);
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 5;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    desktop->Handle(e);
    Tick();
    ASSERT_EQ(Touch::Fingers::All().size(), 2u);
    // SDL counts y downwards, the engine upwards. The mouse comes in pixels: 200 - 50 = 150. The
    // touch comes in fractions: x is 0.5 * 100 = 50, y is 200 - 0.25 * 200 = 150.
    EXPECT_EQ(Touch::Fingers::All()[0].screenPosition, Engine::Vector2(10, 150));
    EXPECT_EQ(Touch::Fingers::All()[1].screenPosition, Engine::Vector2(50, 150));
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vector2(10, 150));
    // Losing the focus lifts the mouse's finger.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    EXPECT_TRUE(Touch::Fingers::All()[0].up);
}

TEST_F(DesktopTest, FirstTouchAlsoWorksTheMouseForTheUi) {
    desktop->Handle(TouchEvent(SDL_FINGERDOWN, 3, 0.25f, 0.5f));
    desktop->Handle(TouchEvent(SDL_FINGERDOWN, 4, 0.75f, 0.75f));  // a second finger leaves the mouse alone
    Tick();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    // Taken from finger 3: 0.25 * 100 = 25 across and 200 - 0.5 * 200 = 100 up. Finger 4 would
    // have given (75, 50).
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vector2(25, 100));
    EXPECT_EQ(Touch::Fingers::All().size(), 2u);
    desktop->Handle(TouchEvent(SDL_FINGERMOTION, 3, 0.5f, 0.25f));
    desktop->Handle(TouchEvent(SDL_FINGERUP, 4, 0.75f, 0.75f));
    Tick();
    // Finger 4 has lifted, but the button belongs to the first finger and stays held until that
    // one goes.
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vector2(50, 150));
    desktop->Handle(TouchEvent(SDL_FINGERUP, 3, 0.5f, 0.25f));
    Tick();
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
}

TEST_F(DesktopTest, TouchesHeldWhenTheFocusGoesAreLifted) {
    desktop->Handle(TouchEvent(SDL_FINGERDOWN, 3, 0.25f, 0.5f));
    desktop->Handle(TouchEvent(SDL_FINGERDOWN, 4, 0.75f, 0.75f));
    Tick();
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    // A lifted finger stays in the list for one frame with `up` set, so that its end can be seen;
    // the next Tick removes it.
    ASSERT_EQ(Touch::Fingers::All().size(), 2u);
    EXPECT_TRUE(Touch::Fingers::All()[0].up);
    EXPECT_TRUE(Touch::Fingers::All()[1].up);
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    // Their late lifts change nothing.
    desktop->Handle(TouchEvent(SDL_FINGERUP, 3, 0.25f, 0.5f));
    Tick();
    EXPECT_TRUE(Touch::Fingers::All().empty());
    EXPECT_FALSE(Engine::Input::GetMouseButtonUp(0));
}

TEST_F(DesktopTest, RunDrawsTheAskedFramesAndWritesTheLastAsAPicture) {
    App::Options options;
    options.frames = 3;
    options.screenshot = (dataDir.Path() / "shot.png").string();
    auto app = Open(options);
    // Read after Open, so that only the frames drawn by Run are counted.
    const auto before = Engine::Time::GetFrameCount();
    EXPECT_EQ(app->Run(), 0);
    EXPECT_TRUE(Engine::Loop::HasQuit());
    EXPECT_EQ(Engine::Time::GetFrameCount() - before, 3);
    std::string error;
    auto picture = Render::Image::ReadPng(options.screenshot, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 100);
    EXPECT_EQ(picture->Height(), 200);
}

TEST_F(DesktopTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    // A plain file stands where the screenshot's directory should be, so the path cannot be
    // created whatever rights the user has.
    ASSERT_TRUE(Base::Files::WriteAtomic(dataDir.Path() / "file", std::string_view("x")).IsOk());
    App::Options options;
    options.frames = 2;
    options.screenshot = (dataDir.Path() / "file" / "shot.png").string();
    auto app = Open(options);
    EXPECT_EQ(app->Run(), 1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Cannot write the screenshot"));
}

}  // namespace
}  // namespace AppTests
