#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "tools/contentpack/VoxelModel.h"

namespace App {
class Desktop;
}

namespace ColoringTests {

/// The desktop front end drawing a colouring test's screen offscreen on Mesa's software renderer, with the
/// built font copied into the test's resources; pictures compare with tests/game/coloring/references.
class ColoringScreenshots {
public:
    static constexpr int Width = 360;
    static constexpr int Height = 640;

    explicit ColoringScreenshots(const std::filesystem::path& resources);
    ~ColoringScreenshots();

    /// The screen as the last frame left it, against the reference <name>.png.
    ::testing::AssertionResult LooksLike(const char* name) const;
    /// The duck sample model the pictures show; nothing (with a test failure) when it cannot be read.
    static std::optional<ContentPack::VoxelModel> Duck();

private:
    std::unique_ptr<App::Desktop> desktop_;
};

}  // namespace ColoringTests
