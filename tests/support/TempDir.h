#pragma once

#include <filesystem>

namespace TestSupport {

/// A fresh directory under the system temp folder, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// The source tree's root, for fixtures that ship in the repo ($BRIMLOW_SOURCE_DIR overrides it).
std::filesystem::path SourceDir();
/// The build tree's root, for what the build generates and for test output ($BRIMLOW_BUILD_DIR overrides it).
std::filesystem::path BuildDir();

}  // namespace TestSupport
