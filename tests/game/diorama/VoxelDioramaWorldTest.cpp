/*
 * Checks how a loaded diorama world hides its finished state, records the camera pose and swaps
 * object materials between coloured and uncoloured. Tests take the JSON from BaseScene, edit it
 * where needed, load it through the fixture and then address objects by name. Scene edits have to
 * come before Load, because the world already sets itself up there. Two kinds of remembered state
 * explain most expectations: the list of objects built at the first lookup, and the materials
 * noted when an object is first registered.
 */
#include <gtest/gtest.h>

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "tests/game/diorama/DioramaFixture.h"

namespace DioramaTests {
namespace {

using namespace SceneJson;
using Engine::Vector3;

class VoxelDioramaWorldTest : public DioramaTest {
protected:
    // The name must resolve to an object with a renderer, since the chain is dereferenced
    // directly. The result has one entry per material slot, so comparisons check the slot count
    // too.
    std::vector<std::shared_ptr<Engine::Material>> Materials(const std::string& name) {
        return world->ObjectInfo.GetDioramaObject(name, false)
            ->GetComponent<Engine::Renderer>()
            ->SharedMaterials();
    }
};

TEST_F(VoxelDioramaWorldTest, CreationHidesTheFinishedDioramaAndRecordsTheCameraStartPose) {
    auto json = BaseScene({Vector3(0, 0, 0)});
    // The new nodes become direct children of the root "World", which is why the references below
    // read "World/Fountain" and "World/Rainbow".
    auto& objects = json["objects"][0]["children"];
    objects.push_back(Node("Fountain"));
    objects.push_back(Node("Rainbow"));
    ObjectInfo(json)["CompleteStateActiveObjects"] = nlohmann::json::array({Ref("World/Fountain")});
    ObjectInfo(json)["CompleteEventActiveObjects"] =
        nlohmann::json::array({{{"Delay", 1.5}, {"activeObject", Ref("World/Rainbow")}}});
    ASSERT_TRUE(Load(json));
    // Nothing but Load has run so far: hiding both kinds of object belongs to creation and does
    // not wait for Initialize.
    EXPECT_FALSE(Find("World/Fountain")->ActiveSelf());
    EXPECT_FALSE(Find("World/Rainbow")->ActiveSelf());
    ASSERT_EQ(world->ObjectInfo.CompleteEventActiveObjects->size(), 1u);
    EXPECT_FLOAT_EQ((*world->ObjectInfo.CompleteEventActiveObjects)[0].Delay, 1.5f);
    EXPECT_EQ(world->ControlCameraPivot(), Find("World/Pivot"));
    EXPECT_FLOAT_EQ(world->InitialControlCameraPivotPitch(), 30.0f);
    EXPECT_FLOAT_EQ(world->InitialControlCameraPivotYaw(), 45.0f);
    EXPECT_FLOAT_EQ(world->InitialControlCameraZoom(), 10.0f);
    EXPECT_EQ(world->InitialControlCameraMovePos(), Vector3(0, 0, -30));
    // The foreground canvas is switched on once the world runs.
    EXPECT_TRUE(Find("World/CanvasFG")->ActiveSelf());
    // Loading and binding are separate steps; until Initialize supplies an id, DioramaId reads -1.
    EXPECT_FALSE(world->IsInitialized());
    EXPECT_EQ(world->DioramaId(), -1);
}

TEST_F(VoxelDioramaWorldTest, WithoutAPivotTheStartPoseStaysZeroAndTheErrorIsLogged) {
    auto json = BaseScene({Vector3(0, 0, 0)});
    WorldComponent(json).erase("controlCamera");
    ASSERT_TRUE(Load(json));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "controlCameraPivot == null"));
    EXPECT_FLOAT_EQ(world->InitialControlCameraZoom(), 0.0f);
    // The missing camera is logged but not fatal: looking up and recolouring objects still works.
    EXPECT_EQ(world->SetColoringCompleteState("Obj0", false, true), Find("World/Objects/Obj0"));
}

TEST_F(VoxelDioramaWorldTest, InitializeBindsOnceAndASecondCallOnlyWarns) {
    ASSERT_TRUE(Load(BaseScene({Vector3(0, 0, 0)})));
    world->Initialize(100034);
    // The second id differs from the first so that the check below can tell which call took
    // effect: the first binding stays.
    world->Initialize(100035);
    EXPECT_TRUE(world->IsInitialized());
    EXPECT_EQ(world->DioramaId(), 100034);
    // The expected text is Korean for "Initialize was called two or more times."
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Initialize가 두 번 이상 호출됨."));
}

TEST_F(VoxelDioramaWorldTest, LooksAreSetByNameRegisteringEachObjectTheFirstTime) {
    ASSERT_TRUE(Load(BaseScene({Vector3(0, 0, 0), Vector3(2, 0, 0)})));
    // Not registered yet, though it exists.
    EXPECT_EQ(world->GetColoringObject("Obj0"), nullptr);
    // Coloured on first sight: registered, its materials left alone.
    EXPECT_EQ(world->SetColoringCompleteState("Obj0", true, true), Find("World/Objects/Obj0"));
    EXPECT_EQ(world->GetColoringObject("Obj0"), Find("World/Objects/Obj0"));
    EXPECT_EQ(Materials("Obj0"), std::vector{colored});

    // With the third argument true an uncoloured object gets the shared instanced copy; with
    // false, further down, it gets the design-time material.
    world->SetColoringCompleteState("Obj0", false, true);
    auto shared = world->ObjectInfo.NotColoredMaterialInstanced();
    EXPECT_EQ(Materials("Obj0"), std::vector{shared});
    EXPECT_NE(shared, world->ObjectInfo.NotColoredMaterial);
    // Uncoloured with the design-time material itself.
    world->SetColoringCompleteState("Obj0", false, false);
    EXPECT_EQ(Materials("Obj0"), std::vector{world->ObjectInfo.NotColoredMaterial});
    // Coloured again: the materials it had when registered.
    world->SetColoringCompleteState("Obj0", true, true);
    EXPECT_EQ(Materials("Obj0"), std::vector{colored});

    // An unknown name is reported by a null return, not by an exception.
    EXPECT_EQ(world->SetColoringCompleteState("Nothing", false, true), nullptr);
}

TEST_F(VoxelDioramaWorldTest, EverySlotOfAnUncolouredObjectTakesTheNotColouredMaterial) {
    ASSERT_TRUE(Load(BaseScene({Vector3(0, 0, 0)})));
    auto* renderer = Find("World/Objects/Obj0")->GetComponent<Engine::Renderer>();
    // The slots are replaced before the first colouring call because registration remembers the
    // materials present at that moment; done later, the restore at the end would bring back the
    // old ones.
    renderer->SetSharedMaterials({colored, colored, colored});
    world->SetColoringCompleteState("Obj0", false, true);
    const auto shared = world->ObjectInfo.NotColoredMaterialInstanced();
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{shared, shared, shared}));
    world->SetColoringCompleteState("Obj0", true, true);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector{colored, colored, colored}));
}

TEST_F(VoxelDioramaWorldTest, TheSharedCopyIsResetToTheDesignValuesAtEveryUncolouredSet) {
    ASSERT_TRUE(Load(BaseScene({Vector3(0, 0, 0), Vector3(2, 0, 0)})));
    world->SetColoringCompleteState("Obj0", false, true);
    auto shared = world->ObjectInfo.NotColoredMaterialInstanced();
    // Moves the copy away from its design value of 0.2, as a running blend might, so that the
    // reset by the next uncoloured set becomes visible.
    shared->SetFloat("_AlbedoTextureBlendRate", 0.7f);
    // Both objects wear the same copy, so a change shows on both; the design-time material is untouched.
    world->SetColoringCompleteState("Obj1", false, true);
    EXPECT_EQ(Materials("Obj1"), std::vector{shared});
    EXPECT_FLOAT_EQ(shared->GetFloat("_AlbedoTextureBlendRate"), 0.2f);
    EXPECT_FLOAT_EQ(world->ObjectInfo.NotColoredMaterial->GetFloat("_AlbedoTextureBlendRate"), 0.2f);
}

TEST_F(VoxelDioramaWorldTest, ObjectsInactiveAtTheFirstLookupAreNeverFound) {
    auto json = BaseScene({Vector3(0, 0, 0), Vector3(2, 0, 0)});
    // Counted from zero, the root's child 1 is "Objects" and that node's child 1 is "Obj1", so
    // only this one object starts inactive.
    json["objects"][0]["children"][1]["children"][1]["active"] = false;
    ASSERT_TRUE(Load(json));
    // This call is the first lookup and builds the object list without Obj1. Activating the object
    // afterwards does not help, because the list is not built again.
    EXPECT_EQ(world->SetColoringCompleteState("Obj1", false, true), nullptr);
    Find("World/Objects/Obj1")->SetActive(true);
    EXPECT_EQ(world->SetColoringCompleteState("Obj1", false, true), nullptr);
    // The one remaining entry is Obj0, which was active when the list was built.
    ASSERT_EQ(world->ObjectInfo.CachedDioramaObjectTransforms().size(), 1u);
}

TEST_F(VoxelDioramaWorldTest, AnInactiveRootGivesAnEmptyListForGood) {
    auto json = BaseScene({Vector3(0, 0, 0)});
    // Here the parent "Objects" itself is inactive, so the first lookup finds nothing. The empty
    // list counts as built and is kept, even after the parent is switched on.
    json["objects"][0]["children"][1]["active"] = false;
    ASSERT_TRUE(Load(json));
    EXPECT_EQ(world->SetColoringCompleteState("Obj0", true, true), nullptr);
    Find("World/Objects")->SetActive(true);
    EXPECT_TRUE(world->ObjectInfo.CachedDioramaObjectTransforms().empty());
    EXPECT_EQ(world->SetColoringCompleteState("Obj0", true, true), nullptr);
}

TEST_F(VoxelDioramaWorldTest, BulkSettersFollowTheNameListsAndSkipMissingOnes) {
    // The second list of positions creates the structures, so this scene holds Obj0, Struct0 and
    // Struct1.
    ASSERT_TRUE(Load(BaseScene({Vector3(0, 0, 0)}, {Vector3(3, 0, 0), Vector3(5, 0, 0)})));
    world->SetColoringCompleteStateOnlyStructure(false);
    const auto shared = world->ObjectInfo.NotColoredMaterialInstanced();
    EXPECT_EQ(Materials("Struct0"), std::vector{shared});
    EXPECT_EQ(Materials("Struct1"), std::vector{shared});
    EXPECT_EQ(Materials("Obj0"), std::vector{colored});

    // The last argument decides whether structures are included: false here, true in the next
    // call, which brings Struct1 back to its coloured material.
    world->SetThemeObjectColoringStateAll(false, true, false);
    EXPECT_EQ(Materials("Obj0"), std::vector{shared});
    world->SetThemeObjectColoringStateAll(true, true, true);
    EXPECT_EQ(Materials("Obj0"), std::vector{colored});
    EXPECT_EQ(Materials("Struct1"), std::vector{colored});

    // The test-only setter covers objects and structures alike and uses the design-time material
    // instead of the shared copy.
    world->SetColoringCompleteStateAllForceForTest(false);
    EXPECT_EQ(Materials("Struct0"), std::vector{world->ObjectInfo.NotColoredMaterial});
    EXPECT_EQ(Materials("Obj0"), std::vector{world->ObjectInfo.NotColoredMaterial});

    // A world without structure list: the structure setter changes nothing.
    world->ObjectInfo.StructureObjectNames.reset();
    world->SetColoringCompleteStateAllForceForTest(true);
    EXPECT_EQ(Materials("Obj0"), std::vector{colored});
    EXPECT_EQ(Materials("Struct0"), std::vector{world->ObjectInfo.NotColoredMaterial});
    // An empty list must behave like an absent one: Struct0 keeps the uncoloured material it got
    // before the list was removed.
    world->ObjectInfo.StructureObjectNames.emplace();
    world->SetColoringCompleteStateOnlyStructure(true);
    EXPECT_EQ(Materials("Struct0"), std::vector{world->ObjectInfo.NotColoredMaterial});
}

TEST_F(VoxelDioramaWorldTest, WithoutAnEventSystemTheEventEntriesDoNothing) {
    auto json = BaseScene({Vector3(0, 0, 0)});
    WorldComponent(json).erase("EventSystem");
    ASSERT_TRUE(Load(json));
    // These three calls have no result to check; the test only needs them to return without an
    // event system.
    world->PlayDioramaCompleteStateOnlyEvent();
    world->InitializeDioramaCompleteStateOnlyEvent();
    world->EndDioramaCompleteEvent();
    bool ended = false;
    auto run = [](VoxelDioramaWorld* w, bool& done) -> Engine::Routine {
        // Awaiting the event must still complete when there is nothing to play, or callers waiting
        // on it would hang. The flag set afterwards proves that the coroutine got past this point.
        co_await w->PlayObjectColoringFirstCompleteEvent(nullptr);
        done = true;
    };
    world->StartCoroutine(run(world, ended));
    Tick(2);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace DioramaTests
