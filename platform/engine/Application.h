#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Status.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

/// Application services: quitting, URLs, identity, the persistent data directory.
class Application {
public:
    /// Quits at the end of the current frame (after its rendering).
    static void Quit();
    static bool IsQuitRequested() { return quitRequested_; }

    /// Hands an address to the system (a browser, a mail program): logged and recorded (OpenedUrls), then
    /// given to the opener the front end installed; without one (offscreen, tests) nothing opens.
    static void OpenURL(std::string_view url);
    using UrlOpener = std::function<void(std::string_view url)>;
    static void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    static const std::vector<std::string>& OpenedUrls() { return openedUrls_; }

    static const std::string& Version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }
    static const std::string& Identifier() { return identifier_; }
    static void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    static RuntimePlatform Platform() { return platform_; }
    static void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    static bool IsPlaying() { return true; }
    static int ProcessorCount();

    /// --data-dir, else $BRIMLOW_DATA_DIR, else $XDG_DATA_HOME/brimlow, else ~/.local/share/brimlow; made
    /// on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    /// Makes the data directory when it is missing and checks that the game can write files there; the
    /// failure names the directory and why it cannot be used.
    static Base::Status CheckPersistentDataPath();

    /// Forgets the quit request and the opened addresses (tests).
    static void Reset();

private:
    friend class Loop;
    static inline bool quitRequested_ = false;
    static inline std::vector<std::string> openedUrls_;
    static inline UrlOpener urlOpener_;
    static inline std::string version_ = "1.0.0";
    static inline std::string identifier_ = "com.brimlow.game";
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline std::filesystem::path dataPath_;
};

}  // namespace Engine
