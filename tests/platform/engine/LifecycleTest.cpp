/*
 * Runs the engine frame by frame and checks which component hooks run, in what order, and what is
 * left after objects are destroyed. Probe components append entries such as "p:Update" to one
 * shared journal, and the tests compare that journal whole or count entries in it. Because setup
 * writes to the journal too, tests clear it just before the step they examine. Destruction is
 * either requested with Destroy and carried out at the end of a frame, or done on the spot with
 * DestroyImmediate; several tests call the second from inside a hook to disturb a teardown already
 * under way.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Strings = std::vector<std::string>;

class LifecycleTest : public TestSupport::EngineTest {
protected:
    // The journal is reached without any instance and so is shared between tests; entries left by
    // an earlier one must go before this one starts.
    LifecycleTest() { Probe::Journal().clear(); }
    // The label is set only after AddComponent returns, so hooks that run while the component is
    // being added to an active object cannot carry it yet. Tests that compare the journal exactly
    // clear it after making their probes.
    Probe* MakeProbe(const std::string& label, Engine::Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(label, parent);
        auto* p = o->AddComponent<Probe>();
        p->label = label;
        return p;
    }
    // A reference, not a copy: clearing it here empties the very list the probes write to.
    Strings& journal = Probe::Journal();
};

/// Records frame phases as they happen.
class PhaseRecorder : public Engine::RenderBackend {
public:
    // The cameras are ignored; only the moment of the call within the frame matters.
    void Render(const std::vector<Engine::Camera*>&) override { Probe::Journal().push_back("render"); }
};

// Waits before it logs anything, so starting it adds no entry. Each pass of the loop then gives
// one entry in the update part of a frame and one after rendering.
Engine::Routine FramePhases() {
    for (;;) {
        co_await Engine::NextFrame{};
        Probe::Journal().push_back("routine");
        co_await Engine::WaitForEndOfFrame{};
        Probe::Journal().push_back("endOfFrame");
    }
}

TEST_F(LifecycleTest, FrameRunsItsPhasesInOrder) {
    Engine::Loop::SetRenderer(std::make_shared<PhaseRecorder>());
    // Made before the first Tick, so that its Start is over and does not show up in the frame that
    // is compared.
    Probe* p = MakeProbe("p");
    p->logUpdates = true;
    Tick();  // Start and the first Update
    p->StartCoroutine(FramePhases());
    // Made after that Tick, so its Start is still due. The request to destroy it does not cancel
    // the Start: the object lives through the frame and gets OnDisable and OnDestroy last. It
    // never sets logUpdates, which is why no update entry of its own is expected.
    Engine::Object::Destroy(MakeProbe("doomed")->GetGameObject());
    Base::MainThread::Post([] { Probe::Journal().push_back("post"); });
    // Drops what the setup logged. The posted action has not run yet at this point, so its entry
    // still lands in the compared frame, ahead of every Start and Update.
    journal.clear();
    Tick();
    EXPECT_EQ(journal, (Strings{"post", "doomed:Start", "p:Update", "routine", "p:LateUpdate", "render",
                                "endOfFrame", "doomed:OnDisable", "doomed:OnDestroy"}));
}

TEST_F(LifecycleTest, HooksFollowActivationAndEnabling) {
    Probe* parent = MakeProbe("parent");
    // Switched off before any Tick, so the parent still owes its Start as well; that Start shows
    // up further down.
    parent->GetGameObject()->SetActive(false);
    journal.clear();
    Probe* child = MakeProbe("child", parent->GetTransform());
    EXPECT_TRUE(journal.empty());  // inactive objects get no hooks
    // The parent had its Awake when it was made, so it gets only OnEnable. The child has never
    // been active and gets Awake first, and the parent comes before the child.
    parent->GetGameObject()->SetActive(true);
    EXPECT_EQ(journal, (Strings{"parent:OnEnable", "child:Awake", "child:OnEnable"}));
    journal.clear();
    child->SetEnabled(false);
    // The repeated call must change nothing; the journal below holds a single OnDisable.
    child->SetEnabled(false);
    Tick();
    EXPECT_EQ(journal, (Strings{"child:OnDisable", "parent:Start"}));  // a disabled component waits for Start
    journal.clear();
    // OnEnable comes at once with the call, while the Start that was held back comes with the next
    // frame.
    child->SetEnabled(true);
    Tick();
    EXPECT_EQ(journal, (Strings{"child:OnEnable", "child:Start"}));
    journal.clear();
    // Switching off the parent reaches the child's hooks but leaves the child's own flag alone.
    // That is why ActiveInHierarchy turns false below while ActiveSelf stays true, and why the
    // child would come back together with its parent.
    parent->GetGameObject()->SetActive(false);
    EXPECT_EQ(journal, (Strings{"parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
}

TEST_F(LifecycleTest, DestroyedObjectRefReadsEmptyFromTheEndOfThatFrame) {
    Probe* p = MakeProbe("p");
    Probe* child = MakeProbe("child", p->GetTransform());
    Ref<GameObject> object(p->GetGameObject());
    Ref<Probe> childRef(child);
    Tick();
    // Only marks the object; the removal happens within the next Tick, so both the object and its
    // flag can still be read through the Ref until then.
    Object::Destroy(p->GetGameObject());
    EXPECT_TRUE(object);  // still there for the rest of the frame
    EXPECT_TRUE(object->IsDestroyRequested());
    Tick();
    EXPECT_FALSE(object);
    // Nobody asked for the child to be destroyed; it goes because its parent's object does.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(object, nullptr);
}

/// Runs an action in its OnDestroy.
class OnDestroyAction : public Engine::Component {
public:
    // Receives the component itself, so an action can reach the object it sits on without
    // capturing a pointer to it.
    std::function<void(OnDestroyAction&)> action;
    void OnDestroy() override {
        // Calling an empty std::function throws std::bad_function_call, and an action is optional.
        if (action)
            action(*this);
    }
};

// Tick carries out the queued destroy of the child, whose hook then destroys the parent that
// contains it, so the same child is reached a second time from above. Exactly one OnDestroy each
// shows that the nested teardown neither repeats a hook nor loses one.
TEST_F(LifecycleTest, AHookThatDestroysAnAncestorAtOnceEndsTheTeardownSafely) {
    // The object's hook takes down its parent (and so itself) while its own destroy is under way.
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->GetTransform());
    child->GetGameObject()->AddComponent<OnDestroyAction>()->action = [](OnDestroyAction& self) {
        Object::DestroyImmediate(self.GetGameObject()->Parent());
    };
    Ref<GameObject> parentRef(parent->GetGameObject());
    Tick();
    journal.clear();
    Object::Destroy(child->GetGameObject());
    Tick();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent:OnDestroy"), 1);

    // A component whose hook destroys its own object at once.
    Probe* holder = MakeProbe("holder");
    auto* action = holder->GetGameObject()->AddComponent<OnDestroyAction>();
    action->action = [](OnDestroyAction& self) { Object::DestroyImmediate(self.GetGameObject()); };
    Ref<GameObject> holderRef(holder->GetGameObject());
    // Asks for the component alone to go, not its object. The Ref to the object still ends up
    // empty, because the hook widens the destruction to the whole object.
    Object::Destroy(action);
    Tick();
    EXPECT_FALSE(holderRef);
}

/// Runs an action in its Awake or OnDisable.
class HookAction : public Engine::Component {
public:
    // Two separate actions, so that a test can interfere either while an object switches on or
    // while it switches off.
    std::function<void(HookAction&)> onAwake, onDisable;
    void Awake() override {
        if (onAwake)
            onAwake(*this);
    }
    void OnDisable() override {
        if (onDisable)
            onDisable(*this);
    }
};

TEST_F(LifecycleTest, AHookThatDestroysAnEarlierSiblingAtOnceSkipsNoComponent) {
    // The second component takes the first one down while the object switches on, or off: the third
    // still gets its hooks.
    for (bool switchingOn : {true, false}) {
        GameObject* o = GameObject::Create("o");
        // Must come before the components are added. On an active object their Awake would run
        // inside AddComponent, before onAwake has been set.
        if (switchingOn)
            o->SetActive(false);
        auto* first = o->AddComponent<HookAction>();
        auto* second = o->AddComponent<HookAction>();
        Probe* third = o->AddComponent<Probe>();
        third->label = "third";
        // Holds a plain pointer, so it may run only once per pass: after that call the first
        // component is gone. Each pass hooks it to one event that the test triggers once.
        auto destroyFirst = [first](HookAction&) { Object::DestroyImmediate(first); };
        // In the switching-off pass the third component was added to an active object and has
        // already logged its first hooks; they must not count.
        journal.clear();
        if (switchingOn) {
            second->onAwake = destroyFirst;
            o->SetActive(true);
            EXPECT_EQ(journal, (Strings{"third:Awake", "third:OnEnable"}));
            EXPECT_TRUE(third->IsActiveAndEnabled());
        } else {
            // The loop never ends by itself, so IsRunning can only turn false below because the
            // object was switched off. The lambda captures nothing, which matters: it is a
            // temporary that is gone after this statement, and a coroutine using its captures
            // later would read a dead object.
            Engine::Coroutine running = third->StartCoroutine([]() -> Engine::Routine {
                for (;;)
                    co_await Engine::NextFrame{};
            }());
            second->onDisable = destroyFirst;
            o->SetActive(false);
            EXPECT_EQ(journal, (Strings{"third:OnDisable"}));
            EXPECT_FALSE(third->IsActiveAndEnabled());
            EXPECT_FALSE(running.IsRunning());
        }
    }
}

// Removing a child while its parent's children are being walked can shift the later ones, so a
// careless walk would step over "c". Counting OnDestroy per name catches a child left out as well
// as one torn down twice.
TEST_F(LifecycleTest, DestroyReachesEveryChildWhenOneDestroysAnEarlierSiblingAtOnce) {
    Probe* parent = MakeProbe("parent");
    Probe* a = MakeProbe("a", parent->GetTransform());
    Probe* b = MakeProbe("b", parent->GetTransform());
    MakeProbe("c", parent->GetTransform());
    GameObject* first = a->GetGameObject();
    b->GetGameObject()->AddComponent<OnDestroyAction>()->action = [first](OnDestroyAction&) {
        Object::DestroyImmediate(first);
    };
    Tick();
    journal.clear();
    Object::Destroy(parent->GetGameObject());
    Tick();
    for (const char* name : {"a", "b", "c", "parent"}) {
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(name) + ":OnDestroy"), 1) << name;
    }
}

// Reset walks all roots, and the first one's hook removes the second before the walk gets there.
// The walk must then neither visit the removed root again nor lose its OnDestroy.
TEST_F(LifecycleTest, TeardownOfAllRootsSurvivesARootDestroyingALaterRootAtOnce) {
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second");
    GameObject* later = second->GetGameObject();
    first->GetGameObject()->AddComponent<OnDestroyAction>()->action = [later](OnDestroyAction&) {
        Object::DestroyImmediate(later);
    };
    Tick();
    journal.clear();
    Engine::Loop::Reset();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first:OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second:OnDestroy"), 1);
}

TEST_F(LifecycleTest, TeardownAlsoRemovesWhatTeardownHooksMake) {
    // The first pass leaves both maker and straggler to ordinary scene teardown, the second moves
    // both out of it with DontDestroyOnLoad. The second pass also relies on the engine being
    // usable again after a Reset.
    for (bool kept : {false, true}) {
        Probe* p = MakeProbe("maker");
        if (kept)
            Engine::SceneManager::DontDestroyOnLoad(p->GetGameObject());
        p->GetGameObject()->AddComponent<OnDestroyAction>()->action = [kept](OnDestroyAction&) {
            // Created while Reset is already tearing things down, so one sweep over the objects
            // known at its start would leave this one behind.
            GameObject* straggler = GameObject::Create("straggler");
            if (kept)
                Engine::SceneManager::DontDestroyOnLoad(straggler);
        };
        Engine::Loop::Reset();
        EXPECT_EQ(Engine::SceneManager::SceneCount(), 0) << "kept " << kept;
        int left = 0;
        // The comma expression counts the object and then returns true. A single leftover is
        // enough to fail the check.
        Engine::ForEachLoadedObject([&](GameObject*) { return ++left, true; }, true);
        EXPECT_EQ(left, 0) << "kept " << kept;
    }
}

TEST_F(LifecycleTest, TimedDestroyWaitsForGameTime) {
    Probe* p = MakeProbe("p");
    Ref<Probe> ref(p);
    Object::Destroy(p, 0.5f);
    // The ref holding after 29 frames and being empty after 31 fits a step of about 1/60 s: 29/60
    // is 0.483 and 31/60 is 0.517. Frame 30 falls right on the half second, where rounding could
    // decide, so nothing is checked there.
    Tick(29);
    EXPECT_TRUE(ref);
    Tick(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(GameObject::Find("p"));  // only the component went
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndOtherComponentsStillRun) {
    Probe* bad = MakeProbe("bad");
    Probe* good = MakeProbe("good");
    bad->throwInUpdate = true;
    good->logUpdates = true;
    Tick(2);
    // Two frames give two errors, so a component that throws is not switched off after its first
    // failure but is called again in the next frame.
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("probe failure"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good:Update"), 2);
}

TEST_F(LifecycleTest, QuitHappensAtTheEndOfTheFrameAfterRendering) {
    Engine::Loop::SetRenderer(std::make_shared<PhaseRecorder>());
    Probe* p = MakeProbe("p");
    Tick();
    journal.clear();
    // Only records the request; HasQuit stays false until the frame has run to its end.
    Engine::Application::Quit();
    EXPECT_FALSE(Engine::Loop::HasQuit());
    Tick();
    EXPECT_TRUE(Engine::Loop::HasQuit());
    // Quitting includes the teardown: every probe hears of the quit first and is then disabled and
    // destroyed, all within the same Tick.
    EXPECT_EQ(journal, (Strings{"render", "p:Quit", "p:OnDisable", "p:OnDestroy"}));
    (void)p;
}

TEST_F(LifecycleTest, PauseReachesActiveComponents) {
    MakeProbe("p");
    Probe* off = MakeProbe("off");
    off->GetGameObject()->SetActive(false);
    journal.clear();
    Engine::Loop::SetPaused(true);
    // Both calls notify the probes directly, with no Tick in between. The inactive probe hears
    // neither.
    Engine::Loop::SetPaused(false);
    EXPECT_EQ(journal, (Strings{"p:Pause", "p:Resume"}));
}

TEST_F(LifecycleTest, FindAndGetComponentsInChildrenUseHierarchyOrder) {
    Probe* root = MakeProbe("root");
    Probe* a = MakeProbe("a", root->GetTransform());
    Probe* a1 = MakeProbe("a1", a->GetTransform());
    Probe* b = MakeProbe("b", root->GetTransform());
    auto all = root->GetComponentsInChildren<Probe>();
    // Depth first: "a1" comes directly after its parent "a" and before "b", the sibling of "a".
    EXPECT_EQ(all, (std::vector<Probe*>{root, a, a1, b}));
    // Hides "a1" along with "a", although the flag of "a1" itself is untouched.
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{root, b}));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 4u);
    // The search covers the object it starts from, but that object is inactive through its parent,
    // so even its own probe is left out.
    EXPECT_EQ(a1->GetComponentsInChildren<Probe>(), std::vector<Probe*>{});
    GameObject* holder = GameObject::Create("holder");
    Probe* hidden = MakeProbe("hidden", holder->GetTransform());
    Probe* shown = MakeProbe("shown", holder->GetTransform());
    hidden->GetGameObject()->SetActive(false);
    // The search for a single component does not stop at the inactive first child but goes on to
    // the next active one.
    EXPECT_EQ(holder->GetComponentInChildren<Probe>(), shown);
    EXPECT_EQ(holder->GetComponentInChildren<Probe>(true), hidden);
    EXPECT_EQ(hidden->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), b->GetGameObject());
    // Unlike the searches downwards and by name, this one and the path lookup below still find
    // "a1" while it is inactive.
    EXPECT_EQ(a1->GetComponentInParent<Probe>(), a1);
    EXPECT_EQ(root->GetTransform()->Find("a/a1"), a1->GetTransform());
}

}  // namespace
}  // namespace EngineTests
