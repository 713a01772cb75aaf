#include "platform/engine/Application.h"

#include <cstdlib>
#include <thread>

#include "platform/base/Log.h"

namespace Engine {

void Application::Quit() {
    quitRequested_ = true;
}

void Application::OpenURL(std::string_view url) {
    Base::Log::Info("OpenURL: " + std::string(url));
    openedUrls_.emplace_back(url);
}

int Application::ProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

const std::filesystem::path& Application::PersistentDataPath() {
    if (dataPath_.empty()) {
        if (const char* env = std::getenv("BRIMLOW_DATA_DIR"); env && *env) {
            dataPath_ = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dataPath_ = std::filesystem::path(xdg) / "brimlow";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            dataPath_ = std::filesystem::path(home) / ".local" / "share" / "brimlow";
        } else {
            dataPath_ = std::filesystem::current_path() / "brimlow-data";
        }
        std::error_code ec;
        std::filesystem::create_directories(dataPath_, ec);
        if (ec)
            Base::Log::Error("Cannot create the data directory " + dataPath_.string() + ": " + ec.message());
    }
    return dataPath_;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    dataPath_ = std::move(path);
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
}

void Application::Reset() {
    quitRequested_ = false;
    openedUrls_.clear();
}

}  // namespace Engine
