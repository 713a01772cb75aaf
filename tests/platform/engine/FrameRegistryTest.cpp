/*
 * Checks which components get their frame hooks called, in what order, and how this changes when
 * components come and go during a frame. The test components write their object's name to a shared
 * journal, and the tests run frames with Tick and compare the whole journal, so a call too many
 * fails just like a missing one. The lists of active cameras and mesh renderers and the steps run
 * for input are tested for the same kind of changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Renderer.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Camera;
using Engine::FrameHooks;
using Engine::GameObject;
using Strings = std::vector<std::string>;

// One journal for the whole program run, created on first use. It keeps its entries until cleared,
// so the fixture clears it before each test, and tests clear it again between frames they look at
// separately.
Strings& Journal() {
    static Strings journal;
    return journal;
}

/// Runs its action in Update and notes the call.
class Actor : public Engine::Component {
public:
    void Update() override {
        // Noted before the action runs, so the call is on record even if the action destroys this
        // component.
        Journal().push_back(ObjectName());
        // Calling an empty std::function throws, and most actors here have no action.
        if (action)
            action();
    }
    std::function<void()> action;
};

class LateOnly : public Engine::Component {
public:
    void LateUpdate() override { Journal().push_back(ObjectName() + ":late"); }
};

/// Inherits its hook from Actor.
class DerivedActor : public Actor {};

/// Overrides Update where the engine cannot see it.
class HiddenUpdate : public Engine::Component {
private:
    void Update() override { Journal().push_back(ObjectName() + ":hidden"); }
};

class Idle : public Engine::Component {};

}  // namespace
}  // namespace EngineTests

// Stands outside the namespaces and so needs the qualified name. The test below adds the component
// by its bare name, "HiddenUpdate".
REGISTER_COMPONENT(EngineTests::HiddenUpdate)

namespace EngineTests {
namespace {

// Checked at compile time, so a wrong answer about a type's hooks stops the build.
static_assert(!FrameHooks::Of<Idle>().update && !FrameHooks::Of<Idle>().lateUpdate);
static_assert(FrameHooks::Of<Actor>().update && !FrameHooks::Of<Actor>().lateUpdate);
static_assert(FrameHooks::Of<DerivedActor>().update && !FrameHooks::Of<DerivedActor>().lateUpdate);
static_assert(!FrameHooks::Of<LateOnly>().update && FrameHooks::Of<LateOnly>().lateUpdate);
// What cannot be seen counts as there: calling a hook that does nothing is harmless, skipping one is not.
static_assert(FrameHooks::Of<HiddenUpdate>().update && !FrameHooks::Of<HiddenUpdate>().lateUpdate);

class FrameRegistryTest : public TestSupport::EngineTest {
protected:
    FrameRegistryTest() { Journal().clear(); }
    template <class T>
    T* Make(const std::string& name) {
        // Gives every component an object of its own, whose name then identifies it in the
        // journal.
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(FrameRegistryTest, HooksReachEveryTypeThatHasThemHowEverItIsMade) {
    Make<DerivedActor>("derived");
    Make<LateOnly>("late");
    Make<HiddenUpdate>("typed");
    GameObject::Create("byName")->AddComponent("HiddenUpdate");
    Make<Idle>("idle");
    Tick();
    // "late" was made second but comes last, because all Update calls go before the LateUpdate
    // calls. Idle has no hook and leaves no entry.
    EXPECT_EQ(Journal(), (Strings{"derived", "typed:hidden", "byName:hidden", "late:late"}));
}

TEST_F(FrameRegistryTest, UpdateWalkSkipsWhatLeavesDuringItAndTakesNewcomersNextFrame) {
    Actor* first = Make<Actor>("first");
    Actor* second = Make<Actor>("second");
    Actor* third = Make<Actor>("third");
    Make<Actor>("fourth");
    Tick();
    EXPECT_EQ(Journal(), (Strings{"first", "second", "third", "fourth"}));

    // In one Update: one later in the walk disabled, one destroyed at once, one made.
    first->action = [&] {
        second->SetEnabled(false);
        // Takes effect at once, in the middle of the walk, so third must not be used from here on.
        Engine::Object::DestroyImmediate(third->GetGameObject());
        Make<Actor>("newcomer");
        first->action = nullptr;
    };
    Journal().clear();
    Tick();
    // Second was disabled and third destroyed before their turns came, and the newcomer has to
    // wait for the next frame.
    EXPECT_EQ(Journal(), (Strings{"first", "fourth"}));

    // Back on, the disabled one takes its turn after those that stayed.
    second->SetEnabled(true);
    Journal().clear();
    Tick();
    // The newcomer joined while second was off, so second now comes after it: enabling puts a
    // component at the end, not back in its old place.
    EXPECT_EQ(Journal(), (Strings{"first", "fourth", "newcomer", "second"}));

    // One destroyed in its own Update is called no more once the frame ends.
    Actor* last = Make<Actor>("selfDestroying");
    Tick();
    last->action = [last] { Engine::Object::Destroy(last); };
    Journal().clear();
    // In the first frame all five run, the last one asking for its own removal; in the second only
    // four are left, which makes nine entries.
    Tick(2);
    EXPECT_EQ(Journal(), (Strings{"first", "fourth", "newcomer", "second", "selfDestroying", "first",
                                  "fourth", "newcomer", "second"}));
}

TEST_F(FrameRegistryTest, CamerasAndMeshRenderersAreListedWhileActiveAndEnabled) {
    auto* a = Make<Camera>("a");
    auto* b = Make<Camera>("b");
    auto* c = Make<Camera>("c");
    // Camera c keeps its default depth, which sorts between -1 and 1.
    a->SetDepth(1.0f);
    b->SetDepth(-1.0f);
    b->GetGameObject()->SetTag("MainCamera");
    c->GetGameObject()->SetTag("MainCamera");
    auto* meshes = Make<Engine::MeshRenderer>("meshes");
    using Cameras = std::vector<Camera*>;
    using Renderers = std::vector<Engine::MeshRenderer*>;

    EXPECT_EQ(Camera::ActiveCameras(), (Cameras{a, b, c}));
    EXPECT_EQ(Camera::AllCameras(), (Cameras{b, c, a}));  // by depth, ties in the order they came
    EXPECT_EQ(Camera::Main(), b);
    EXPECT_EQ(Engine::MeshRenderer::ActiveRenderers(), (Renderers{meshes}));

    // Covers both ways of leaving a list: disabling the component and deactivating its object.
    b->SetEnabled(false);
    meshes->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::AllCameras(), (Cameras{c, a}));
    EXPECT_EQ(Camera::Main(), c);
    EXPECT_TRUE(Engine::MeshRenderer::ActiveRenderers().empty());

    b->SetEnabled(true);
    meshes->GetGameObject()->SetActive(true);
    EXPECT_EQ(Camera::ActiveCameras(), (Cameras{a, c, b}));
    // Camera b has the lower depth but c is still the main one: among the tagged cameras the order
    // of joining decides, and b has just rejoined behind c.
    EXPECT_EQ(Camera::Main(), c);
    EXPECT_EQ(Engine::MeshRenderer::ActiveRenderers(), (Renderers{meshes}));

    Engine::Object::DestroyImmediate(c->GetGameObject());
    Engine::Object::Destroy(meshes);
    // Destroy takes effect by the end of the frame, so a frame has to pass before the renderer
    // list is checked.
    Tick();
    EXPECT_EQ(Camera::ActiveCameras(), (Cameras{a, b}));
    EXPECT_EQ(Camera::Main(), b);
    EXPECT_TRUE(Engine::MeshRenderer::ActiveRenderers().empty());

    Engine::Loop::Reset();
    EXPECT_TRUE(Camera::ActiveCameras().empty());
}

TEST_F(FrameRegistryTest, InputStepsMayAddAndRemoveStepsWhileTheyRun) {
    // Declared ahead and captured by reference, because both ids get their values only after the
    // first step's lambda has been created.
    int removedId = 0, selfId = 0;
    selfId = Engine::Loop::AddInputStep([&] {
        Journal().push_back("self");
        Engine::Loop::RemoveInputStep(selfId);
        Engine::Loop::RemoveInputStep(removedId);
        Engine::Loop::AddInputStep([] { Journal().push_back("added"); });
    });
    removedId = Engine::Loop::AddInputStep([] { Journal().push_back("removed"); });
    Tick(2);
    // In the first frame "self" removes "removed" before its turn, and "added" is not run until
    // the second frame. Had it run in the first as well, it would appear twice.
    EXPECT_EQ(Journal(), (Strings{"self", "added"}));
}

}  // namespace
}  // namespace EngineTests
