// Opening the largest sample diorama (the meadow) the way the diorama-play state does, headless: the play
// screen's view model loads the scene from its bundle's files, binds its world, shows the saved states and
// opens the main view over it, with the window and its views reacting. The state waits 0.33 s of real time
// behind the loading cover once that is done; the opening reports its share of that budget, and its ratio
// to the engine loading the same scene alone, measured first in the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/SampleDiorama.h"
#include "game/core/BrimlowGameClient.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/diorama/LooseContentResources.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/base/Log.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"

namespace {

using namespace SampleDiorama;

class Factory : public Content::Game::IBundleResourcesFactory {
public:
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override {
        return std::make_shared<Content::DioramaPlay::LooseContentResources>(
            std::make_shared<BundleFolder>());
    }
};

/// The meadow's rows: the diorama and its two colouring objects, the first one confirmed.
void AddTables() {
    auto player = std::make_shared<PlayerTable>();
    player->Id = 1;
    Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
    auto diorama = std::make_shared<DioramaTable>();
    diorama->Id = DioramaId;
    diorama->IsAvailable = true;
    diorama->ThemeId = 1;
    diorama->SceneFilePath = ScenePath;
    Table::Add<DioramaTable>(Table::DioramaTable, DioramaId, diorama);
    int id = 103301;
    for (const char* name : {"Cube4", "Oak"}) {
        auto object = std::make_shared<ColoringObjectTable>();
        object->Id = id;
        object->DioramaId = DioramaId;
        object->ObjectTemplateFilePath =
            std::string("DynamicAssets/Bundle100033_ColoringObject/") + name + ".prefab";
        Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, id++, object);
    }
}

double sceneLoadNanos = 0.0;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineLoadsTheScene(benchmark::State& state) {
    Base::Log::SetConsoleEnabled(false);
    Engine::Loop::Reset();
    Engine::SceneManager::CreateScene("Main");
    auto source = std::make_shared<BundleFolder>();
    double total = 0.0;
    for (auto _ : state) {
        Engine::Assets::ClearCache();
        const auto start = std::chrono::steady_clock::now();
        if (LoadScene(source) < 0) {
            state.SkipWithError("the scene does not load");
            break;
        }
        total += Since(start);
        state.PauseTiming();
        UnloadScene();
        state.ResumeTiming();
    }
    sceneLoadNanos = total / static_cast<double>(state.iterations());
    Engine::Loop::Reset();
}
BENCHMARK(BM_EngineLoadsTheScene)->Unit(benchmark::kMillisecond);

void BM_DioramaPlayOpensTheDiorama(benchmark::State& state) {
    Base::Log::SetConsoleEnabled(false);
    Engine::Loop::Reset();
    // The managers forget the instances the engine's reset destroyed.
    Base::ResetRegistry::ResetAll();
    Table::ClearForTests();
    Engine::Resources::SetRoot(BRIMLOW_BENCH_RESOURCES);
    Engine::SceneManager::CreateScene("Main");
    auto* root = Engine::GameObject::Create("GUI", nullptr, Engine::GameObject::TransformKind::Rect);
    root->AddComponent<Widgets::Canvas>();
    root->AddComponent<Widgets::CanvasScaler>();
    auto* gui = root->AddComponent<Content::BrimlowGUIManager>();
    auto client = Content::Game::BrimlowGameClient::Instance();
    client->Initialize();
    client->SetBundleResourcesFactory(std::make_shared<Factory>());
    AddTables();
    Content::TableDataManager::Instance()->PrepareAfterTableLoad();
    client->GameDataService()->CreateNewGameData();
    client->GameDataService()->GetColoringObjectGameData(103301)->SetComplteNotice(
        Content::GameData::ColoringObjectGameData::ColoringCompleteState::Completed);
    auto diorama = client->GameDataService()->GetDioramaGameData(DioramaId);
    auto viewModel = std::make_shared<Content::DioramaPlay::DioramaPlayViewModel>(&client->Messenger());
    auto* window = gui->GetOrCreateWindow<Content::DioramaPlay::DioramaPlayWindow>(
        *gui->ViewLocator(), gui->MainWindowContainer(),
        Content::BrimlowGUIManager::TemplatePath_DioramaPlayWindow, viewModel);
    if (!window) {
        state.SkipWithError("no diorama play window");
        return;
    }
    window->Show(true);
    double total = 0.0;
    int frames = 0;
    for (auto _ : state) {
        Engine::Assets::ClearCache();
        const auto start = std::chrono::steady_clock::now();
        Engine::Coroutine opening = client->StartCoroutine(viewModel->StartDioramaPlay(diorama));
        for (frames = 0; opening.IsRunning() && frames < 100; ++frames)
            Engine::Loop::Tick(FrameStep);
        // The frame after it, in which the main view sorts and fills its list.
        Engine::Loop::Tick(FrameStep);
        total += Since(start);
        if (!viewModel->TargetVoxelDioramaWorld()) {
            state.SkipWithError("the diorama did not open");
            break;
        }
        state.PauseTiming();
        Engine::Coroutine closing = client->StartCoroutine(viewModel->EndDioramaPlay());
        for (int i = 0; closing.IsRunning() && i < 100; ++i)
            Engine::Loop::Tick(FrameStep);
        state.ResumeTiming();
    }
    const double perOpening = total / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["share_of_lobby_wait"] = perOpening / (LobbyWaitSeconds * 1e9);
    if (sceneLoadNanos > 0.0)
        state.counters["ratio_to_scene_load"] = perOpening / sceneLoadNanos;
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Table::ClearForTests();
}
BENCHMARK(BM_DioramaPlayOpensTheDiorama)->Unit(benchmark::kMillisecond);

}  // namespace
