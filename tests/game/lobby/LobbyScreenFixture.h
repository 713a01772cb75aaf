#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/game/lobby/LobbyFixture.h"

namespace App {
class Desktop;
}

namespace LobbyTests {

/// A lobby on the build's resources under a sky-coloured main camera, drawn by the desktop front end
/// offscreen on Mesa's software renderer; pictures compare with the references of a test folder.
class LobbyScreenTest : public LobbyTest {
protected:
    static constexpr int Width = 360;
    static constexpr int Height = 640;

    /// `referenceDir`: the folder of the source tree holding the reference pictures.
    explicit LobbyScreenTest(std::filesystem::path referenceDir);
    ~LobbyScreenTest() override;

    /// The screen as the last frame left it, against the reference <name>.png.
    ::testing::AssertionResult Matches(const std::string& name);

    std::unique_ptr<App::Desktop> desktop;

private:
    std::filesystem::path referenceDir_;
};

}  // namespace LobbyTests
