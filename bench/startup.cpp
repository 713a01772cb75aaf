// Cold start of the game, offscreen through the desktop front end, from the boot scene to the first screen
// the player can use, on the sample content the build packs (its file:// content tree). The baseline is
// what the start-up itself must wait for, measured in the same run: the twelve frames of progress, the
// analytics wait at its 1 s bound (the analytics stand-in never answers), the time-server wait at its 3 s
// bound (a local time server that stays silent) and, to reach a screen, the loading cover's fade in and
// out and the screen's own show animation. "ours_s" is the rest, the time the game's own work adds; the goal is at most 0.5 s.
//
// FirstLaunch starts on an empty data directory and ends when the start-up sequence hands over. LaterLaunch
// starts on the data directory a finished first launch left (its tutorial done) and ends once the lobby is
// up and its cover gone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include <unistd.h>

#include "app/Desktop.h"
#include "app/Options.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/IStartupWindow.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/GameDataService.h"
#include "game/data/Table.h"
#include "game/data/TutorialGameData.h"
#include "game/lobby/LobbyGameState.h"
#include "game/startup/StartupViewModel.h"
#include "game/startup/VersionInfo.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingWindow.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/net/UdpSocket.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace {

double Now() {
    return Engine::Time::GetRealtimeSinceStartupAsDouble();
}

/// An analytics SDK whose dependency check never answers, so the start-up waits its full bound; it notes
/// when each event was sent.
class SilentAnalytics : public Sdk::IAnalyticsSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(Sdk::DependencyStatus)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetSessionTimeoutDuration(std::chrono::milliseconds) override {}
    void LogEvent(std::string_view name, std::span<const Sdk::AnalyticsParameter>) override {
        sent.try_emplace(std::string(name), Now());
    }
    void CrashLog(std::string_view) override {}

    double At(const std::string& name) const {
        auto it = sent.find(name);
        return it == sent.end() ? -1.0 : it->second;
    }

    std::map<std::string, double> sent;
};

/// What one cold start took, in seconds of real time.
struct Timing {
    double total = 0.0;
    double fakeFrames = 0.0;
    double analyticsWait = 0.0;
    double clockWait = 0.0;
    double screenFades = 0.0;
    bool reached = false;

    double Imposed() const { return fakeFrames + analyticsWait + clockWait + screenFades; }
};

Content::Game::BrimlowGameClient* Client() {
    auto client = Content::Game::BrimlowGameClient::Instance();
    return client ? client.Get() : nullptr;
}

std::optional<std::type_index> ActiveState() {
    Content::Game::BrimlowGameClient* client = Client();
    auto* machine = client ? client->StateMachine() : nullptr;
    return machine ? machine->GetActiveStateType() : std::nullopt;
}

std::shared_ptr<Content::Startup::StartupViewModel> StartupModel() {
    Content::Game::BrimlowGameClient* client = Client();
    auto* machine = client ? client->StateMachine() : nullptr;
    if (!machine || ActiveState() != std::type_index(typeid(Content::GameState::StartupGameState)))
        return nullptr;
    auto* window = dynamic_cast<Content::Startup::IStartupWindow*>(
        machine->GetState<Content::GameState::StartupGameState>()->startupWindow.Get());
    return window ? std::dynamic_pointer_cast<Content::Startup::StartupViewModel>(window->ViewModel())
                  : nullptr;
}

/// Adds up the enter and exit animations of one window, once it exists.
class FadeWatch {
public:
    void Watch(Mvvm::Window* window) {
        if (window_ || !window)
            return;
        window_ = window;
        subscription_ =
            window->SubscribeStateChanged([this](Mvvm::Window&, Mvvm::WindowState, Mvvm::WindowState state) {
                if (state == Mvvm::WindowState::ENTER_ANIMATION_BEGIN ||
                    state == Mvvm::WindowState::EXIT_ANIMATION_BEGIN)
                    began_ = Now();
                if ((state == Mvvm::WindowState::ENTER_ANIMATION_END ||
                     state == Mvvm::WindowState::EXIT_ANIMATION_END) &&
                    began_ >= 0.0) {
                    fades += Now() - began_;
                    began_ = -1.0;
                }
            });
    }
    bool Hidden() const { return window_ && !window_->Visibility(); }

    double fades = 0.0;

private:
    Engine::Ref<Mvvm::Window> window_;
    Mvvm::Subscription subscription_;
    double began_ = -1.0;
};

Content::BrimlowGUIManager* GUIManager() {
    Content::Game::BrimlowGameClient* client = Client();
    return client ? client->GUIManager().Get() : nullptr;
}

/// One run of the game from its boot scene until `done` holds (or 30 s pass), on `dataDir`.
Timing ColdStart(const std::filesystem::path& dataDir, bool toLobby) {
    Base::MainThread::BindToCurrentThread();
    Base::Log::SetConsoleEnabled(std::getenv("BRIMLOW_BENCH_LOG") != nullptr);
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Table::Clear();
    Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Clear();
    Engine::Resources::SetRoot(BRIMLOW_RESOURCES_DIR);
    Engine::Settings::Reload();
    // A time server that hears the query and never answers.
    std::string error;
    std::unique_ptr<Net::UdpSocket> silent = Net::UdpSocket::Open(Net::AddressFamily::IPv4, &error);
    if (!silent || !silent->Bind(*Net::Endpoint::Parse("127.0.0.1", 0)))
        throw std::runtime_error("no local time server: " + error);
    Engine::Settings::Set("ntpHost", "127.0.0.1");
    Engine::Settings::Set("ntpPort", std::to_string(silent->LocalEndpoint()->Port()));
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::Application::SetVersion(Content::Startup::VersionInfo::version);
    Content::Startup::StartupViewModel::Install();
    auto analytics = std::make_shared<SilentAnalytics>();
    Sdk::AnalyticsSdk::Install(analytics);

    App::Options options;
    options.offscreen = true;
    options.dataDir = dataDir.string();
    Timing timing;
    {
        App::Desktop desktop(options);
        if (!desktop.Open())
            throw std::runtime_error("no offscreen window");
        const auto& scenes = Engine::SceneManager::BuildScenes();
        if (scenes.empty() || !Engine::SceneManager::LoadScene(scenes.front()))
            throw std::runtime_error("no boot scene");
        // The launcher silences the engine log; BRIMLOW_BENCH_LOG shows it.
        if (std::getenv("BRIMLOW_BENCH_LOG"))
            Engine::Debug::SetLogEnabled(true);
        const double start = Now();
        double sequenceStart = -1.0;
        double twelfthTick = -1.0;
        // The loading cover's fades and the lobby window's own show are the screens' imposed waits.
        FadeWatch cover;
        FadeWatch lobbyWindow;
        const auto lobby = std::type_index(typeid(Content::GameState::LobbyGameState));
        desktop.Run([&] {
            if (Now() - start > 30.0)
                return true;
            if (auto model = StartupModel()) {
                if (sequenceStart < 0.0 && model->ProgressBar().Enable())
                    sequenceStart = Now();
                if (twelfthTick < 0.0 && model->ProgressBar().Progress() >= 12.0f / 24.0f)
                    twelfthTick = Now();
            }
            if (Content::BrimlowGUIManager* gui = GUIManager()) {
                if (gui->ForgroundWindowContainer())
                    cover.Watch(gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>());
                lobbyWindow.Watch(
                    gui->GetWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_LobbyWindow));
            }
            if (!toLobby) {
                timing.reached = analytics->At("Startup_LoadAll_Complete") >= 0.0;
            } else {
                timing.reached = ActiveState() == lobby && cover.Hidden();
            }
            if (timing.reached) {
                timing.total = Now() - start;
                // The quit that ends the run saves the game: the next launch goes to the lobby.
                Content::Game::BrimlowGameClient* client = Client();
                auto tutorial = client ? client->GameDataService()->GetTutorialGameData() : nullptr;
                if (tutorial)
                    tutorial->SetTutorialCompleted(true);
            }
            return timing.reached;
        });
        timing.fakeFrames = twelfthTick - sequenceStart;
        timing.analyticsWait = analytics->At("Startup_DoStartup") - twelfthTick;
        timing.clockWait = analytics->At("Startup_NTP_Complete") - analytics->At("Startup_NTP_Req");
        timing.screenFades = toLobby ? cover.fades + lobbyWindow.fades : 0.0;
        Engine::Loop::Reset();
    }
    Sdk::AnalyticsSdk::Install(nullptr);
    return timing;
}

void Report(benchmark::State& state, const Timing& timing) {
    if (!timing.reached) {
        state.SkipWithError("the first screen was not reached within 30 s");
        return;
    }
    state.SetIterationTime(timing.total);
    state.counters["total_s"] = timing.total;
    state.counters["imposed_s"] = timing.Imposed();
    state.counters["analytics_wait_s"] = timing.analyticsWait;
    state.counters["clock_wait_s"] = timing.clockWait;
    state.counters["fake_frames_s"] = timing.fakeFrames;
    state.counters["screen_fades_s"] = timing.screenFades;
    state.counters["ours_s"] = timing.total - timing.Imposed();
    state.counters["total_per_imposed"] = timing.total / timing.Imposed();
}

struct DataDir {
    DataDir()
        : path(std::filesystem::temp_directory_path() /
               ("brimlow-bench-startup-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~DataDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

DataDir& Data() {
    static DataDir dir;
    return dir;
}

void BM_FirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        std::filesystem::remove_all(Data().path);
        Report(state, ColdStart(Data().path, false));
    }
}

void BM_LaterLaunch(benchmark::State& state) {
    // The first launch leaves the save and the cached content a later launch starts from.
    if (!ColdStart(Data().path, false).reached) {
        state.SkipWithError("the first launch did not finish");
        return;
    }
    for (auto _ : state)
        Report(state, ColdStart(Data().path, true));
}

}  // namespace

BENCHMARK(BM_FirstLaunch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterLaunch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
