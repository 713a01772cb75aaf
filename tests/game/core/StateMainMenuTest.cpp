/*
 * Runs the menu and play states inside a state machine, frame by frame, and reads the outcome from
 * the scene's objects. Each fixture ticks once, builds a host component and starts the machine in
 * the state under test. The tests then tick, press a button or click at a world point, and check
 * cover alpha, texts, colours and the machine's active and next state. A state change is requested
 * first and takes effect about a second later, once the cover has faded in, so an extra or missing
 * Tick shifts the checks after it.
 */
#include "game/core/states/StateMainMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StatePlay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using GameFramework::FSM::FiniteStateMachine;
using GameFramework::FSM::StateMainMenu;
using GameFramework::FSM::StatePlay;
using GameFramework::FSM::StateType;

class Host : public Engine::Component {};

class StateMainMenuTest : public TestSupport::EngineTest {
protected:
    StateMainMenuTest() {
        Tick();  // frame 1
        Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        machine.emplace(host, Engine::Ref<Engine::Object>(host), StateType::Of<StateMainMenu>());
        machine->Start();
    }
    // This body runs before `machine` is destroyed, so the loop is reset while the state machine
    // object still exists.
    ~StateMainMenuTest() override { Engine::Loop::Reset(); }

    // Goes from a root object's name to a child path to a component, and gives null when the root
    // or the child is missing. Most callers dereference the result directly, so a wrong name or
    // path ends in a crash rather than a failed check.
    template <class T>
    static T* Widget(const char* canvas, const char* path) {
        Engine::GameObject* root = Engine::GameObject::Find(canvas);
        if (!root)
            return nullptr;
        Engine::Transform* child = root->GetTransform()->Find(path);
        return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
    }
    static Widgets::Image* Cover() { return Widget<Widgets::Image>("ScreenFade(Clone)", "Cover"); }

    // Optional because the machine is built in the constructor body, after the first frame and
    // after its host; a plain member would be constructed before either.
    std::optional<FiniteStateMachine> machine;
};

TEST_F(StateMainMenuTest, FadesTheCoverOutThenCountsFramesUntilPlayIsPressed) {
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FLOAT_EQ(Cover()->GetColor().a, 1.0f);
    Tick(30);  // half a second
    EXPECT_NEAR(Cover()->GetColor().a, 0.5f, 0.02f);
    // 30 + 31 = 61 frames in all: 60 for a fade that was half done after 30, and one more by which
    // the cover is switched off.
    Tick(31);
    EXPECT_FALSE(Cover()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Cover()->GetColor().a, 0.0f);
    Widgets::Text* frames = Widget<Widgets::Text>("MainMenu(Clone)", "FrameCount");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->GetText(), "Frames spent on menu: 61");
    Tick();
    EXPECT_EQ(frames->GetText(), "Frames spent on menu: 62");

    Widget<Widgets::Button>("MainMenu(Clone)", "PlayButton")->Press();
    // Pressing the button just files a request. The menu stays the active state while the cover
    // fades in, and the switch is seen after 1 + 30 + 31 = 62 frames.
    EXPECT_EQ(machine->GetNextStateType(), std::type_index(typeid(StatePlay)));
    Tick();
    EXPECT_TRUE(Cover()->GetGameObject()->ActiveSelf());
    EXPECT_LT(Cover()->GetColor().a, 0.1f);
    Tick(30);
    EXPECT_NEAR(Cover()->GetColor().a, 0.5f, 0.02f);
    EXPECT_EQ(machine->GetActiveStateType(), std::type_index(typeid(StateMainMenu)));
    Tick(31);
    EXPECT_EQ(machine->GetActiveStateType(), std::type_index(typeid(StatePlay)));
    EXPECT_EQ(machine->PrevActiveStateType(), std::type_index(typeid(StateMainMenu)));
    Tick();  // the destroys take effect at the end of the frame
    EXPECT_EQ(Engine::GameObject::Find("MainMenu(Clone)"), nullptr);
    // Only the play state's own cover is left.
    int covers = 0;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        covers += root->Name() == "ScreenFade(Clone)" ? 1 : 0;
    EXPECT_EQ(covers, 1);
}

class StatePlayTest : public TestSupport::EngineTest {
protected:
    StatePlayTest() {
        Tick();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->GetTransform()->SetPosition(Engine::Vector3(0, 0, -10));
        Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        machine.emplace(host, Engine::Ref<Engine::Object>(host), StateType::Of<StatePlay>());
        machine->Start();
    }
    ~StatePlayTest() override { Engine::Loop::Reset(); }

    // Takes two frames per click: the press is queued before the first so that frame sees it, and
    // the release before the second so the next click is a new press.
    void ClickAt(const Engine::Vector3& world) {
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        Engine::Input::SetMousePosition(Engine::Vector2(screen.x, screen.y));
        Engine::Input::QueueMouseButton(0, true);
        Tick();
        Engine::Input::QueueMouseButton(0, false);
        Tick();
    }
    static Engine::Color TargetColor(int index) {
        Engine::Transform* target =
            Engine::GameObject::Find("TargetsContainer")->GetTransform()->GetChild(index);
        return target->GetGameObject()->GetComponent<Engine::Renderer>()->SharedMaterial()->GetColor(
            "_Color");
    }

    Engine::Camera* camera = nullptr;
    std::optional<FiniteStateMachine> machine;
};

TEST_F(StatePlayTest, TargetsHitByClicksTurnRedAndTheLastOneReturnsToTheMenu) {
    Engine::GameObject* container = Engine::GameObject::Find("TargetsContainer");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->GetTransform()->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(container->GetTransform()->GetChild(i)->Position().x, -2.0f + 2.0f * i, 1e-5f);
        EXPECT_NE(TargetColor(i), Engine::Color::Green());  // not before the cover's fade
    }
    // 59 + 2 = 61 frames, the same length as the menu's fade; at 59 the targets still lack their
    // green.
    Tick(59);
    EXPECT_NE(TargetColor(0), Engine::Color::Green());
    Tick(2);  // the cover has faded out
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TargetColor(i), Engine::Color::Green());

    ClickAt(Engine::Vector3(3.5f, 0, 0));  // beside every target
    ClickAt(Engine::Vector3(0, 0, 0));
    EXPECT_EQ(TargetColor(1), Engine::Color::Red());
    EXPECT_EQ(TargetColor(0), Engine::Color::Green());
    ClickAt(Engine::Vector3(0, 0, 0));  // already hit: stays out of the list
    // Targets 0 and 2 are still unhit, so no change of state may have been requested yet.
    EXPECT_FALSE(machine->GetNextStateType().has_value());
    ClickAt(Engine::Vector3(-2, 0, 0));
    ClickAt(Engine::Vector3(2, 0, 0));
    EXPECT_EQ(machine->GetNextStateType(), std::type_index(typeid(StateMainMenu)));
    Tick(62);
    EXPECT_EQ(machine->GetActiveStateType(), std::type_index(typeid(StateMainMenu)));
    Tick();
    EXPECT_EQ(Engine::GameObject::Find("TargetsContainer"), nullptr);
}

}  // namespace
