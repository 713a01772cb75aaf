/*
 * Runs the sample dioramas through loading, colouring and their events, once for each id in the
 * value list at the end. The fixture fills the global tables from the content JSON and then has
 * the client's data service build its diorama data from them, so the tables must be complete
 * before that last call. One test compares the freshly initialised scene with the tables; the
 * other plays each object's event and then the completion event by ticking frames. Both also fail
 * on a log line of warning level or above.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/BrimlowGameClient.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/Table.h"
#include "game/diorama/DioramaEventSystem.h"
#include "game/diorama/DioramaHealingMsgView.h"
#include "game/diorama/DioramaSceneValidator.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/base/Files.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/game/GameTest.h"
#include "tests/game/diorama/DioramaContent.h"
#include "tests/support/TempDir.h"

namespace DioramaTests {
namespace {

nlohmann::json ReadTable(const std::string& name) {
    std::string error;
    auto bytes =
        Base::Files::ReadAll(TestSupport::SourceDir() / "content" / "tables" / (name + ".json"), &error);
    EXPECT_TRUE(bytes) << error;
    // A file that can't be read records a test failure and yields an empty array, so the
    // constructor's loops run zero times instead of dereferencing a missing buffer.
    return bytes ? nlohmann::json::parse(bytes->begin(), bytes->end()) : nlohmann::json::array();
}

/// The sample tables' dioramas and colouring objects as the game reads them, the game client with its
/// services, and the shipped resources as the build lays them out.
class SampleDioramasTest : public GameTests::GameTest, public ::testing::WithParamInterface<int> {
protected:
    SampleDioramasTest() {
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        Engine::SceneManager::CreateScene("Main");
        for (const auto& row : ReadTable("ColoringObjectTable")) {
            auto object = std::make_shared<ColoringObjectTable>();
            object->Id = row["Id"];
            object->DioramaId = row["DioramaId"];
            object->ObjectTemplateFilePath = row["ObjectTemplateFilePath"];
            Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, object->Id, object);
            // Names are gathered in row order because the scene's ColoringObjectNames is later
            // compared with them element by element. A path such as "Objects/Tree.json"
            // contributes "Tree".
            objectNames[object->DioramaId].push_back(
                std::filesystem::path(object->ObjectTemplateFilePath).stem().string());
        }
        for (const auto& row : ReadTable("DioramaTable")) {
            auto diorama = std::make_shared<DioramaTable>();
            diorama->Id = row["Id"];
            diorama->ThemeId = row["ThemeId"];
            diorama->IsAvailable = row["IsAvailable"];
            diorama->HealingMsgStringId = row["HealingMsgStringId"];
            diorama->SceneFilePath = row["SceneFilePath"];
            Table::Add<DioramaTable>(Table::DioramaTable, diorama->Id, diorama);
        }
        client = Content::Game::BrimlowGameClient::Instance();
        client->Initialize();
        client->GameDataService()->AddDioramaGameDatasFromTable(Table::DioramaTable);
    }

    // True only if the object exists, has a renderer and none of its slots is still uncoloured, so
    // a misspelt name fails an expectation instead of passing it.
    bool Coloured(VoxelDioramaWorld& world, const std::string& name) {
        Engine::GameObject* object = world.ObjectInfo.GetDioramaObject(name, false);
        auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
        if (!renderer)
            return false;
        for (const auto& material : renderer->SharedMaterials()) {
            // The pointer comparison finds the design-time material itself; the shader name also
            // finds a separate copy that uses the same shader.
            if (material == world.ObjectInfo.NotColoredMaterial || material->Shader() == "DioramaNotColored")
                return false;
        }
        return true;
    }

    Engine::Ref<Content::Game::BrimlowGameClient> client;
    std::map<int, std::vector<std::string>> objectNames;
};

TEST_P(SampleDioramasTest, TheSceneLoadsFromItsFolderAndHoldsWhatTheTablesName) {
    const int id = GetParam();
    DioramaSceneValidator::SetEnabled(true);
    VoxelDioramaWorld* world = LoadSampleDiorama(id, [this] { Tick(); });
    ASSERT_TRUE(world);
    // The table names its scene's path as the bundle holds it.
    EXPECT_EQ(Table::DioramaTable.Find(id)->get()->SceneFilePath, DioramaContentSource(id).ScenePath());
    world->Initialize(id);
    // Checked after Initialize, so that complaints from both loading and binding are caught, with
    // the logged text in the failure message.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, Base::LogLevel::Warning) << line.text;
    EXPECT_EQ(DioramaSceneValidator::Validate(*world, id), std::vector<std::string>{});
    ASSERT_TRUE(world->ObjectInfo.ColoringObjectNames);
    EXPECT_EQ(*world->ObjectInfo.ColoringObjectNames, objectNames[id]);
    EXPECT_TRUE(world->ControlCamera());
    EXPECT_TRUE(world->EventSystem->CompleteEventSteps);
    EXPECT_TRUE(world->EventSystem->coloringObjectCompleteEventSteps);
    EXPECT_TRUE(world->EventSystem->CompleteStateOnlyEventSteps);
    EXPECT_GT(world->InitialControlCameraZoom(), 0.0f);
}

// What a player goes through: every object confirmed and its event played, then the diorama's completion
// event to its end.
TEST_P(SampleDioramasTest, EveryObjectsEventAndTheCompletionEventPlayToTheirEnd) {
    const int id = GetParam();
    VoxelDioramaWorld* world = LoadSampleDiorama(id, [this] { Tick(); });
    ASSERT_TRUE(world);
    world->Initialize(id);
    // Starts from a wholly uncoloured diorama: the second argument picks the shared instanced
    // material, the third includes the structures.
    world->SetThemeObjectColoringStateAll(false, true, true);
    world->InitializeDioramaCompleteStateOnlyEvent();
    for (const std::string& name : *world->ObjectInfo.ColoringObjectNames) {
        Engine::GameObject* object = world->ObjectInfo.GetDioramaObject(name, false);
        bool done = false;
        // The lambda captures nothing and takes its state as parameters, because the lambda object
        // dies at the end of this statement while the coroutine runs on over many frames; captures
        // would dangle.
        client->StartCoroutine(
            [](VoxelDioramaWorld* w, Engine::GameObject* target, bool& flag) -> Engine::Routine {
                co_await w->EventSystem->PlayColoringObjectCompleteEvent(w, target);
                w->SetColoringCompleteState(target->Name(), true, true);
                flag = true;
            }(world, object, done),
            world);
        // The cap of 400 ticks turns an event that never finishes into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < 400 && !done; ++i)
            Tick();
        EXPECT_TRUE(done) << name;
        EXPECT_TRUE(Coloured(*world, name)) << name;
    }
    // Colouring the last object must not reveal the finished state by itself; these objects are
    // expected to be active only after the completion event below.
    for (const auto& entry : *world->ObjectInfo.CompleteStateActiveObjects)
        EXPECT_FALSE(entry->ActiveSelf());

    bool ended = false;
    client->StartCoroutine(
        [](VoxelDioramaWorld* w, bool& flag) -> Engine::Routine {
            co_await w->PlayDioramaCompleteEvent();
            flag = true;
        }(world, ended),
        world);
    const double start = Engine::Time::GetTimeAsDouble();
    for (int i = 0; i < 1200 && !ended; ++i)
        Tick();
    ASSERT_TRUE(ended);
    // The limit is in game time and bounds the event's length, whereas the 1200 ticks above only
    // guard against an event that never ends.
    EXPECT_LT(Engine::Time::GetTimeAsDouble() - start, 12.0);
    Tick(240);  // the structures' fade runs on behind the event
    for (const std::string& name : *world->ObjectInfo.ColoringObjectNames)
        EXPECT_TRUE(Coloured(*world, name)) << name;
    for (const std::string& name : *world->ObjectInfo.StructureObjectNames)
        EXPECT_TRUE(Coloured(*world, name)) << name;
    for (const auto& entry : *world->ObjectInfo.CompleteStateActiveObjects)
        EXPECT_TRUE(entry->ActiveSelf());
    // The healing message came onto the foreground canvas with the diorama's term.
    auto messages = world->DioramaCanvasFG->GetComponentsInChildren<DioramaHealingMsgView>();
    // A hard stop, since the lines below index messages[0]; it also shows that the event created
    // the message just once.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->Localize->GetTerm(), "Diorama_" + std::to_string(id) + "_Healing");
    world->EndDioramaCompleteEvent();
    // The message is not expected to vanish at once, so its alpha is read only after these frames
    // have run.
    Tick(60);
    EXPECT_FLOAT_EQ(messages[0]->CanvasRenderer->GetAlpha(), 0.0f);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, Base::LogLevel::Warning) << line.text;
}

// Each id instantiates both tests, giving six runs. A new id needs rows in the sample tables and a
// sample scene of its own to pass.
INSTANTIATE_TEST_SUITE_P(SampleDioramas, SampleDioramasTest, ::testing::Values(100033, 100034, 100035));

}  // namespace
}  // namespace DioramaTests
