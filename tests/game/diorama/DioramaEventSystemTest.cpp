#include <gtest/gtest.h>

#include "game/diorama/DioramaColoringObjectMetaData.h"
#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/DioramaEventSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/game/diorama/DioramaFixture.h"
#include "tests/game/diorama/ProbeSequence.h"

namespace DioramaTests {
namespace {

using namespace SceneJson;
using Engine::Vector3;
using Strings = std::vector<std::string>;

constexpr float Dt = 0.125f;  // exact in binary, so timed waits end on whole frames

nlohmann::json Probe(const std::string& name) {
    return Node(name, nlohmann::json::array({Component("ProbeSequence")}));
}

std::vector<Vector3> Row(int count) {
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(static_cast<float>(i) * 2.0f, 0.0f, 0.0f);
    return out;
}

/// Runs a routine to its end on a host of its own and records the game time it ended at.
Engine::Routine Timed(Engine::Routine inner, double& endedAt) {
    co_await std::move(inner);
    endedAt = Engine::Time::GetTimeAsDouble();
}

class DioramaEventSystemTest : public DioramaTest {
protected:
    DioramaEventSystemTest() { ProbeSequence::Journal().clear(); }

    Engine::Component* Host() {
        if (!host_)
            host_ = Engine::GameObject::Create("Host")->AddComponent<ProbeSequence>();
        return host_;
    }

private:
    Engine::Component* host_ = nullptr;
};

TEST_F(DioramaEventSystemTest, StepsPlayOneAfterAnotherEachForItsDuration) {
    auto json = BaseScene(Row(30));
    AddList(json, "CompleteEventSteps",
            {Step("Reveal", {{"AutoDuration", true}, {"TargetColoringObjectNames", true}}, {Probe("A")}),
             Step("Message", {{"Duration", 2}}, {Probe("B"), Probe("C")})});
    ASSERT_TRUE(Load(json));
    double endedAt = -1.0;
    const double start = Engine::Time::GetTimeAsDouble();
    Host()->StartCoroutine(Timed(world->PlayDioramaCompleteEvent(), endedAt));
    // Every step is initialised first, then the first step's sequences start in the same call.
    EXPECT_EQ(ProbeSequence::Calls(""), (Strings{"A Initialize", "B Initialize", "C Initialize", "A Play"}));
    Tick(60, Dt);
    ASSERT_GE(endedAt, 0.0);
    const double second = ProbeSequence::TimeOf("B", "Play");
    EXPECT_EQ(ProbeSequence::TimeOf("C", "Play"), second);  // one step's sequences start together
    // 0.15 x 30 = 4.5 s, then 2 s. A routine that waited on another goes on in the frame after it ended:
    // the list after each step, and each of the event's nested levels (list, event, world, this host).
    EXPECT_NEAR(second - start, 4.5 + Dt, 1e-6);
    EXPECT_NEAR(endedAt - start, 6.5 + 5 * Dt, 1e-6);
}

TEST_F(DioramaEventSystemTest, AutomaticDurationsCountTheNamedObjects) {
    struct Case {
        int coloring;
        int structures;
        bool coloringFlag;
        bool structureFlag;
        bool completeBGImmediately;
        float expected;
    };
    const Case cases[] = {
        {8, 0, true, false, true, 3.0f},    // 1.2 s is below the minimum
        {30, 0, true, false, true, 4.5f},   // 0.15 x 30
        {30, 0, false, false, true, 3.0f},  // neither flag: the minimum
        {10, 20, true, true, true, 3.0f},   // structures completed at once are not counted
        {10, 20, true, true, false, 4.5f},  // counted otherwise
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(BaseScene(Row(c.coloring), Row(c.structures))));
        world->CompleteBGObjectImmediately = c.completeBGImmediately;
        auto* step = Engine::GameObject::Create("Step")->AddComponent<DioramaEventStep>();
        step->AutoDuration = true;
        step->TargetColoringObjectNames = c.coloringFlag;
        step->TargetStructureObjectNames = c.structureFlag;
        step->InitializeAutoDuration(world);
        EXPECT_FLOAT_EQ(step->StepDuration(), c.expected) << c.coloring << " + " << c.structures;
        Engine::SceneManager::UnloadSceneAsync(scene);
        Tick(2);
    }
}

TEST_F(DioramaEventSystemTest, StepDurationFallsBackToTheFixedDurationAndKeepsIt) {
    auto* step = Engine::GameObject::Create("Step")->AddComponent<DioramaEventStep>();
    step->Duration = 1.25f;
    EXPECT_FLOAT_EQ(step->StepDuration(), 1.25f);
    step->Duration = 9.0f;
    EXPECT_FLOAT_EQ(step->StepDuration(), 1.25f);
}

TEST_F(DioramaEventSystemTest, AnEventWithoutAListEndsAtOnceAndAZeroStepDoesNotWait) {
    auto json = BaseScene(Row(1));
    AddList(
        json, "CameraResetEventSteps",
        {Step("First", {{"Duration", 0}}, {Probe("A")}), Step("Second", {{"Duration", 0}}, {Probe("B")})});
    ASSERT_TRUE(Load(json));
    Engine::Coroutine none = Host()->StartCoroutine(world->EventSystem->PlayDioramaCompleteEvent(world));
    EXPECT_FALSE(none.IsRunning());

    const std::int64_t frame = Engine::Time::GetFrameCount();
    std::int64_t secondFrame = -1;
    Host()->StartCoroutine(world->EventSystem->PlayCameraResetEvent(world));
    for (int i = 0; i < 3 && secondFrame < 0; ++i) {
        Tick(1, Dt);
        if (ProbeSequence::TimeOf("B", "Play") >= 0.0)
            secondFrame = Engine::Time::GetFrameCount();
    }
    // No time is waited: the next step follows in the frame after the first ended.
    EXPECT_EQ(secondFrame, frame + 1);
}

TEST_F(DioramaEventSystemTest, OnlyASequencesOwnActiveFlagDecidesWhetherItTakesPart) {
    auto json = BaseScene(Row(1));
    nlohmann::json off = Probe("Off");
    off["active"] = false;
    nlohmann::json underInactive = Probe("UnderInactive");
    AddList(json, "CompleteEventSteps", {Step("Only", {{"Duration", 0}}, {off, Probe("On")})});
    // A sequence whose own flag is on, under a parent switched off, is referenced from the step too.
    auto& step = EventNodes(json)[0]["children"][0];
    nlohmann::json parent = Node("Parent", nlohmann::json::array(), nlohmann::json::array({underInactive}));
    parent["active"] = false;
    step["children"].push_back(parent);
    step["components"][0]["eventSequences"] = nlohmann::json::array(
        {Ref("World/Events/CompleteEventSteps/Only/Off", "ProbeSequence"),
         Ref("World/Events/CompleteEventSteps/Only/On", "ProbeSequence"), nullptr,
         Ref("World/Events/CompleteEventSteps/Only/Parent/UnderInactive", "ProbeSequence")});
    ASSERT_TRUE(Load(json));
    Host()->StartCoroutine(world->PlayDioramaCompleteEvent());
    world->EndDioramaCompleteEvent();
    EXPECT_EQ(ProbeSequence::Calls(""), (Strings{"On Initialize", "UnderInactive Initialize", "On Play",
                                                 "UnderInactive Play", "On Ended", "UnderInactive Ended"}));
    EXPECT_TRUE(ProbeSequence::Calls("Stop").empty());
}

TEST_F(DioramaEventSystemTest, TheObjectCompleteEventGivesItsSequencesTheConfirmedObject) {
    auto json = BaseScene(Row(2));
    AddList(json, "coloringObjectCompleteEventSteps", {Step("Only", {{"Duration", 0.5}}, {Probe("A")})});
    AddList(json, "CompleteStateOnlyEventSteps", {Step("Only", {{"Duration", 0}}, {Probe("S")})});
    ASSERT_TRUE(Load(json));
    bool done = false;
    Host()->StartCoroutine(
        [](VoxelDioramaWorld* w, Engine::GameObject* target, bool& flag) -> Engine::Routine {
            co_await w->EventSystem->PlayColoringObjectCompleteEvent(w, target);
            flag = true;
        }(world, Find("World/Objects/Obj1"), done));
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play on Obj1"}));
    Tick(10, Dt);
    EXPECT_TRUE(done);

    // The completed-state list is only initialised, or played without a target.
    world->InitializeDioramaCompleteStateOnlyEvent();
    EXPECT_EQ(ProbeSequence::Calls("Initialize").back(), "S Initialize");
    EXPECT_EQ(ProbeSequence::Calls("Play").size(), 1u);
    world->PlayDioramaCompleteStateOnlyEvent();
    EXPECT_EQ(ProbeSequence::Calls("Play").back(), "S Play");
}

TEST_F(DioramaEventSystemTest, FrontAxisGivesTheAngleAndTheForwardDirection) {
    using Axis = DioramaColoringObjectMetaData::ColoringObjectFrontAxis;
    struct Case {
        int axis;
        float angle;
        Vector3 forward;
    };
    const Case cases[] = {{0, -90.0f, Vector3(1, 0, 0)},
                          {1, 180.0f, Vector3(0, 0, 1)},
                          {2, 90.0f, Vector3(-1, 0, 0)},
                          {3, 0.0f, Vector3(0, 0, -1)},
                          {7, 0.0f, Vector3(0, 0, 1)}};
    auto* meta = Engine::GameObject::Create("Object")->AddComponent<DioramaColoringObjectMetaData>();
    EXPECT_EQ(meta->frontAxis, Axis::Z_NEGATIVE);
    for (const Case& c : cases) {
        meta->frontAxis = static_cast<Axis>(c.axis);
        EXPECT_FLOAT_EQ(meta->GetFrontAxisAngle(), c.angle) << c.axis;
        EXPECT_EQ(meta->GetForwadDirection(), c.forward) << c.axis;
    }
}

// The player leaves the diorama during its completion event: the event's routine runs on the game client,
// whatever the views do, and must start nothing of the unloaded world.
TEST_F(DioramaEventSystemTest, AnEventWhoseWorldIsUnloadedStartsNoFurtherStep) {
    auto json = BaseScene(Row(2));
    AddList(
        json, "CompleteEventSteps",
        {Step("First", {{"Duration", 1}}, {Probe("A")}), Step("Second", {{"Duration", 1}}, {Probe("B")})});
    ASSERT_TRUE(Load(json));
    double endedAt = -1.0;
    Engine::Coroutine event = Host()->StartCoroutine(Timed(world->PlayDioramaCompleteEvent(), endedAt));
    Tick(2, Dt);
    ASSERT_TRUE(Engine::SceneManager::UnloadSceneAsync(scene));
    Tick(20, Dt);
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play"}));
    EXPECT_FALSE(event.IsRunning());

    // With the world as its guard, the whole chain is cancelled at its next resume.
    ProbeSequence::Journal().clear();
    ASSERT_TRUE(Load(json));
    bool after = false;
    Engine::Coroutine guarded = Host()->StartCoroutine(
        [](VoxelDioramaWorld* w, bool& flag) -> Engine::Routine {
            co_await w->PlayDioramaCompleteEvent();
            flag = true;
        }(world, after),
        world);
    Engine::Object::Destroy(world->GetGameObject());
    Tick(20, Dt);
    EXPECT_FALSE(guarded.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play"}));
}

// An object's completion event runs on the game client too: leaving the diorama during it leaves its
// later steps unplayed, and the routine that waits on it goes on without touching the unloaded world.
TEST_F(DioramaEventSystemTest, AnObjectsEventWhoseWorldIsUnloadedEndsWithoutItsLaterSteps) {
    auto json = BaseScene(Row(2));
    AddList(json, "coloringObjectCompleteEventSteps",
            {Step("Focus", {{"Duration", 1}}, {Probe("A")}), Step("Bloom", {{"Duration", 1}}, {Probe("B")})});
    ASSERT_TRUE(Load(json));
    double endedAt = -1.0;
    Engine::Coroutine event = Host()->StartCoroutine(
        Timed(world->PlayObjectColoringFirstCompleteEvent(Find("World/Objects/Obj1")), endedAt));
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play on Obj1"}));
    Tick(2, Dt);
    ASSERT_TRUE(Engine::SceneManager::UnloadSceneAsync(scene));
    Tick(20, Dt);
    EXPECT_EQ(ProbeSequence::Calls("Play").size(), 1u);
    EXPECT_FALSE(event.IsRunning());
    EXPECT_GE(endedAt, 0.0);
}

// Confirming the completion view while the event still plays ends it: the steps not started yet never
// start, so nothing they would show is left over the main view.
TEST_F(DioramaEventSystemTest, EndingAnEventCancelsTheStepsNotYetStartedBeforeTheSequencesHearIt) {
    auto json = BaseScene(Row(2));
    AddList(
        json, "CompleteEventSteps",
        {Step("First", {{"Duration", 1}}, {Probe("A")}), Step("Second", {{"Duration", 1}}, {Probe("B")})});
    ASSERT_TRUE(Load(json));
    double endedAt = -1.0;
    Host()->StartCoroutine(Timed(world->PlayDioramaCompleteEvent(), endedAt));
    Tick(2, Dt);
    world->EndDioramaCompleteEvent();
    Tick(20, Dt);
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play"}));
    EXPECT_EQ(ProbeSequence::Calls("Ended"), (Strings{"A Ended", "B Ended"}));
    EXPECT_GE(endedAt, 0.0);

    // The next completion plays whole again.
    ProbeSequence::Journal().clear();
    endedAt = -1.0;
    Host()->StartCoroutine(Timed(world->PlayDioramaCompleteEvent(), endedAt));
    Tick(20, Dt);
    EXPECT_EQ(ProbeSequence::Calls("Play"), (Strings{"A Play", "B Play"}));
}

}  // namespace
}  // namespace DioramaTests
