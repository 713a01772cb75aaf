/*
 * Formats the build's three version constants as one line of text.
 */
#include "game/startup/VersionInfo.h"

namespace Content::Startup {

std::string VersionInfo::ToSting() {
    return std::string(version) + " (" + std::to_string(versionCode) + ") r" + std::to_string(revision);
}

}  // namespace Content::Startup
