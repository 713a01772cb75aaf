/*
 * Checks how a singleton type finds an instance in the scene, makes one when there is none, and
 * refuses to make another after its object was destroyed. Two types are used to show that this
 * state is kept per type. Only the reset registry lifts the refusal, so a test that destroys a
 * singleton depends on a reset before the type can be used again.
 */
#include "game/core/utils/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "platform/base/ResetRegistry.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineTest.h"

namespace Content::Testing {

// The singleton's object name and log lines contain the full type name with dots, so the namespace
// is part of the expected strings.
class Manager : public Brimlow::Utils::SingletonBehaviour<Manager> {};
class OtherManager : public Brimlow::Utils::SingletonBehaviour<OtherManager> {};

}  // namespace Content::Testing

namespace {

using Content::Testing::Manager;
using Content::Testing::OtherManager;

using SingletonBehaviourTest = TestSupport::EngineTest;

TEST_F(SingletonBehaviourTest, CreatesPersistentNamedObjectOnceWhenSceneHasNone) {
    Engine::Ref<Manager> first = Manager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ObjectName(), "(singleton) Content.Testing.Manager");
    EXPECT_EQ(first->GetGameObject()->GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_TRUE(log.Contains("[Singleton] An instance of Content.Testing.Manager is needed in the scene"));
    log.Clear();
    EXPECT_EQ(Manager::Instance(), first);
    // The second call returns the known instance without searching or creating, so it logs
    // nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonBehaviourTest, FindsOneInTheSceneOrComplainsAboutTwo) {
    Manager* placed = Engine::GameObject::Create("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placed"));
    EXPECT_NE(placed->GetGameObject()->GetScene()->Name(), "DontDestroyOnLoad");

    Engine::GameObject::Create("A")->AddComponent<OtherManager>();
    Engine::GameObject::Create("B")->AddComponent<OtherManager>();
    // With two candidates the call logs an error but still returns an instance.
    EXPECT_TRUE(OtherManager::Instance());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "there should never be more than 1 singleton"));
}

TEST_F(SingletonBehaviourTest, AfterDestructionReturnsEmptyForeverAndOtherTypesAreUnaffected) {
    Engine::Ref<Manager> m = Manager::Instance();
    Engine::Object::Destroy(m->GetGameObject());
    Tick();
    EXPECT_FALSE(Manager::Instance());
    // Asked twice to show that the first refusal does not clear the destroyed state.
    EXPECT_FALSE(Manager::Instance());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "already destroyed on application quit"));
    EXPECT_TRUE(Engine::FindObjectsOfType<Manager>().empty());  // never made again
    EXPECT_TRUE(OtherManager::Instance());
}

TEST_F(SingletonBehaviourTest, TheResetRegistryForgetsEveryTypeMadeSoFar) {
    Engine::Ref<Manager> m = Manager::Instance();
    // Placed in the scene, never asked for: its reset is added all the same.
    Engine::GameObject::Create("Other")->AddComponent<OtherManager>();
    // Resetting the loop destroys both objects, which leaves both types refusing until the
    // registry is reset.
    Engine::Loop::Reset();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(OtherManager::Instance());
    Base::ResetRegistry::ResetAll();
    EXPECT_TRUE(Manager::Instance());
    EXPECT_TRUE(OtherManager::Instance());
}

}  // namespace
