#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ColoringObjectGameData.h"
#include "game/data/DioramaGameData.h"
#include "game/data/TagManagerTable.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayMainView.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/diorama/LooseContentResources.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "tests/game/GuiTest.h"
#include "tests/game/diorama/DioramaContent.h"

namespace DioramaPlayTests {

/// Asset files held in memory: the diorama scenes, their materials and the thumbnail atlases.
class MemoryAssets : public Engine::AssetSource {
public:
    std::string Describe() const override { return "memory"; }
    bool Exists(std::string_view path) const override { return files.contains(std::string(path)); }
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

    std::map<std::string, std::vector<std::uint8_t>> files;
};

/// Several asset sources seen as one: a path comes from the first that has it.
class StackedAssets : public Engine::AssetSource {
public:
    std::string Describe() const override { return "test content"; }
    bool Exists(std::string_view path) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

    std::vector<std::shared_ptr<Engine::AssetSource>> sources;
};

/// The content bundles as the tests serve them: loose files from memory. It records the scenes asked
/// for, and its scene loads can be told to fail as a bundle that cannot be had does.
class SourceBundleResources : public Content::DioramaPlay::LooseContentResources {
public:
    using LooseContentResources::LooseContentResources;
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;

    bool failScenes = false;
    std::vector<std::string> sceneLoads;
};

/// One colouring object of a fixture diorama: its table id, the name of its template (and of its object in
/// the scene) and its lock type; `inScene` false leaves it out of the scene.
struct ObjectSpec {
    std::int32_t id = 0;
    std::string name;
    TagManager::Table::Tag::ObjectLockType lockType = TagManager::Table::Tag::ObjectLockType::Free;
    bool inScene = true;
};

/// The diorama play screen as start-up leaves it: the loading cover in "FORGROUND", the lobby (a plain
/// lobby window) and the diorama play window in "MAIN", the start-up main camera, the content bundles served
/// from memory, and the client's state machine running. Dioramas are added with `AddDiorama` before
/// `NewGame` makes the game data from the tables.
///
/// A fixture diorama scene: "World" with the world, its camera rig ("World/Pivot/Camera", orthographic,
/// 30 units behind the pivot), the object root "World/Objects" with one unit cube per colouring object (at
/// x 0, 3, 6, ...) and one structure "Ground", the event system with an object-complete event of one step
/// lasting `ObjectEventSeconds` and a diorama-complete event of one step lasting `DioramaEventSeconds`,
/// and the foreground canvas.
class DioramaPlayTest : public GameTests::GuiTest {
protected:
    using ColoringCompleteState = Content::GameData::ColoringObjectGameData::ColoringCompleteState;
    using ObjectLockType = TagManager::Table::Tag::ObjectLockType;

    static constexpr double ObjectEventSeconds = 1.0;
    static constexpr double DioramaEventSeconds = 2.0;
    static constexpr const char* ThumbAtlasPath = "DynamicAssets/Thumbs";

    DioramaPlayTest();
    ~DioramaPlayTest() override;

    /// Adds the diorama's table rows and its scene; `edit` may change the scene's JSON first.
    void AddDiorama(std::int32_t id, const std::vector<ObjectSpec>& objects,
                    const std::function<void(nlohmann::json&)>& edit = {});
    /// Adds the diorama's table rows and serves its scene from the sample diorama of that id
    /// (content/dioramas/<id>/).
    void AddSampleDiorama(std::int32_t id, const std::vector<ObjectSpec>& objects);
    static std::string ScenePath(std::int32_t id);
    /// Prepares the tables and makes a new game from them.
    void NewGame();
    /// Starts the client's machine (an idle test-play start-up) when it has none, sets the diorama on the
    /// diorama-play state and moves there; ticks until the main view shows and the cover is gone.
    bool Enter(std::int32_t dioramaId);
    /// The same without waiting for the main view.
    void RequestDiorama(std::int32_t dioramaId);
    /// Ticks until `done` or `frames` frames have run; returns `done()`.
    bool TickUntil(const std::function<bool()>& done, int frames = 600);
    /// Ticks for `seconds` of game time in frames of 1/60 s.
    void TickSeconds(double seconds);

    template <class T>
    bool IsActive() const {
        auto* machine = client->StateMachine();
        return machine && machine->GetActiveStateType() == typeid(T);
    }
    GameFramework::FSM::FiniteStateMachine* Machine() const { return client->StateMachine(); }
    Content::GameState::DioramaPlayGameState* State() const;
    ::VoxelDioramaWorld* World() const { return viewModel->TargetVoxelDioramaWorld(); }
    Content::DioramaPlay::DioramaPlayMainViewModel& Main() const {
        return *viewModel->DioramaPlayMainViewModel();
    }
    Content::DioramaPlay::DioramaPlayMainView& MainView() const { return *window->themePlayMainView; }
    std::shared_ptr<Content::GameData::ColoringObjectGameData> Object(std::int32_t id) const;
    std::shared_ptr<Content::GameData::DioramaGameData> Diorama(std::int32_t id) const;
    /// Whether the world shows the object with its own materials (coloured).
    bool ShownColoured(const std::string& name) const;
    bool CoverShown() const;
    int EventCount(std::string_view name) const;
    /// Error lines but the one the idle test-play start-up gives.
    std::vector<std::string> UnexpectedErrors() const;

    /// The diorama's table rows and its objects' rows.
    void AddRows(std::int32_t id, const std::vector<ObjectSpec>& objects);

    std::shared_ptr<MemoryAssets> assets = std::make_shared<MemoryAssets>();
    std::shared_ptr<StackedAssets> content = std::make_shared<StackedAssets>();
    std::shared_ptr<SourceBundleResources> bundles;
    Content::DioramaPlay::DioramaPlayWindow* window = nullptr;
    std::shared_ptr<Content::DioramaPlay::DioramaPlayViewModel> viewModel;
    Mvvm::Window* lobby = nullptr;
    Engine::Camera* startupCamera = nullptr;
};

}  // namespace DioramaPlayTests
