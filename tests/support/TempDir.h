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

/// The source tree's root (set by the test runner), for fixtures that ship in the repo.
std::filesystem::path SourceDir();

}  // namespace TestSupport
