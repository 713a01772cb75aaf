#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

/// Command-line options of the desktop front end.
struct Options {
    std::string dataDir;                ///< --data-dir DIR
    std::string resourcesDir;           ///< --resources DIR: where to look when none are beside the program
    long long frames = -1;              ///< --frames N: run N frames then quit (-1: until asked to quit)
    std::vector<std::string> settings;  ///< --set KEY=VALUE, in order
    std::string screenshot;             ///< --screenshot FILE: PNG of the last frame
    int width = 540;                    ///< --size WxH: the window in screen points
    int height = 960;
    bool offscreen = false;  ///< --offscreen: SDL's offscreen driver, no display needed
    std::string testPlay;    ///< --test-play MODEL: colour one sample model (the test-play scene)
    bool help = false;

    /// Parses argv; on a bad option returns nothing and sets `error`.
    static std::optional<Options> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace App
