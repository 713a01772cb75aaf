#pragma once

#include <filesystem>

namespace ContentPack {

/// A fresh folder under the system's temporary folder for generated files, removed with everything in it
/// when the scratch folder goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace ContentPack
