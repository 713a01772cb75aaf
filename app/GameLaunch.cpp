#include "app/GameLaunch.h"

#include "game/startup/StartupViewModel.h"
#include "game/startup/VersionInfo.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#ifdef BRIMLOW_DEVELOPER_BUILD
#include "game/devpanel/AdminMode.h"
#endif

namespace App {
namespace {

constexpr const char* TestPlayScene = "Scenes/TestPlay";
/// The setting the test-play scene reads for its model.
constexpr const char* TestPlayModelSetting = "testPlayColoringObject";
constexpr const char* TestPlayDioramaScene = "Scenes/TestPlayDiorama";
/// The setting the diorama test-play scene reads for its diorama.
constexpr const char* TestPlayDioramaSetting = "testPlayDiorama";

}  // namespace

std::optional<GameLaunch::Refusal> GameLaunch::Prepare(const Options& options) {
    if (Base::Status found = Engine::Resources::Locate(options.resourcesDir); !found)
        return Refusal{found.Message() + "; give --resources DIR or set $BRIMLOW_RESOURCES_DIR", 1};
    for (const auto& assignment : options.settings) {
        if (Base::Status set = Engine::Settings::SetFromArgument(assignment); !set)
            return Refusal{"--set " + assignment + ": " + set.Message(), 2};
    }
    if (!options.dataDir.empty())
        Engine::Application::SetPersistentDataPath(options.dataDir);
    if (Base::Status usable = Engine::Application::CheckPersistentDataPath(); !usable)
        return Refusal{usable.Message(), 1};
    if (!options.testPlay.empty())
        Engine::Settings::Set(TestPlayModelSetting, options.testPlay);
    if (!options.testPlayDiorama.empty())
        Engine::Settings::Set(TestPlayDioramaSetting, options.testPlayDiorama);
    Engine::Application::SetIdentifier(
        Engine::Settings::GetString("applicationIdentifier", "com.brimlow.game"));
    // The content server serves the app versions its patch description lists: this build's own.
    Engine::Application::SetVersion(Content::Startup::VersionInfo::version);
    // The game's start-up runs the start-up sequence; a test play keeps the stand-in of its own scene,
    // which picks the model or the diorama it was asked for.
    if (options.testPlay.empty() && options.testPlayDiorama.empty())
        Content::Startup::StartupViewModel::Install();
    return std::nullopt;
}

bool GameLaunch::Boot(const Options& options) {
    const auto& scenes = Engine::SceneManager::BuildScenes();
    // A test play starts from its own scene, whose launcher colours one model or plays one diorama.
    const std::string boot = !options.testPlay.empty()          ? TestPlayScene
                             : !options.testPlayDiorama.empty() ? TestPlayDioramaScene
                             : scenes.empty()                   ? std::string()
                                                                : scenes.front();
    if (boot.empty() || !Engine::SceneManager::LoadScene(boot)) {
        Base::Log::Error("No boot scene to start from");
        return false;
    }
    Base::Log::Info("Booted scene '" + boot + "'");
#ifdef BRIMLOW_DEVELOPER_BUILD
    // Only a developer build carries the developer panel and its open button.
    Admin::AdminMode::PlaceInScene();
#endif
    return true;
}

}  // namespace App
