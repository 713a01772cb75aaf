// tour --data-dir DIR --pictures DIR: plays the game offscreen from a fresh data directory through the
// tutorial to the lobby's download window, writing completion.png, finished.png and download.png.
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "tools/tour/Tour.h"

int main(int argc, char** argv) {
    Tour::Tour::Config config;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--data-dir") {
            config.dataDir = argv[i + 1];
        } else if (flag == "--pictures") {
            config.pictureDir = argv[i + 1];
        } else {
            config.dataDir.clear();
            break;
        }
    }
    if (argc != 5 || config.dataDir.empty() || config.pictureDir.empty()) {
        std::fputs("usage: tour --data-dir DIR --pictures DIR\n", stderr);
        return 2;
    }
    Base::MainThread::BindToCurrentThread();
    Base::Status toured = Base::Status::Ok();
    {
        Tour::Tour tour(config);
        toured = tour.Run();
    }
    SDL_Quit();
    if (!toured) {
        Base::Log::Error("tour: " + toured.Message());
        return 1;
    }
    Base::Log::Info("tour: pictures written to " + config.pictureDir.string());
    return 0;
}
