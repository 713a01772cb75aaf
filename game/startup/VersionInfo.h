#pragma once

#include <string>

#include "game/core/DeployMarket.h"
#include "game/startup/PatchManager.h"

namespace Content::Startup {

/// The build's version constants. The patch description must list `version` for this build to be served;
/// the application reports it as its version (`Engine::Application::Version`).
class VersionInfo {
public:
    static constexpr const char* version = "1.2.7";
    static constexpr int versionCode = 727;
    static constexpr int revision = 3959;
    static constexpr GameFramework::DeployMarket targetMarket = GameFramework::DeployMarket::GooglePlay;
    static constexpr Patch::PatchManager::PatchServerType patchServerType =
        Patch::PatchManager::PatchServerType::Live;

    /// "1.2.7 (727) r3959": the version, the version code in parentheses and the revision after an "r".
    static std::string ToSting();
};

}  // namespace Content::Startup
