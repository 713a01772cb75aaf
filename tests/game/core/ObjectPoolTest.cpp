/*
 * Exercises object pooling from a bare ObjectQueue, through the QueueSystem that finds queues by
 * key, up to ObjectPool and its singleton container. The fixture writes three small JSON templates
 * into a temporary directory and makes it the resource root, so a path such as Prefabs/Pooled/Ball
 * resolves there. The tests prime, pop and release objects, then compare counts, object identity
 * and the error log. Pools and the engine loop hold static state, so the fixture resets them
 * around a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/utils/ObjectPool.h"
#include "game/core/utils/ObjectPoolContainer.h"
#include "game/core/utils/ObjectQueue.h"
#include "game/core/utils/QueueBehaviour.h"
#include "game/core/utils/QueueSystem.h"
#include "platform/base/Files.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

/// A pooled object type of its own, for the typed pool calls.
class Spark : public QueueBehaviour {};

// Naming itself as the base's template argument gives this class the static Instance() and
// ResetForTests() that the tests call.
class Pools : public ObjectPoolContainer<Pools> {};

}  // namespace

// Spark.json names its component by the string "Spark", so the type has to be registered before
// that template can be instantiated.
REGISTER_COMPONENT(Spark)

namespace {

class ObjectPoolTest : public TestSupport::EngineTest {
protected:
    // The templates differ in what the tests need: Ball carries a QueueBehaviour, Plain carries no
    // component so the queue has to add one, and Spark carries the derived type.
    ObjectPoolTest() {
        Pools::ResetForTests();
        Base::Files::WriteAtomic(resources / "Prefabs/Pooled/Ball.json",
                                 R"({"name": "Ball", "components": [{"type": "QueueBehaviour"}]})");
        Base::Files::WriteAtomic(resources / "Prefabs/Pooled/Plain.json", R"({"name": "Plain"})");
        Base::Files::WriteAtomic(resources / "Prefabs/Pooled/Spark.json",
                                 R"({"name": "Spark", "components": [{"type": "Spark"}]})");
        Engine::Resources::SetRoot(resources.Path());
    }
    // Pools is reset after the loop, so that anything the teardown of its object leaves in static
    // state is cleared as well.
    ~ObjectPoolTest() override {
        Engine::Loop::Reset();
        Pools::ResetForTests();
    }

    static std::shared_ptr<const Engine::Template> Load(std::string_view path) {
        auto loaded = Engine::Resources::Load(path);
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported with its path and the null goes on to the caller.
        EXPECT_TRUE(loaded) << path;
        return loaded;
    }

    /// A queue as the pool makes them: shared, so its objects know it.
    static std::shared_ptr<ObjectQueue> MakeQueue(std::string_view path, int limit) {
        // An empty path makes a queue without a template, for tests that push their own objects or
        // want creation to fail.
        return std::make_shared<ObjectQueue>(path.empty() ? nullptr : Load(path), limit, false);
    }

    /// An object made in code that can sit in a queue.
    static Engine::GameObject* Pooled(std::string name) {
        Engine::GameObject* object = Engine::GameObject::Create(std::move(name));
        // The queue logs an error when it hands out an object without this component, which would
        // upset the tests that expect an empty error log.
        object->AddComponent<QueueBehaviour>();
        return object;
    }

    // As a member it is destroyed after the destructor's body has run, so the resets happen while
    // the directory still exists.
    TestSupport::TempDir resources;
};

TEST_F(ObjectPoolTest, IdleObjectsComeOutFirstInFirstOut) {
    auto queue = MakeQueue("", 0);
    Engine::GameObject* a = Pooled("a");
    Engine::GameObject* b = Pooled("b");
    Engine::GameObject* c = Pooled("c");
    for (Engine::GameObject* o : {a, b, c})
        queue->Push(o);
    EXPECT_EQ(queue->QueuedCount(), 3);
    EXPECT_EQ(queue->Pop(true), a);
    EXPECT_EQ(queue->Pop(true), b);
    EXPECT_EQ(queue->Pop(true), c);
    EXPECT_EQ(queue->Pop(true), nullptr);  // limit 0: nothing is made
    EXPECT_EQ(queue->QueuedCount(), 0);
    // Objects that came in through Push do not count as created.
    EXPECT_EQ(queue->CreatedObjectCount(), 0);
    // Running dry at the limit is an ordinary answer, not an error.
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(ObjectPoolTest, TheCreationLimitBoundsWhatIsMadeButNotWhatIsIdle) {
    struct Case {
        const char* name;
        int limit;
        int primed;
        const char* steps;  // 'p' pops, 'r' releases the earliest object held
        int handedOut;
        int distinct;
        int created;
    };
    // Traced for "pprp" with a limit of 2: two pops make two objects, the release puts the first
    // one back, and the last pop hands it out again. That gives 3 handouts, 2 distinct objects and
    // 2 created.
    const Case cases[] = {
        {"made on demand up to the limit", 2, 0, "ppp", 2, 2, 2},
        {"primed up to the limit", 2, 2, "ppp", 2, 2, 2},
        {"priming passes the limit", 0, 1, "pp", 1, 1, 1},
        {"at the limit an idle object is still handed out", 2, 0, "pprp", 3, 2, 2},
        {"a limit of 1 hands the same object round", 1, 0, "prpp", 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto queue = MakeQueue("Prefabs/Pooled/Ball", c.limit);
        // Prime does not check the limit, which is how the case with limit 0 gets one object: its
        // first pop returns that object and its second gets null.
        queue->Prime(c.primed);
        EXPECT_EQ(queue->QueuedCount(), c.primed);
        std::vector<Engine::GameObject*> held;
        std::set<Engine::GameObject*> seen;
        int handedOut = 0;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'r') {
                // An 'r' step needs a successful pop before it, because front() on an empty vector
                // is undefined.
                held.front()->GetComponent<QueueBehaviour>()->Release();
                held.erase(held.begin());
            } else if (Engine::GameObject* o = queue->Pop(true)) {
                // A released object was switched off, so this also shows that Pop(true) switches a
                // reused one on again.
                EXPECT_TRUE(o->ActiveSelf());
                held.push_back(o);
                seen.insert(o);
                ++handedOut;
            }
        }
        EXPECT_EQ(handedOut, c.handedOut);
        EXPECT_EQ(static_cast<int>(seen.size()), c.distinct);
        EXPECT_EQ(queue->CreatedObjectCount(), c.created);
        EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
    }
}

TEST_F(ObjectPoolTest, MadeObjectsWaitInactiveBoundToTheirQueueAndReleaseBackIntoIt) {
    auto queue = MakeQueue("Prefabs/Pooled/Plain", 5);
    queue->Prime(1);
    Engine::GameObject* made = queue->Pop(true);
    ASSERT_NE(made, nullptr);
    QueueBehaviour* behaviour = made->GetComponent<QueueBehaviour>();
    ASSERT_NE(behaviour, nullptr);  // added to a template without one
    // The behaviour refers to its queue weakly, so objects that are handed out do not keep the
    // queue alive.
    EXPECT_EQ(behaviour->GameQueue().lock(), queue);
    EXPECT_TRUE(made->ActiveSelf());

    behaviour->Release();
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(queue->QueuedCount(), 1);
    EXPECT_EQ(queue->Pop(true), made);

    // An object that outlives its queue releases into nothing.
    queue.reset();
    // The local pointer was the queue's last owner, so the weak reference has expired and the
    // object stays active instead of being switched off.
    behaviour->Release();
    EXPECT_TRUE(made->ActiveSelf());
}

TEST_F(ObjectPoolTest, ATemplateThatGivesNothingMakesAnEmptyQueueThatSaysSo) {
    // With a limit of 3 and no template, Pop does try to make an object, unlike the queues with
    // limit 0.
    auto queue = MakeQueue("", 3);
    EXPECT_EQ(queue->Pop(true), nullptr);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "pooling object was null. plz check return code."));
    // The failed attempt is counted too, so this number can be higher than the number of objects
    // that exist.
    EXPECT_EQ(queue->CreatedObjectCount(), 1);

    // An idle object without a queue behaviour is handed out with the pool's complaint.
    log.Clear();
    Engine::GameObject* bare = Engine::GameObject::Create("bare");
    queue->Push(bare);
    EXPECT_EQ(queue->Pop(true), bare);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "object pool was happend unexpected errr."));
}

TEST_F(ObjectPoolTest, DestroyingAQueueDestroysOnlyItsIdleObjects) {
    auto queue = MakeQueue("Prefabs/Pooled/Ball", 4);
    queue->Prime(3);
    // Held as a Ref so that the check after the tick tells whether the object is still alive.
    Engine::Ref<Engine::GameObject> out = queue->Pop(true);
    queue->Destroy();
    // Destruction takes effect as the frame runs, so the objects can only be counted after a tick.
    Tick();
    EXPECT_TRUE(out);
    // Idle objects are inactive, so the search has to include inactive ones to prove that they are
    // gone.
    EXPECT_EQ(Engine::FindObjectsOfType<QueueBehaviour>(true).size(), 1u);
    EXPECT_EQ(queue->QueuedCount(), 2);  // the counts are left as they were
    EXPECT_EQ(queue->CreatedObjectCount(), 3);
}

TEST_F(ObjectPoolTest, ALongIdleListIsDestroyedAndFreedWithoutDeepRecursion) {
    auto queue = MakeQueue("", 0);
    // Half a million nodes would overflow the stack if freeing one node freed the next in a nested
    // call. Null entries keep the list cheap, as no game objects are needed.
    for (int i = 0; i < 500000; ++i)
        queue->Push(nullptr);
    queue->Destroy();
    EXPECT_EQ(queue->Pop(true), nullptr);

    // The list is filled again because Destroy() and the queue's destructor are two separate ways
    // of freeing it.
    for (int i = 0; i < 500000; ++i)
        queue->Push(nullptr);
    queue.reset();  // the list is freed with the queue
}

TEST_F(ObjectPoolTest, AQueueSystemMakesItsListedQueuesWhenItStarts) {
    Base::Files::WriteAtomic(resources / "Prefabs/Pools.json", R"({"name": "Pools", "components": [
        {"type": "QueueSystem", "isSinglton": true, "queueLinks": [
            {"templateType": "Ball", "template": {"asset": "Prefabs/Pooled/Ball"}, "spawnLimit": 3, "primerAmount": 2},
            {"templateType": "Plain", "template": {"asset": "Prefabs/Pooled/Plain"}, "spawnLimit": 1, "primerAmount": 0},
            {"templateType": "Ball", "template": {"asset": "Prefabs/Pooled/Plain"}, "spawnLimit": 9, "primerAmount": 9},
            {"templateType": "Late", "template": {"asset": "Prefabs/Pooled/Plain"}, "spawnLimit": 1, "primerAmount": 1}
        ]}]})");
    // The third entry repeats the key "Ball" on purpose, and entries are handled in order: Ball
    // and Plain get made, the repeat logs an error, and Late is never reached.
    QueueSystem* system = Engine::Instantiate(Load("Prefabs/Pools"))->GetComponent<QueueSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->IsQueue("Ball"));  // made when it starts
    Tick();

    EXPECT_TRUE(system->IsQueue("Ball"));
    EXPECT_TRUE(system->IsQueue("Plain"));
    EXPECT_FALSE(system->IsQueue("Late"));  // the duplicate key stopped the list
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "A pool queue with the key 'Ball' exists already"));
    // Two is the first entry's primer amount, so the duplicate's 9 neither replaced the queue nor
    // added to it.
    EXPECT_EQ(system->QueuedCount("Ball"), 2);
    EXPECT_EQ(system->CreatedObjectCount("Ball"), 2);
    // The template sets isSinglton, which puts the primed objects in the persistent scene.
    for (QueueBehaviour* pooled : Engine::FindObjectsOfType<QueueBehaviour>(true))
        EXPECT_EQ(pooled->GetGameObject()->GetScene()->Name(), "DontDestroyOnLoad");

    // Unknown keys answer zero or null and do not throw.
    EXPECT_EQ(system->QueuedCount("Nothing"), 0);
    EXPECT_EQ(system->CreatedObjectCount("Nothing"), 0);
    EXPECT_EQ(system->Pop("Nothing", true), nullptr);

    // A queue added in code keeps its objects in the scene whatever the system's flag says.
    system->AddGameQueue({"Extra", Load("Prefabs/Pooled/Ball"), 2, 1});
    Engine::GameObject* extra = system->Pop("Extra", true);
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra->GetScene()->Name(), "DontDestroyOnLoad");
    // A duplicate key given in code throws, while the same mistake in the start-up list ends up in
    // the log.
    EXPECT_THROW(system->AddGameQueue({"Extra", nullptr, 1, 0}), std::invalid_argument);

    system->Reset();
    Tick();
    EXPECT_FALSE(system->IsQueue("Ball"));
    // Ball's two idle objects went with their queue, while the Extra object was out at the time
    // and survives.
    EXPECT_EQ(Engine::FindObjectsOfType<QueueBehaviour>(true).size(), 1u);  // only the one handed out
}

TEST_F(ObjectPoolTest, AnObjectPoolKeysPoolsByTypeAndHandsOutActiveObjects) {
    Engine::GameObject* host = Engine::GameObject::Create("Host");
    ObjectPool* pool = host->AddComponent<ObjectPool>();
    // Adding the pool brings a QueueSystem onto the same object, and destroying the pool further
    // down removes it again.
    ASSERT_NE(host->GetComponent<QueueSystem>(), nullptr);

    // The primed amount comes first and the creation limit second: 2 objects idle now, 4 at most
    // on demand.
    pool->CreatePool("Prefabs/Pooled/Ball", "Ball", 2, 4);
    pool->CreatePool("Prefabs/Pooled/Plain", "Ball", 3, 9);  // taken: nothing happens
    EXPECT_EQ(host->GetComponent<QueueSystem>()->QueuedCount("Ball"), 2);
    // The typed call uses the type's name as the key, so this pool can also be found as "Spark".
    pool->CreatePool<Spark>("Prefabs/Pooled/Spark", 0, 1);
    EXPECT_TRUE(pool->IsPool("Spark"));

    Engine::GameObject* ball = pool->GetObject("Ball", true);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "Ball(Clone)");
    EXPECT_TRUE(ball->ActiveInHierarchy());
    Spark* spark = pool->GetObject<Spark>(true);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(pool->GetObject<Spark>(true), nullptr);  // limit 1
    pool->ReleaseObject(spark);
    EXPECT_FALSE(spark->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->GetObject<Spark>(true), spark);

    pool->ReleaseObject(ball->GetTransform());  // any component of a pooled object
    EXPECT_EQ(host->GetComponent<QueueSystem>()->QueuedCount("Ball"), 2);
    pool->ReleaseObject(nullptr);

    // A missing template still claims its key, and the failure shows only when an object is asked
    // for.
    pool->CreatePool("Prefabs/Pooled/Missing", "Missing", 0, 1);
    EXPECT_TRUE(pool->IsPool("Missing"));
    EXPECT_EQ(pool->GetObject("Missing", true), nullptr);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "pooling object was null. plz check return code."));
    EXPECT_EQ(pool->GetObject("Nothing", true), nullptr);

    Engine::Object::Destroy(pool);
    Tick();
    EXPECT_EQ(host->GetComponent<QueueSystem>(), nullptr);
}

TEST_F(ObjectPoolTest, APoolContainerIsASingletonOverItsPool) {
    Engine::Ref<Pools> pools = Pools::Instance();
    ASSERT_TRUE(pools);
    EXPECT_NE(pools->GetComponent<ObjectPool>(), nullptr);

    pools->CreatePool(nullptr, "Sparks", 1, 2);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Error : Sparks"));
    log.Clear();
    // A null template is passed over silently here, whereas CreatePool logs an error for it.
    pools->OnCompletedLoad(nullptr, "Sparks", 1, 2);
    EXPECT_FALSE(log.Contains("Sparks"));
    pools->OnCompletedLoad(Load("Prefabs/Pooled/Spark"), "Sparks", 1, 2);
    // The name is taken, so this logs an error and the Spark pool stays, as the Spark component
    // fetched from the second object later confirms.
    pools->CreatePool(Load("Prefabs/Pooled/Ball"), "Sparks", 1, 2);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Error : Sparks"));

    Engine::GameObject* first = pools->GetObject("Sparks");
    Engine::GameObject* second = pools->GetObject("Sparks");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // One object was primed and one made on demand, which reaches the limit of 2.
    EXPECT_EQ(pools->GetObject("Sparks"), nullptr);
    pools->ReleaseObject(first);
    EXPECT_EQ(pools->GetObject("Sparks"), first);
    pools->ReleaseObject(second->GetComponent<Spark>());
    EXPECT_EQ(pools->GetObject("Sparks"), second);

    // GetObject<Spark>() looks for the type's own name, so the pool called "Sparks" would not
    // serve it.
    pools->CreatePool(Load("Prefabs/Pooled/Spark"), "Spark", 0, 1);
    EXPECT_NE(pools->GetObject<Spark>(), nullptr);
}

}  // namespace
