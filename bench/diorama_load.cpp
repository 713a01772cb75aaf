// Loading the largest sample diorama's scene (the meadow, with its oak) from its folder as its bundle lays it
// out, headless, until its world stands ready: the lobby state waits 0.33 s of real time behind the loading
// cover before fading it out, so the load must fit well inside that. The baseline is reading the same files'
// bytes alone; the load reports its ratio to it, and its share of the 0.33 s budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/SampleDiorama.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace {

using namespace SampleDiorama;

double readNanos = 0.0;

void BM_ReadDioramaFiles(benchmark::State& state) {
    std::size_t bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
            if (entry.is_regular_file()) {
                auto data = Base::Files::ReadAll(entry.path());
                bytes += data ? data->size() : 0;
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    readNanos = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadDioramaFiles)->Unit(benchmark::kMillisecond);

void BM_LoadDioramaScene(benchmark::State& state) {
    Base::Log::SetConsoleEnabled(false);
    Engine::Loop::Reset();
    Engine::SceneManager::CreateScene("Main");
    auto source = std::make_shared<BundleFolder>();
    double loadNanos = 0.0;
    int frames = 0;
    for (auto _ : state) {
        Engine::Assets::ClearCache();
        const auto start = std::chrono::steady_clock::now();
        frames = LoadScene(source);
        if (frames < 0) {
            state.SkipWithError("the scene does not load");
            break;
        }
        Engine::Scene* loaded = Engine::SceneManager::GetSceneByName(SceneName);
        VoxelDioramaWorld* world = nullptr;
        for (Engine::GameObject* root :
             loaded ? loaded->GetRootGameObjects() : std::vector<Engine::GameObject*>{})
            world = world ? world : root->GetComponent<VoxelDioramaWorld>();
        if (!world) {
            state.SkipWithError("no world");
            break;
        }
        world->Initialize(DioramaId);
        world->SetThemeObjectColoringStateAll(false, true, true);
        loadNanos +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        UnloadScene();
        state.ResumeTiming();
    }
    const double perLoad = loadNanos / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["share_of_lobby_wait"] = perLoad / (LobbyWaitSeconds * 1e9);
    if (readNanos > 0.0)
        state.counters["ratio_to_reading_the_files"] = perLoad / readNanos;
    Engine::Loop::Reset();
}
BENCHMARK(BM_LoadDioramaScene)->Unit(benchmark::kMillisecond);

}  // namespace
