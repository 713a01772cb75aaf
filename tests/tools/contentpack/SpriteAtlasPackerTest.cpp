/*
 * Checks how pictures are packed into one atlas page, first in memory and then from a folder on
 * disk. The in-memory tests use pictures whose pixels encode their own position, so a misplaced,
 * mixed up or overwritten picture shows in a few samples. The folder tests write PNG files and an
 * optional slices.json, build the atlas, and load it back through the engine to compare rects,
 * borders and pixels. Refused input must give a message that names the culprit, and the folder
 * build must then leave no output.
 */
#include "tools/contentpack/SpriteAtlasPacker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SpriteAtlas.h"
#include "tests/support/TempDir.h"
#include "tools/contentpack/Command.h"

namespace {

using ContentPack::SpriteAtlasPacker;

/// A picture whose every pixel tells where it is: red x, green y, blue the picture's own mark.
Engine::Texture2D Picture(int width, int height, std::uint8_t mark) {
    // Coordinates are stored in a byte and wrap at 256: column 2043 of the widest accepted picture
    // gets red 251. A pixel is therefore unique only within a 256 by 256 area.
    Engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, Engine::Color32(std::uint8_t(x), std::uint8_t(y), mark, 255));
    }
    return picture;
}

struct Size {
    int width, height;
};

// One row of the table below. A row either gives the exact page size or, with a width of 0, a part
// of the refusal.
struct PackCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* what;
    std::vector<Size> pictures;
    // Added on each of the four sides: a 10x10 picture with padding 2 takes a 14x14 box, which
    // gets a page 16 high.
    int padding;
    // The padding counts towards this limit: 2044 + 2 * 2 is exactly 2048 and fits, while a width
    // of 2045 comes to 2049 and is refused.
    int maxPageSize;
    int pageWidth;  ///< 0 when the set is refused
    int pageHeight;
    const char* error;  ///< part of the reason when refused
};

class SpriteAtlasPackTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(SpriteAtlasPackTest, PlacesEveryPictureApartOrRefusesTheSet) {
    const PackCase& c = GetParam();
    std::vector<SpriteAtlasPacker::Input> inputs;
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
        SpriteAtlasPacker::Input input;
        // The index goes into the name so that a packed sprite can be traced to its input,
        // whatever order the packer returns.
        input.name = "p" + std::to_string(i);
        // The mark differs from picture to picture, so a sample taken from the wrong one does not
        // match even at equal coordinates.
        input.picture = Picture(c.pictures[i].width, c.pictures[i].height, std::uint8_t(i + 1));
        inputs.push_back(std::move(input));
    }
    auto result = SpriteAtlasPacker::Pack(inputs, {c.maxPageSize, c.padding});
    // Refused sets end here, as there is no page to look at.
    if (c.pageWidth == 0) {
        ASSERT_FALSE(result);
        EXPECT_NE(result.Message().find(c.error), std::string::npos) << result.Message();
        return;
    }
    ASSERT_TRUE(result) << result.Message();
    const SpriteAtlasPacker::Packed* packed = &result.Value();
    EXPECT_EQ(packed->page.Width(), c.pageWidth);
    EXPECT_EQ(packed->page.Height(), c.pageHeight);
    ASSERT_EQ(packed->sprites.size(), inputs.size());
    for (const auto& a : packed->sprites) {
        // Drops the leading "p" and reads the rest as the index, so "p3" leads to inputs[3].
        const auto& input = inputs[std::stoul(a.name.substr(1))];
        EXPECT_EQ(a.width, input.picture.Width());
        EXPECT_EQ(a.height, input.picture.Height());
        // The padded box stays on the page and clear of every other one.
        EXPECT_GE(a.x - c.padding, 0);
        EXPECT_GE(a.y - c.padding, 0);
        EXPECT_LE(a.x + a.width + c.padding, c.pageWidth);
        EXPECT_LE(a.y + a.height + c.padding, c.pageHeight);
        for (const auto& b : packed->sprites) {
            // Sprites are told apart by address, so only the sprite itself is skipped.
            if (&a == &b)
                continue;
            // Two boxes are apart when one ends before the other starts on at least one axis.
            // Touching is allowed: four 32x32 pictures without padding fill a 64x64 page, where
            // one box ends at 32 and the next starts at 32.
            const bool apart = a.x + a.width + c.padding <= b.x - c.padding ||
                               b.x + b.width + c.padding <= a.x - c.padding ||
                               a.y + a.height + c.padding <= b.y - c.padding ||
                               b.y + b.height + c.padding <= a.y - c.padding;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
        // The picture lies on the page as it was, and its edges repeat into the padding.
        EXPECT_EQ(packed->page.At(a.x, a.y), input.picture.At(0, 0));
        // Together with the top-left sample this fixes both the position and the orientation, as a
        // flipped picture would swap the coordinates stored in its corners.
        EXPECT_EQ(packed->page.At(a.x + a.width - 1, a.y + a.height - 1),
                  input.picture.At(a.width - 1, a.height - 1));
        // Without padding there is nothing to sample, and the column right of the picture may
        // already belong to a neighbour or lie off the page.
        if (c.padding > 0) {
            // The padding's outermost corner repeats the picture's corner pixel, and the column to
            // the right repeats the last column row by row.
            EXPECT_EQ(packed->page.At(a.x - c.padding, a.y - c.padding), input.picture.At(0, 0));
            EXPECT_EQ(packed->page.At(a.x + a.width, a.y + a.height / 2),
                      input.picture.At(a.width - 1, a.height / 2));
        }
    }
}

// The mixed heights show how shelves fill. With padding 1 the boxes are 32x62, 102x22, 22x22 and
// 62x12. On a page 128 wide, 102 does not fit beside 32 and opens a second shelf, 22 fits beside
// it (124), and 62 opens a third, so the height is 62 + 22 + 12 = 96. In the refused set of five,
// each box is 604 wide and high, so a 1024 page has room for only one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteAtlasPackTest,
    ::testing::Values(
        PackCase{"OneSmallPictureTakesTheSmallestPage", {{10, 10}}, 2, 2048, 64, 16, ""},
        PackCase{"NoPictures", {}, 2, 2048, 64, 4, ""},
        PackCase{
            "ThreeInAColumnTakeLessAreaThanSideBySide", {{40, 40}, {40, 40}, {40, 40}}, 2, 2048, 64, 132, ""},
        PackCase{"MixedHeightsShareShelves", {{30, 60}, {100, 20}, {20, 20}, {60, 10}}, 1, 2048, 128, 96, ""},
        PackCase{
            "EqualAreasTakeTheNarrowerPage", {{32, 32}, {32, 32}, {32, 32}, {32, 32}}, 0, 2048, 64, 64, ""},
        PackCase{"ExactlyThePageWithPadding", {{2044, 10}}, 2, 2048, 2048, 16, ""},
        PackCase{"WiderThanThePageWithPadding", {{2045, 10}}, 2, 2048, 0, 0, "larger than the page"},
        PackCase{"HigherThanThePage", {{10, 300}}, 0, 256, 0, 0, "larger than the page"},
        PackCase{"TooManyForOnePage",
                 {{600, 600}, {600, 600}, {600, 600}, {600, 600}, {600, 600}},
                 2,
                 1024,
                 0,
                 0,
                 "do not fit on one page"}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.what); });

TEST(SpriteAtlasPackerTest, RefusesBadInputsWithTheirName) {
    struct Bad {
        SpriteAtlasPacker::Input a, b;
        const char* error;
    };
    // Sets only the left and right borders, at indices 0 and 2. In the last case 5 + 4 = 9 exceeds
    // the picture's width of 8, though each border alone would fit.
    auto input = [](std::string name, Engine::Texture2D picture, int left = 0, int right = 0) {
        SpriteAtlasPacker::Input in;
        in.name = std::move(name);
        in.picture = std::move(picture);
        in.border[0] = left;
        in.border[2] = right;
        return in;
    };
    const std::vector<Bad> cases = {
        {input("icon", Picture(4, 4, 1)), input("icon", Picture(8, 8, 2)), "two pictures named 'icon'"},
        {input("", Picture(4, 4, 1)), input("b", Picture(4, 4, 2)), "without a name"},
        {input("a", Picture(4, 4, 1)), input("blank", Engine::Texture2D()), "'blank' is an empty picture"},
        {input("a", Picture(4, 4, 1)), input("frame", Picture(8, 8, 2), 5, 4), "'frame': border is larger"},
    };
    for (const Bad& c : cases) {
        // The faulty picture is packed together with another one, so the message has to say which
        // of the two is meant.
        auto packed = SpriteAtlasPacker::Pack({c.a, c.b}, {});
        EXPECT_FALSE(packed);
        EXPECT_NE(packed.Message().find(c.error), std::string::npos) << packed.Message();
    }
}

// Filtering mixes the colours of neighbouring pixels even where alpha is 0, so black behind a
// transparent pixel would leave a dark rim.
TEST(SpriteAtlasPackerTest, TransparentPixelsTakeTheColourBesideThemSoEdgesDoNotDarken) {
    Engine::Texture2D picture(4, 1);
    picture.Set(0, 0, Engine::Color32(200, 100, 50, 255));
    SpriteAtlasPacker::Input input;
    input.name = "soft";
    input.picture = picture;
    auto result = SpriteAtlasPacker::Pack({input}, {2048, 2});
    ASSERT_TRUE(result) << result.Message();
    const SpriteAtlasPacker::Packed* packed = &result.Value();
    const auto& at = packed->sprites[0];
    EXPECT_EQ(packed->page.At(at.x + 1, at.y), Engine::Color32(200, 100, 50, 0));
    // Three pixels away from the opaque one: the colour must spread through the whole transparent
    // run and not just to the direct neighbour, while alpha stays 0.
    EXPECT_EQ(packed->page.At(at.x + 3, at.y), Engine::Color32(200, 100, 50, 0));
}

class SpriteAtlasFolderTest : public ::testing::Test {
protected:
    // The cache is cleared before and after each test, so an atlas loaded by one test is not
    // handed to another that uses the same path.
    SpriteAtlasFolderTest() { Engine::Assets::ClearCache(); }
    ~SpriteAtlasFolderTest() override { Engine::Assets::ClearCache(); }

    // A failed assertion returns from this helper only. The test body goes on and fails later on
    // what was not written.
    void WritePicture(const std::string& name, const Engine::Texture2D& picture) {
        ASSERT_TRUE(Base::Files::WriteAtomic(dir / "src" / name, picture.EncodePng()));
    }
    void WriteText(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Base::Files::WriteAtomic(dir / "src" / name, text));
    }
    // The page image is expected beside the atlas under the same stem, as UI.png.
    Base::Status Build() {
        return SpriteAtlasPacker::BuildFolder(dir / "src", dir / "out/SpriteAtlas/UI.spriteatlas", {});
    }

    TestSupport::TempDir dir;
};

TEST_F(SpriteAtlasFolderTest, TheCommandWritesAnAtlasTheEngineLoadsBack) {
    WritePicture("panel.png", Picture(24, 16, 1));
    WritePicture("icon_item_bomb.png", Picture(12, 12, 2));
    // Keys are picture names without the extension. The four values differ enough that a swap of
    // top and bottom would show below.
    WriteText("slices.json", R"({"panel": {"left": 6, "right": 6, "top": 5, "bottom": 4}})");
    WriteText("README.md", "not a picture");
    const ContentPack::Command* atlas = nullptr;
    for (const auto& c : ContentPack::Commands()) {
        if (c.name == "atlas")
            atlas = &c;
    }
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->run({(dir / "src").string(), (dir / "out/SpriteAtlas/UI.spriteatlas").string()}), 0);

    auto source = std::make_shared<Engine::DirectoryAssetSource>(dir / "out", "out");
    std::string error;
    auto loaded = Engine::Assets::Load<Engine::SpriteAtlas>(source, "SpriteAtlas/UI.spriteatlas", &error);
    ASSERT_TRUE(loaded) << error;
    // Two pictures give two sprites: neither slices.json nor the README counts as one.
    EXPECT_EQ(loaded->GetSpriteCount(), 2);
    auto panel = loaded->GetSprite("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetRect().width, 24);
    EXPECT_EQ(panel->GetRect().height, 16);
    // The loaded border runs left, bottom, right, top, so the slice above comes back as 6, 4, 6,
    // 5.
    EXPECT_EQ(panel->Border().x, 6);
    EXPECT_EQ(panel->Border().y, 4);
    EXPECT_EQ(panel->Border().z, 6);
    EXPECT_EQ(panel->Border().w, 5);
    auto bomb = loaded->GetSprite("icon_item_bomb");
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->HasBorder());
    // The sprite's top-left pixel is the picture's: rects count from the bottom, rows from the top.
    const auto& r = bomb->GetRect();
    // Turns the rect's bottom-based y into a row counted from the top: on a page 64 high, a rect
    // with y 50 and height 12 starts at row 2. The pixel 3 to the right and 5 down must then read
    // (3, 5) with the mark 2.
    const int top = loaded->Texture()->Height() - static_cast<int>(r.y + r.height);
    EXPECT_EQ(loaded->Texture()->At(static_cast<int>(r.x) + 3, top + 5), Engine::Color32(3, 5, 2, 255));
}

TEST_F(SpriteAtlasFolderTest, RefusesWhatWouldMakeABrokenAtlasAndWritesNothing) {
    struct Case {
        const char* what;
        // Runs after the folder has been reset and holds a valid panel.png, so the case only adds
        // the file that spoils it.
        std::function<void()> arrange;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"slice without picture", [&] { WriteText("slices.json", R"({"panle": {"left": 2}})"); },
         "slices.json names 'panle'"},
        {"bad slice", [&] { WriteText("slices.json", R"({"panel": {"left": -2}})"); }, "border must be"},
        {"slice larger than picture",
         [&] { WriteText("slices.json", R"({"panel": {"left": 20, "right": 20}})"); },
         "'panel': border is larger"},
        {"not a picture", [&] { WriteText("broken.png", "nothing"); }, "broken.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the slices.json of an earlier case would still be there and could cause
        // the refusal in place of the case's own fault.
        std::filesystem::remove_all(dir / "src");
        std::filesystem::remove_all(dir / "out");
        // 24 pixels wide, so left and right borders of 20 each add up to 40 and are too large.
        WritePicture("panel.png", Picture(24, 16, 1));
        c.arrange();
        Base::Status built = Build();
        EXPECT_FALSE(built);
        EXPECT_NE(built.Message().find(c.error), std::string::npos) << built.Message();
        // Neither the description nor the page may exist, since one without the other would be a
        // broken atlas.
        EXPECT_FALSE(std::filesystem::exists(dir / "out/SpriteAtlas/UI.spriteatlas"));
        EXPECT_FALSE(std::filesystem::exists(dir / "out/SpriteAtlas/UI.png"));
    }
    EXPECT_FALSE(SpriteAtlasPacker::BuildFolder(dir / "src", dir / "out/UI.atlas", {}));
    EXPECT_FALSE(SpriteAtlasPacker::BuildFolder(dir / "none", dir / "out/UI.spriteatlas", {}));
}

}  // namespace
