#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/Desktop.h"
#include "app/Options.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

constexpr const char* TestPlayScene = "Scenes/TestPlay";
/// The setting the test-play scene reads for its model.
constexpr const char* TestPlayModelSetting = "testPlayColoringObject";

void OnSignal(int) {
    stopRequested = 1;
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
    if (!options->dataDir.empty())
        Engine::Application::SetPersistentDataPath(options->dataDir);
    for (const auto& assignment : options->settings)
        Engine::Settings::SetFromArgument(assignment);
    if (!options->testPlay.empty())
        Engine::Settings::SetFromArgument(std::string(TestPlayModelSetting) + "=" + options->testPlay);
    Engine::Application::SetIdentifier(
        Engine::Settings::GetString("applicationIdentifier", "com.brimlow.game"));

    int code = 1;
    {
        // The window comes first: the boot scene already sees the real screen size.
        App::Desktop desktop(*options);
        if (desktop.Open()) {
            const auto& scenes = Engine::SceneManager::BuildScenes();
            // A test play starts from its own scene, whose launcher colours one model.
            const std::string boot = !options->testPlay.empty() ? TestPlayScene
                                     : scenes.empty()           ? std::string()
                                                                : scenes.front();
            if (boot.empty() || !Engine::SceneManager::LoadScene(boot)) {
                Base::Log::Error("No boot scene to start from");
            } else {
                Base::Log::Info("Booted scene '" + boot + "'");
                code = desktop.Run([] { return stopRequested != 0; });
            }
        }
    }
    SDL_Quit();
    return code;
}
