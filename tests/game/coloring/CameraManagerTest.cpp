/*
 * Checks that the camera manager switches the startup camera through its game object's active
 * flag, leaving the camera's own enabled flag alone, and that the manager is still there after the
 * game client's object is destroyed.
 */
#include "game/coloring/CameraManager.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameTest.h"

namespace {

class CameraManagerTest : public GameTests::GameTest {};

TEST_F(CameraManagerTest, SwitchesTheStartupCameraObjectAndLeavesTheCameraEnabled) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    Engine::Camera* camera = object->AddComponent<Engine::Camera>();
    Engine::Ref<CameraManager> manager = CameraManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->ObjectName(), "(singleton) CameraManager");
    manager->ActiveStartupMainCamera(false);  // no camera yet: nothing to switch
    manager->SetStartupMainCamera(camera);

    manager->ActiveStartupMainCamera(false);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(camera->IsEnabled());
    manager->ActiveStartupMainCamera(true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(camera->IsEnabled());
    // Holds only when the object is active and the component enabled, so it covers both flags at
    // once.
    EXPECT_TRUE(camera->IsActiveAndEnabled());
}

TEST_F(CameraManagerTest, OutlivesTheGameClientsDestruction) {
    auto client = Content::Game::BrimlowGameClient::Instance();
    Engine::Object::Destroy(client->GetGameObject());
    Tick();
    // Asking for the instance after the destruction gives an empty reference, not a new client.
    EXPECT_FALSE(Content::Game::BrimlowGameClient::Instance());
    EXPECT_TRUE(CameraManager::Instance());
}

}  // namespace
