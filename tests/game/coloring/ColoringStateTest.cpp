#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringTestPlayStartup.h"
#include "game/core/BrimlowLauncher_TestPlay.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/data/GameDataSave.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::StartupForTestPlayGameState;

bool SceneLoaded(std::string_view name) {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        if (Engine::SceneManager::GetSceneAt(i)->Name() == name)
            return true;
    }
    return false;
}

class ColoringStateTest : public ColoringScreenTest {
protected:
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
    EXPECT_EQ(placed->GetTransform()->Parent(), scene->GetRootGameObjects().front()->GetTransform());
    EXPECT_EQ(viewModel->TargetVoxelColoringSceneObject(), placed);
    EXPECT_EQ(viewModel->TargetColoringObjectGameData(), object);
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
    Engine::Ref<::ColoringWorld> firstWorld(World());
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());

    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_FALSE(SceneLoaded("ColoringWorldScene"));
    EXPECT_FALSE(firstWorld);
    EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->Visibility());
    EXPECT_FALSE(ColoringState()->coloringViewModel);
    EXPECT_FALSE(ColoringState()->previewColoringObject);
    EXPECT_FALSE(ColoringState()->targetColoringObject);
    EXPECT_FALSE(viewModel->TargetVoxelColoringObject());
    EXPECT_FALSE(viewModel->TargetColoringObjectGameData());
    EXPECT_EQ(Machine()->GetState<DioramaLikeState>()->entries, 2);

    ASSERT_TRUE(EnterFromDiorama(object));
    EXPECT_TRUE(World());
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);  // the test's scene and one colouring scene
}

TEST_F(ColoringStateTest, AnObjectWhoseTemplateFailsToLoadGoesBackToTheDioramaAndStillSaves) {
    auto object = AddObject(SmallModel());
    object->coloringObjectTemplateForTestPlay.reset();  // from the content bundles, which cannot serve it
    ASSERT_TRUE(GoToDiorama(object));
    ColoringState()->SetColoringTarget(object, false);
    Machine()->SetNextState<ColoringGameState>(true, false);
    ASSERT_TRUE(TickUntil([this] { return IsActive<ColoringGameState>(); }));
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Load ColoringObject failure! Error:"));
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_FALSE(SceneLoaded("ColoringWorldScene"));
    EXPECT_FALSE(viewModel->TargetColoringObjectGameData());
    EXPECT_TRUE(startupCamera->GetGameObject()->ActiveSelf());
}

TEST_F(ColoringStateTest, TestPlayColoursTheLaunchersModelAfreshAndBackKeepsThePlayerThere) {
    auto object = AddObject(SmallModel());
    auto* launcherObject = Engine::GameObject::Create("Launcher");
    launcherObject->AddComponent<Content::Coloring::ColoringTestPlayStartup>();
    auto* launcher = launcherObject->AddComponent<Content::BrimlowLauncher_TestPlay>();
    launcher->coloringObjectTemplate = object->coloringObjectTemplateForTestPlay;
    ASSERT_TRUE(
        TickUntil([this] { return IsActive<ColoringGameState>() && window->Visibility() && !CoverShown(); }));
    EXPECT_TRUE(ColoringState()->recolor);
    EXPECT_EQ(EventCount("ObjScn_Enter"), 0);
    ASSERT_TRUE(Voxels());
    EXPECT_EQ(Voxels()->GetColoringCompleteProgressPercent(), 0);

    Voxels()->AutoColoring(true, false, 20);
    viewModel->BackToPrevStateCommand().Execute();
    Tick(30);
    // The state before colouring is the test-play start-up: back does nothing, not even a write.
    EXPECT_TRUE(IsActive<ColoringGameState>());
    EXPECT_FALSE(std::filesystem::exists(Voxels()->GetVoxelColoringProgressDataFullPath()));
    EXPECT_TRUE(Voxels()->NeedSaveColoringProgress());
}

}  // namespace
}  // namespace ColoringTests
