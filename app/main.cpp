/*
 * Parses the command line, prepares the game, opens the window, boots and runs, turning each early
 * stop into an exit status. The signal handler and the running desktop share one flag, which the
 * desktop gets as a callback to ask.
 */
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/Desktop.h"
#include "app/GameLaunch.h"
#include "app/Options.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"

namespace {

// Zero means no signal yet. The handler only stores the number, as little else is allowed inside
// one.
volatile std::sig_atomic_t stopSignal = 0;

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
    if (auto refused = App::GameLaunch::Prepare(*options))
        return Refuse(refused->message, refused->status);

    // Stays 1 if the window does not open or the boot fails.
    int code = 1;
    {
        // The window comes first: the boot scene already sees the real screen size.
        App::Desktop desktop(*options);
        if (desktop.Open()) {
            if (App::GameLaunch::Boot(*options))
                code = desktop.Run([] { return stopSignal != 0; });
        }
    }
    if (stopSignal != 0)
        Base::Log::Info(std::string("Stopped by signal ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
    // The block above has ended, so the desktop's destructor runs before SDL shuts down.
    SDL_Quit();
    return code;
}
