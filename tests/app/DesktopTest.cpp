#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/Desktop.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/TouchInput.h"
#include "tests/support/EngineTest.h"

namespace AppTests {
namespace {

struct HookRecorder : Engine::Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }
    std::vector<bool> pauses;
    static inline int quits = 0;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class DesktopTest : public TestSupport::EngineTest {
protected:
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
        Engine::Loop::Reset();
        desktop.reset();
        Touch::Fingers::Reset();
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
    EXPECT_EQ(hooks->pauses, (std::vector<bool>{true}));
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(hooks->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopTest, WindowCloseRunsTheQuitHooksAtTheEndOfTheFrame) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    HookRecorder::quits = 0;
    desktop->Handle(e);
    EXPECT_FALSE(Engine::Loop::HasQuit());
    Tick();
    EXPECT_TRUE(Engine::Loop::HasQuit());
    EXPECT_EQ(HookRecorder::quits, 1);
}

TEST_F(DesktopTest, EscapeAndTheBackKeyAreTheEnginesBackKey) {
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
    EXPECT_EQ(Touch::Fingers::All()[0].screenPosition, Engine::Vector2(10, 150));
    EXPECT_EQ(Touch::Fingers::All()[1].screenPosition, Engine::Vector2(50, 150));
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::MousePosition(), Engine::Vector2(10, 150));
    // Losing the focus lifts the mouse's finger.
    desktop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    EXPECT_TRUE(Touch::Fingers::All()[0].up);
}

}  // namespace
}  // namespace AppTests
