/*
 * Keeps the process-wide application state in static members: the quit flag, the opened addresses
 * and the data directory. The directory is chosen on first request and then remembered, while
 * CheckPersistentDataPath proves by a real write that it can be used.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace Engine {

void Application::Quit() {
    quitRequested_ = true;
}

void Application::OpenURL(std::string_view url) {
    Base::Log::Info("OpenURL: " + std::string(url));
    // Recorded before the opener runs, so the address is listed even when no opener is installed.
    openedUrls_.emplace_back(url);
    if (urlOpener_)
        urlOpener_(url);
}

int Application::ProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // The standard library returns 0 when the count is unknown; callers get at least 1.
    return n == 0 ? 1 : static_cast<int>(n);
}

const std::filesystem::path& Application::PersistentDataPath() {
    // Resolved once: later changes to the environment have no effect, and a path set beforehand
    // wins. Setting an empty path makes the next call choose again.
    if (dataPath_.empty()) {
        // A variable that is set but empty counts as unset, here and in the branches below.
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
        // A failure is only logged and the path is still returned; CheckPersistentDataPath is the
        // call that reports it to the caller.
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

Base::Status Application::CheckPersistentDataPath() {
    const std::filesystem::path& dir = PersistentDataPath();
    auto refuse = [&](const std::string& why) {
        return Base::Status::Fail("cannot use the data directory " + dir.string() + ": " + why);
    };
    std::error_code ec;
    // Repeated here because PersistentDataPath creates the directory only when it chooses it, not
    // when the path is already remembered. An existing directory is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return refuse(ec.message());
    if (!std::filesystem::is_directory(dir, ec))
        return refuse("it is not a directory");
    // Writing a file is the one sure test: permissions, a read-only mount and quotas all show in it.
    const std::filesystem::path probe = dir / ".write-check";
    Base::Status written = Base::Files::WriteAtomic(probe, std::string_view());
    if (!written)
        return refuse(written.Message());
    Base::Files::Delete(probe);
    return Base::Status::Ok();
}

// The URL opener, the data path and the identity settings stay as they are.
void Application::Reset() {
    quitRequested_ = false;
    openedUrls_.clear();
}

}  // namespace Engine
