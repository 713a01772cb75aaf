#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/ColoringWorld.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/states/IColoringReturnState.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "game/data/ColoringObjectGameData.h"
#include "platform/engine/Camera.h"
#include "tests/game/GuiTest.h"
#include "tools/contentpack/VoxelModel.h"

namespace ColoringTests {

/// Where the colouring screen is entered from in these tests: a screen state that back leads to, as the
/// diorama-play state does.
class DioramaLikeState : public Content::GameState::ScreenFadeLoadingState,
                         public Content::GameState::IColoringReturnState {
public:
    Engine::Routine Execute() override;
    int entries = 0;
};

/// The colouring screen as start-up leaves it: the loading cover in "FORGROUND", the colouring window in
/// "MAIN" with its view model on the app-wide messenger, the start-up main camera and a new game whose
/// colouring guide has been seen; objects are added on table rows of their own.
class ColoringScreenTest : public GameTests::GuiTest {
protected:
    static constexpr std::int32_t ObjectId = 1201;

    ColoringScreenTest();
    ~ColoringScreenTest() override;

    /// Writes the model's colouring-object template to resources/Models/<name> and returns the game data of
    /// a table row for it (the template set for placing, as a test play does, so no bundle is needed).
    std::shared_ptr<Content::GameData::ColoringObjectGameData> AddObject(const ContentPack::VoxelModel& model,
                                                                         const std::string& name = "Model",
                                                                         std::int32_t id = ObjectId,
                                                                         int healingStart = 1,
                                                                         int healingEnd = 3);
    /// A 6 x 4 x 6 model of three colours (layers of two colours and a top of the third).
    static ContentPack::VoxelModel SmallModel();

    /// Starts the client's machine (a test play of the object, which goes nowhere without a start-up
    /// screen) and moves it to the diorama-like state; false when it did not get there.
    bool GoToDiorama(std::shared_ptr<Content::GameData::ColoringObjectGameData> object);
    /// The machine moves to the diorama-like state, then into colouring with the object; ticks until the
    /// colouring screen shows and the cover is gone. False when it did not get there.
    bool EnterFromDiorama(std::shared_ptr<Content::GameData::ColoringObjectGameData> object,
                          bool recolor = false);
    /// Ticks until `done` or `frames` frames have run; returns `done()`.
    bool TickUntil(const std::function<bool()>& done, int frames = 600);
    /// True once the machine's active state is T.
    template <class T>
    bool IsActive() const {
        auto* machine = client->StateMachine();
        return machine && machine->GetActiveStateType() == typeid(T);
    }

    GameFramework::FSM::FiniteStateMachine* Machine() const { return client->StateMachine(); }
    Content::GameState::ColoringGameState* ColoringState() const;
    VoxelColoringObject* Voxels() const { return viewModel->TargetVoxelColoringObject(); }
    ::ColoringWorld* World() const { return viewModel->ColoringWorld(); }
    bool CoverShown() const;
    /// Paints the first `count` voxels, in index order, that are not coloured yet, as strokes do (a hit on
    /// a face with the voxel's colour selected); returns how many were painted.
    int PaintMore(int count);
    /// Error lines but the one the test-play start-up gives without a start-up screen.
    std::vector<std::string> UnexpectedErrors() const;

    Content::Coloring::ColoringWindow* window = nullptr;
    std::shared_ptr<Content::Coloring::ColoringViewModel> viewModel;
    Engine::Camera* startupCamera = nullptr;
};

}  // namespace ColoringTests
