#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/Desktop.h"
#include "app/Options.h"
#include "game/startup/StartupViewModel.h"
#include "game/startup/VersionInfo.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#ifdef BRIMLOW_DEVELOPER_BUILD
#include "game/devpanel/AdminMode.h"
#endif

namespace {

volatile std::sig_atomic_t stopSignal = 0;

constexpr const char* TestPlayScene = "Scenes/TestPlay";
/// The setting the test-play scene reads for its model.
constexpr const char* TestPlayModelSetting = "testPlayColoringObject";
constexpr const char* TestPlayDioramaScene = "Scenes/TestPlayDiorama";
/// The setting the diorama test-play scene reads for its diorama.
constexpr const char* TestPlayDioramaSetting = "testPlayDiorama";

void OnSignal(int signal) {
    stopSignal = signal;
}

/// Says what is wrong with the start and gives the exit status for it.
int Refuse(const std::string& message, int status) {
    std::fprintf(stderr, "brimlow: %s\n", message.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = App::Options::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "brimlow: %s\n%s", error.c_str(), App::Options::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(App::Options::Usage(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Base::MainThread::BindToCurrentThread();
    if (Base::Status found = Engine::Resources::Locate(options->resourcesDir); !found)
        return Refuse(found.Message() + "; give --resources DIR or set $BRIMLOW_RESOURCES_DIR", 1);
    for (const auto& assignment : options->settings) {
        if (Base::Status set = Engine::Settings::SetFromArgument(assignment); !set)
            return Refuse("--set " + assignment + ": " + set.Message(), 2);
    }
    if (!options->dataDir.empty())
        Engine::Application::SetPersistentDataPath(options->dataDir);
    if (Base::Status usable = Engine::Application::CheckPersistentDataPath(); !usable)
        return Refuse(usable.Message(), 1);
    if (!options->testPlay.empty())
        Engine::Settings::Set(TestPlayModelSetting, options->testPlay);
    if (!options->testPlayDiorama.empty())
        Engine::Settings::Set(TestPlayDioramaSetting, options->testPlayDiorama);
    Engine::Application::SetIdentifier(
        Engine::Settings::GetString("applicationIdentifier", "com.brimlow.game"));
    // The content server serves the app versions its patch description lists: this build's own.
    Engine::Application::SetVersion(Content::Startup::VersionInfo::version);
    // The game's start-up runs the start-up sequence; a test play keeps the stand-in of its own scene,
    // which picks the model or the diorama it was asked for.
    if (options->testPlay.empty() && options->testPlayDiorama.empty())
        Content::Startup::StartupViewModel::Install();

    int code = 1;
    {
        // The window comes first: the boot scene already sees the real screen size.
        App::Desktop desktop(*options);
        if (desktop.Open()) {
            const auto& scenes = Engine::SceneManager::BuildScenes();
            // A test play starts from its own scene, whose launcher colours one model or plays one diorama.
            const std::string boot = !options->testPlay.empty()          ? TestPlayScene
                                     : !options->testPlayDiorama.empty() ? TestPlayDioramaScene
                                     : scenes.empty()                    ? std::string()
                                                                         : scenes.front();
            if (boot.empty() || !Engine::SceneManager::LoadScene(boot)) {
                Base::Log::Error("No boot scene to start from");
            } else {
                Base::Log::Info("Booted scene '" + boot + "'");
#ifdef BRIMLOW_DEVELOPER_BUILD
                // Only a developer build carries the developer panel and its open button.
                Admin::AdminMode::PlaceInScene();
#endif
                code = desktop.Run([] { return stopSignal != 0; });
            }
        }
    }
    if (stopSignal != 0)
        Base::Log::Info(std::string("Stopped by signal ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
    SDL_Quit();
    return code;
}
