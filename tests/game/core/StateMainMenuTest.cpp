#include "game/core/StateMainMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

#include "game/core/FiniteStateMachine.h"
#include "game/core/StatePlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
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
    ~StateMainMenuTest() override { Engine::Loop::Reset(); }

    template <class T>
    static T* Widget(const char* canvas, const char* path) {
        Engine::GameObject* root = Engine::GameObject::Find(canvas);
        if (!root)
            return nullptr;
        Engine::Transform* child = root->GetTransform()->Find(path);
        return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
    }
    static Widgets::Image* Cover() { return Widget<Widgets::Image>("ScreenFade(Clone)", "Cover"); }

    std::optional<FiniteStateMachine> machine;
};

TEST_F(StateMainMenuTest, FadesTheCoverOutThenCountsFramesUntilPlayIsPressed) {
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FLOAT_EQ(Cover()->GetColor().a, 1.0f);
    Tick(30);  // half a second
    EXPECT_NEAR(Cover()->GetColor().a, 0.5f, 0.02f);
    Tick(31);
    EXPECT_FALSE(Cover()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Cover()->GetColor().a, 0.0f);
    Widgets::Text* frames = Widget<Widgets::Text>("MainMenu(Clone)", "FrameCount");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->GetText(), "Frames spent on menu: 61");
    Tick();
    EXPECT_EQ(frames->GetText(), "Frames spent on menu: 62");

    Widget<Widgets::Button>("MainMenu(Clone)", "PlayButton")->Press();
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
    EXPECT_EQ(Engine::GameObject::Find("ScreenFade(Clone)"), nullptr);
}

}  // namespace
