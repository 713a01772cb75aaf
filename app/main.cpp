#include <csignal>
#include <cstdio>
#include <thread>

#include "app/Options.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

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
    if (!options->dataDir.empty()) Engine::Application::SetPersistentDataPath(options->dataDir);
    for (const auto& assignment : options->settings) Engine::Settings::SetFromArgument(assignment);
    Engine::Application::SetIdentifier(Engine::Settings::GetString("applicationIdentifier", "com.brimlow.game"));

    const auto& scenes = Engine::SceneManager::BuildScenes();
    if (scenes.empty() || !Engine::SceneManager::LoadScene(scenes.front())) {
        Base::Log::Error("No boot scene to start from");
        return 1;
    }
    Base::Log::Info("Booted scene '" + scenes.front() + "'");

    constexpr double frameSeconds = 1.0 / 60.0;
    double last = Base::Clock::MonotonicSeconds();
    if (options->frames == 0) Engine::Loop::Shutdown();
    for (long long frame = 1; !Engine::Loop::HasQuit(); ++frame) {
        // The quit takes effect at the end of the frame in which it is asked for.
        if (stopRequested || (options->frames > 0 && frame >= options->frames)) Engine::Application::Quit();
        double now = Base::Clock::MonotonicSeconds();
        Engine::Loop::Tick(static_cast<float>(now - last));
        last = now;
        double spent = Base::Clock::MonotonicSeconds() - now;
        if (spent < frameSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - spent));
    }
    Base::Log::Info("Quit after " + std::to_string(Engine::Time::GetFrameCount()) + " frames");
    return 0;
}
