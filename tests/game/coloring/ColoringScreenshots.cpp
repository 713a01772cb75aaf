/*
 * Opens an offscreen desktop front end for the picture tests, reads its framebuffer back and
 * compares it with stored references. The constructor must run before the frames to be pictured,
 * as it supplies both the font and the render target.
 */
#include "tests/game/coloring/ColoringScreenshots.h"

#include <cstdlib>
#include <string>

#include "app/Desktop.h"
#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"
#include "tools/contentpack/VoxFile.h"

namespace ColoringTests {

ColoringScreenshots::ColoringScreenshots(const std::filesystem::path& resources) {
    // Set before the desktop opens, so that the renderer can read them at start. The final 0 keeps
    // a value already in the environment.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    std::filesystem::copy(
        TestSupport::BuildDir() / "app" / "resources" / "Fonts", resources / "Fonts",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    App::Options options;
    options.offscreen = true;
    options.width = Width;
    options.height = Height;
    desktop_ = std::make_unique<App::Desktop>(options);
    EXPECT_TRUE(desktop_->Open());
}

// Defined here, where App::Desktop is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
ColoringScreenshots::~ColoringScreenshots() = default;

::testing::AssertionResult ColoringScreenshots::LooksLike(const char* name) const {
    // Reads what is already drawn and runs no frame itself, so the caller ticks first.
    Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
    return RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/coloring/references",
                                           picture, name);
}

std::optional<ContentPack::VoxelModel> ColoringScreenshots::Duck() {
    std::string error;
    auto bytes = Base::Files::ReadAll(TestSupport::SourceDir() / "content/models/Duck.vox", &error);
    EXPECT_TRUE(bytes) << error;
    // Unreadable bytes skip the parser and give an empty result.
    auto model = bytes ? ContentPack::VoxFile::Read(*bytes, error) : std::nullopt;
    EXPECT_TRUE(model) << error;
    return model;
}

}  // namespace ColoringTests
