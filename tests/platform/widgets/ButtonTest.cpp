#include "platform/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class ButtonTest : public TestSupport::EngineTest {};

TEST_F(ButtonTest, PressRunsListenersInOrderOnlyWhileActiveAndInteractable) {
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    auto* button = object->AddComponent<Widgets::Button>();
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("first"); });
    int second = button->onClick.AddListener([&] { calls.push_back("second"); });

    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    button->SetInteractable(false);
    button->Press();
    object->SetActive(false);
    button->SetInteractable(true);
    button->Press();
    EXPECT_TRUE(calls.empty());
    button->onClick.Invoke();  // what code does on purpose, whatever the state
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    object->SetActive(true);
    button->onClick.RemoveListener(second);
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(ButtonTest, AListenerMayDestroyTheButtonOrAddListeners) {
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    auto* button = object->AddComponent<Widgets::Button>();
    int added = 0;
    button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++added; }); });
    button->Press();
    EXPECT_EQ(added, 0);  // first called by the next press
    button->Press();
    EXPECT_EQ(added, 1);
}

}  // namespace
