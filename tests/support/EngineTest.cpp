/*
 * Puts the engine's process-wide state back to a known start around a test and steps its frames by
 * hand. Time for the engine moves only through Tick, while RunUntil also watches real time for
 * work on other threads.
 */
#include "tests/support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/base/ResetRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Settings.h"

namespace TestSupport {

EngineTest::EngineTest() {
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // tests never play sound
    Base::Log::SetConsoleEnabled(false);
    Base::Log::SetEnabled(true);
    Engine::Debug::SetLogEnabled(true);
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Engine::Loop::SetRenderer(nullptr);
    Engine::Screen::SetSize(540, 960);
    Engine::Application::SetPersistentDataPath(dataDir.Path() / "data");
    Engine::Resources::SetRoot(SourceDir() / "resources");
    Engine::Settings::Reload();
}

EngineTest::~EngineTest() {
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Base::Log::SetConsoleEnabled(true);
}

void EngineTest::Tick(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // Moved before the frame, so code in it reads the new time; 1/60 s becomes 16667
        // microseconds.
        clock->AdvanceMicroseconds(static_cast<std::int64_t>(std::llround(dt * 1e6)));
        Engine::Loop::Tick(dt);
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Measured on the real clock, because the manual one moves with the ticks themselves.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, since the last frame may have fulfilled it just as time ran out.
    return done();
}

}  // namespace TestSupport
