/*
 * Checks how the launcher component brings up the game client: what happens when it is attached to
 * a bare object, and what happens when the Boot scene loads. The work falls in two steps that the
 * tests keep apart: attaching or loading runs the launcher's first part at once, while its Start
 * waits for a frame. A Tick is therefore needed before the state machine can be expected.
 */
#include "game/core/BrimlowLauncher.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "game/core/BrimlowLauncher_TestPlay.h"
#include "game/core/states/LaunchGameState.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/GameTest.h"

namespace {

using Content::Game::BrimlowGameClient;

class BrimlowLauncherTest : public GameTests::GameTest {};

TEST_F(BrimlowLauncherTest, WithoutAWindowManagerTheClientStaysUninitialisedAndNoMachineStarts) {
    Engine::GameObject* object = Engine::GameObject::Create("Launcher");
    object->AddComponent<Content::BrimlowLauncher>();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Can't find the BrimlowGUIManager."));
    EXPECT_FALSE(Engine::Debug::IsLogEnabled());
    EXPECT_EQ(object->GetScene()->Name(), "DontDestroyOnLoad");
    Tick(2);  // the launcher's Start
    // This search has to come before the first Instance() call, because the lines below get a
    // client from Instance() although none was found here.
    EXPECT_TRUE(Engine::FindObjectsOfType<BrimlowGameClient>().empty());
    // Saving on an uninitialised client must neither fail nor initialise it, which the next two
    // checks confirm.
    BrimlowGameClient::Instance()->SaveGame();
    EXPECT_FALSE(BrimlowGameClient::Instance()->IsInitialized());
    EXPECT_EQ(BrimlowGameClient::Instance()->StateMachine(), nullptr);
}

TEST_F(BrimlowLauncherTest, TheTestPlayLauncherNamesTheOtherWindowManager) {
    Engine::GameObject::Create("Launcher")->AddComponent<Content::BrimlowLauncher_TestPlay>();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Can't find the GlobalWindowManager."));
    EXPECT_TRUE(Engine::FindObjectsOfType<BrimlowGameClient>().empty());
}

TEST_F(BrimlowLauncherTest, TheBootSceneInitialisesTheClientAndStartsTheMachineWhenTheLauncherStarts) {
    ASSERT_NE(Engine::SceneManager::LoadScene("Boot"), nullptr);
    Engine::Ref<BrimlowGameClient> client = BrimlowGameClient::Instance();
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_EQ(client->StateMachine(), nullptr);  // the launcher has not started yet
    ASSERT_TRUE(CameraManager::Instance()->StartupMainCamera());
    EXPECT_EQ(CameraManager::Instance()->StartupMainCamera()->ObjectName(), "Main Camera");
    EXPECT_EQ(analytics->DependencyCheckCount(), 1);

    // One frame is enough for Start to run, and the machine then already has its first state
    // active.
    Tick();
    ASSERT_NE(client->StateMachine(), nullptr);
    EXPECT_EQ(client->StateMachine()->GetActiveStateType(),
              std::type_index(typeid(Content::GameState::LaunchGameState)));
    EXPECT_TRUE(client->GUIManager());

    // A later single-mode scene load keeps the launcher and the client.
    Engine::SceneManager::LoadScene("Boot");
    // One launcher survived the first load and the second load brought another, hence two.
    EXPECT_EQ(Engine::FindObjectsOfType<Content::BrimlowLauncher>(true).size(), 2u);
    EXPECT_TRUE(BrimlowGameClient::Instance());
}

}  // namespace
