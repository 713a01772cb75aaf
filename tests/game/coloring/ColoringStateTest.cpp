#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringTestPlayStartup.h"
#include "game/core/BrimlowLauncher_TestPlay.h"
#include "game/core/IBundleResourcesFactory.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "platform/base/Files.h"
#include "platform/bundles/Bundle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringScreenFixture.h"
#include "tools/contentpack/BundleWriter.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"

namespace ColoringTests {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::StartupForTestPlayGameState;

/// Content bundles that hold one bundle, built in the test; every asset load gets it.
class OneBundle : public Content::Game::IBundleResources {
public:
    explicit OneBundle(std::shared_ptr<Bundles::Bundle> bundle) : bundle_(std::move(bundle)) {}
    // Scene and atlas loads return a result that is not completed here; the test that uses this
    // class needs only LoadBundleOfAsset.
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view, Engine::LoadSceneMode) override {
        return Mvvm::SceneLoadingResult::Create();
    }
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view) override { return SpriteAtlasLoad::Create(); }
    std::shared_ptr<const Bundles::BundleManifest> Manifest() const override { return nullptr; }
    void SetManifest(std::shared_ptr<const Bundles::BundleManifest>) override {}
    // The path is recorded before the answer, and the result is already complete when returned, so
    // the caller has no load to wait for. The path does not affect which bundle is given.
    Bundles::BundleLoader::Result LoadBundleOfAsset(std::string_view file) override {
        requested.emplace_back(file);
        auto result = Bundles::BundleLoader::Result::Create();
        result.SetResult(bundle_);
        return result;
    }
    // In order of request, so back() is the latest one.
    std::vector<std::string> requested;

private:
    std::shared_ptr<Bundles::Bundle> bundle_;
};

// Hands out the same instance on each call, so the test can read `requested` on the object the
// client really uses.
class OneBundleFactory : public Content::Game::IBundleResourcesFactory {
public:
    explicit OneBundleFactory(std::shared_ptr<OneBundle> bundles) : bundles_(std::move(bundles)) {}
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override { return bundles_; }

private:
    std::shared_ptr<OneBundle> bundles_;
};

// Looks through all loaded scenes, not just the active one, so a scene left loaded in the
// background is found too.
bool SceneLoaded(std::string_view name) {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        if (Engine::SceneManager::GetSceneAt(i)->Name() == name)
            return true;
    }
    return false;
}

class ColoringStateTest : public ColoringScreenTest {
protected:
    // Counts exact name matches among the events recorded since the last Clear().
    int EventCount(std::string_view name) const {
        const auto& events = analytics->Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [name](const auto& e) { return e.name == name; }));
    }
};

TEST_F(ColoringStateTest, EntryPlacesTheTemplateByItsNameAndOpensThePlayView) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));

    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    ASSERT_EQ(scene->Name(), "ColoringWorldScene");
    ASSERT_TRUE(World());
    Engine::GameObject* placed = ColoringState()->targetColoringObject.Get();
    ASSERT_TRUE(placed);
    // Exactly the template's name, so that the progress file saved under it is found on the next entry.
    EXPECT_EQ(placed->Name(), "Model");
    // The object hangs under the colouring scene's first root object, which ties it to that scene.
    EXPECT_EQ(placed->GetTransform()->Parent(), scene->GetRootGameObjects().front()->GetTransform());
    EXPECT_EQ(viewModel->TargetVoxelColoringSceneObject(), placed);
    EXPECT_EQ(viewModel->TargetColoringObjectGameData(), object);
    // The start-up camera is switched off while colouring; the exit test checks that it comes back
    // on.
    EXPECT_FALSE(startupCamera->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(window->coloringPlayView->Visibility());
    EXPECT_FALSE(window->coloringCompleteView->Visibility());
    EXPECT_FALSE(window->coloringShareView->Visibility());
    EXPECT_EQ(EventCount("ObjScn_Enter"), 1);
    // A test-play template is placed without the content bundles.
    EXPECT_FALSE(log.Contains(Base::LogLevel::Warning, "Load ColoringObject failure"));
}

TEST_F(ColoringStateTest, ExitSavesHidesUnloadsAndForgetsTheVisitSoTheNextEntryStartsAfresh) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    // A reference that turns false when the object is destroyed, so it can show below that the
    // first visit's world is really gone.
    Engine::Ref<::ColoringWorld> firstWorld(World());
    // Without this check, a save file present from the start would make the one expected after the
    // exit prove nothing.
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_FALSE(SceneLoaded("ColoringWorldScene"));
    EXPECT_FALSE(firstWorld);
    EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->Visibility());
    // The state outlives the visit, so each of its references must be cleared or the next entry
    // would begin with the old visit's objects.
    EXPECT_FALSE(ColoringState()->coloringViewModel);
    EXPECT_FALSE(ColoringState()->previewColoringObject);
    EXPECT_FALSE(ColoringState()->targetColoringObject);
    EXPECT_FALSE(viewModel->TargetVoxelColoringObject());
    EXPECT_FALSE(viewModel->TargetColoringObjectGameData());
    // One entry before colouring and one from going back.
    EXPECT_EQ(Machine()->GetState<DioramaLikeState>()->entries, 2);

    ASSERT_TRUE(EnterFromDiorama(object));
    EXPECT_TRUE(World());
    // A count of 3 would mean the first visit's colouring scene had stayed loaded.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);  // the test's scene and one colouring scene
}

// Packs the template into a real bundle in memory and enters twice, with the tutorial unfinished
// and then finished, to see that the funnel event is sent in the first case only.
TEST_F(ColoringStateTest, AnObjectOfTheContentBundlesIsPlacedAndCountsForTheTutorialFunnelUntilItEnds) {
    // The object's bundle, as the content pack writes it: the template and its assets under their paths.
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(SmallModel(), error);
    ASSERT_TRUE(meshes) << error;
    // Built outside the folder AddObject writes to, so the bundle holds just this template and its
    // assets.
    const auto built = dataDir.Path() / "bundle";
    ASSERT_TRUE(ContentPack::ColoringObjectTemplateWriter::Write(
        *meshes, built, "DynamicAssets/Bundle100001_ColoringObject", "Model"));
    std::vector<ContentPack::BundleAsset> assets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        // Folders are skipped. Names are taken relative to the build folder with forward slashes,
        // giving the form the game asks for, such as
        // DynamicAssets/Bundle100001_ColoringObject/Model.json.
        if (entry.is_regular_file())
            assets.push_back({std::filesystem::relative(entry.path(), built).generic_string(),
                              *Base::Files::ReadAll(entry.path())});
    }
    auto bytes = ContentPack::BundleWriter::Build(std::move(assets));
    ASSERT_TRUE(bytes) << bytes.Message();
    auto bundle = Bundles::Bundle::OpenMemory(std::move(bytes).Value(), "bundle100001_coloringobject");
    ASSERT_TRUE(bundle) << bundle.Message();
    auto bundles = std::make_shared<OneBundle>(bundle.Value());
    // Installed before the first entry, which is when the object's bundle is asked for.
    client->SetBundleResourcesFactory(std::make_shared<OneBundleFactory>(bundles));

    auto object = AddObject(SmallModel());
    // Without the test-play template the object has to come from the bundle.
    object->coloringObjectTemplateForTestPlay.reset();
    for (bool tutorialDone : {false, true}) {
        client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(tutorialDone);
        // Clears the events of the setup and of the previous pass, so each count belongs to one
        // visit.
        analytics->Clear();
        ASSERT_TRUE(EnterFromDiorama(object)) << tutorialDone;
        EXPECT_EQ(ColoringState()->targetColoringObject->Name(), "Model");
        EXPECT_EQ(bundles->requested.back(), "DynamicAssets/Bundle100001_ColoringObject/Model.json");
        EXPECT_EQ(EventCount("Tuto05_ObjScn_LoadComplete"), tutorialDone ? 0 : 1) << tutorialDone;
        // Each pass returns to the diorama, so the second one is a full entry of its own.
        viewModel->BackToPrevStateCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    }
}

TEST_F(ColoringStateTest, AnObjectWhoseTemplateFailsToLoadGoesBackToTheDioramaAndStillSaves) {
    auto object = AddObject(SmallModel());
    object->coloringObjectTemplateForTestPlay.reset();  // from the content bundles, which cannot serve it
    ASSERT_TRUE(GoToDiorama(object));
    // The target must be in place before the switch, as in EnterFromDiorama.
    ColoringState()->SetColoringTarget(object, false);
    Machine()->SetNextState<ColoringGameState>(true, false);
    // Waiting for colouring first is needed: the machine is still in the diorama-like state here,
    // so the next wait alone would succeed at once without any attempt to load.
    ASSERT_TRUE(TickUntil([this] { return IsActive<ColoringGameState>(); }));
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Load ColoringObject failure! Error:"));
    // The way back after a failed load still writes the game save.
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_FALSE(SceneLoaded("ColoringWorldScene"));
    EXPECT_FALSE(viewModel->TargetColoringObjectGameData());
    EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
}

TEST_F(ColoringStateTest, ASceneThatFailsToLoadLeadsBackAndLeavesThePlayersSceneLoaded) {
    auto object = AddObject(SmallModel());
    // The scene file is taken away before the switch, so the load fails while the object's
    // template is intact.
    std::filesystem::remove(Resources() / "Scenes/ColoringWorldScene.json");
    ASSERT_TRUE(GoToDiorama(object));
    // Scene and count are kept from before the attempt, to show that the failure neither unloads
    // the player's scene nor leaves an extra one.
    Engine::Scene* players = Engine::SceneManager::GetActiveScene();
    const int scenes = Engine::SceneManager::SceneCount();
    ColoringState()->SetColoringTarget(object, false);
    Machine()->SetNextState<ColoringGameState>(true, false);
    ASSERT_TRUE(TickUntil([this] { return IsActive<ColoringGameState>(); }));
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "The colouring scene did not load"));
    EXPECT_EQ(Engine::SceneManager::SceneCount(), scenes);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), players);
    EXPECT_TRUE(gui);
    EXPECT_FALSE(window->Visibility());
}

// Here the machine is started by the launcher component, so no diorama-like state comes before
// colouring and back has nowhere to lead.
TEST_F(ColoringStateTest, TestPlayColoursTheLaunchersModelAfreshAndBackKeepsThePlayerThere) {
    auto object = AddObject(SmallModel());
    auto* launcherObject = Engine::GameObject::Create("Launcher");
    launcherObject->AddComponent<Content::Coloring::ColoringTestPlayStartup>();
    auto* launcher = launcherObject->AddComponent<Content::BrimlowLauncher_TestPlay>();
    // Assigned after the component is added but before any frame runs; the ticks below then start
    // the launcher with its template.
    launcher->coloringObjectTemplate = object->coloringObjectTemplateForTestPlay;
    ASSERT_TRUE(
        TickUntil([this] { return IsActive<ColoringGameState>() && window->Visibility() && !CoverShown(); }));
    // Test play enters as a recolouring, which is why progress starts at 0, and it sends no enter
    // event.
    EXPECT_TRUE(ColoringState()->recolor);
    EXPECT_EQ(EventCount("ObjScn_Enter"), 0);
    ASSERT_TRUE(Voxels());
    EXPECT_EQ(Voxels()->GetColoringCompleteProgressPercent(), 0);

    // Gives the object unsaved progress, so a write on back would leave a file to be seen.
    Voxels()->AutoColoring(true, false, 20);
    viewModel->BackToPrevStateCommand().Execute();
    // A fixed number of frames, since there is no change to wait for: the test is that nothing
    // happens.
    Tick(30);
    // The state before colouring is the test-play start-up: back does nothing, not even a write.
    EXPECT_TRUE(IsActive<ColoringGameState>());
    EXPECT_FALSE(std::filesystem::exists(Voxels()->GetVoxelColoringProgressDataFullPath()));
    EXPECT_TRUE(Voxels()->NeedSaveColoringProgress());
}

TEST_F(ColoringStateTest, TheTestPlaySettingChoosesAnotherModelOfTheTestPlayFolder) {
    auto object = AddObject(SmallModel());
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(SmallModel(), error);
    ASSERT_TRUE(meshes) << error;
    // Written to the test-play folder, apart from the Models folder that AddObject uses, under a
    // name that differs from the launcher's own template.
    ASSERT_TRUE(
        ContentPack::ColoringObjectTemplateWriter::Write(*meshes, Resources(), "TestPlay/Models", "Other"));
    // Set before the launcher exists, so it is in place when the start-up component runs.
    Engine::Settings::Set(Content::Coloring::ColoringTestPlayStartup::ModelSetting, "Other");
    auto* launcherObject = Engine::GameObject::Create("Launcher");
    launcherObject->AddComponent<Content::Coloring::ColoringTestPlayStartup>();
    auto* launcher = launcherObject->AddComponent<Content::BrimlowLauncher_TestPlay>();
    launcher->coloringObjectTemplate = object->coloringObjectTemplateForTestPlay;
    ASSERT_TRUE(TickUntil([this] { return IsActive<ColoringGameState>() && !CoverShown(); }));
    // The launcher still carries "Model", so this name shows that the setting wins over it.
    EXPECT_EQ(ColoringState()->targetColoringObject->Name(), "Other");
    // Settings are shared beyond this test, so they are reloaded to keep the chosen name from
    // reaching others.
    Engine::Settings::Reload();
}

TEST_F(ColoringStateTest, AModelNameThatLeavesTheTestPlayFolderIsRefused) {
    auto object = AddObject(SmallModel());
    // The first name climbs out with "..", the second has no template written for it. Both must
    // end the same way: an error and no start, without falling back to the launcher's own
    // template.
    const char* refused[] = {"../Models/Model", "Missing"};
    for (const char* name : refused) {
        Engine::Settings::Set(Content::Coloring::ColoringTestPlayStartup::ModelSetting, name);
        auto* launcherObject = Engine::GameObject::Create(std::string("Launcher") + name);
        launcherObject->AddComponent<Content::Coloring::ColoringTestPlayStartup>();
        auto* launcher = launcherObject->AddComponent<Content::BrimlowLauncher_TestPlay>();
        launcher->coloringObjectTemplate = object->coloringObjectTemplateForTestPlay;
        Tick(30);
        // The machine is created only when a test play starts, so its absence after 30 frames
        // shows that none did.
        EXPECT_FALSE(Machine()) << name;  // the launcher has nothing to colour
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "test-play model")) << name;
        // Cleared so the second name has to produce its own error line.
        log.Clear();
        // Removed between passes, with a frame for it to take effect, so one launcher is at work
        // at a time.
        Engine::Object::Destroy(launcherObject);
        Tick();
    }
    Engine::Settings::Reload();
}

}  // namespace
}  // namespace ColoringTests
