/*
 * Feeds atlas descriptions and page pictures from an in-memory asset source through Engine::Assets
 * and checks the SpriteAtlas that comes back, or the error text when none does. The fixture stores
 * one generated page and writes the description under test beside it, so a load runs through the
 * source, the atlas decoder and the picture decoder. The asset cache is shared by the whole
 * process and the tests reuse one atlas path, so the fixture clears it before and after each test.
 * Good descriptions are checked for rectangles, borders and lifetime; bad ones run as a table of
 * cases, each with the words its error must contain.
 */
#include "platform/engine/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Assets.h"

namespace EngineTests {
namespace {

/// Files held in memory, as a bundle's would be.
class MemorySource : public Engine::AssetSource {
public:
    std::string Describe() const override { return "memory"; }
    // The map is keyed by std::string with the default ordering, which cannot look up a
    // string_view, so the path is copied first.
    bool Exists(std::string_view path) const override { return files.contains(std::string(path)); }
    // Returns a copy of the stored bytes, so a later Put does not change what a caller already
    // holds. On a missing path it fills error, if one was given, and returns nullopt; the
    // PageMissing case below expects this very wording to reach the atlas error.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override {
        auto it = files.find(std::string(path));
        if (it == files.end()) {
            if (error)
                *error = "No asset '" + std::string(path) + "' in memory";
            return std::nullopt;
        }
        return it->second;
    }
    // Stores the characters as raw bytes without a terminating zero, and replaces an earlier file
    // at the same path.
    void Put(const std::string& path, const std::string& text) {
        files[path] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
};

/// A 16 x 8 page: the left half red, the right half green, the top row blue.
std::vector<std::uint8_t> PagePng() {
    Engine::Texture2D page(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The test for y == 0 comes first, so the blue row wins over both halves: pixel (12,
            // 0) is blue, while (12, 1) is green.
            page.Set(x, y,
                     y == 0  ? Engine::Color32(0, 0, 255, 255)
                     : x < 8 ? Engine::Color32(255, 0, 0, 255)
                             : Engine::Color32(0, 255, 0, 255));
        }
    }
    return page.EncodePng();
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    // The source member has its own initializer, which runs before this body, so it can be filled
    // here. The page lies in UI/ beside the atlas because descriptions name it relative to their
    // own folder.
    SpriteAtlasTest() {
        Engine::Assets::ClearCache();
        source->files["UI/page.png"] = PagePng();
    }
    ~SpriteAtlasTest() override { Engine::Assets::ClearCache(); }

    // Writes the description at the fixed path before loading it. While an atlas from that path is
    // still held, the cache hands out the same object and a new description would not be read, so
    // a test should release the first atlas before loading a second. The result is null on
    // failure, with the reason in error.
    std::shared_ptr<Engine::SpriteAtlas> Load(const std::string& description, std::string& error) {
        source->Put("UI/Atlas.spriteatlas", description);
        return Engine::Assets::Load<Engine::SpriteAtlas>(source, "UI/Atlas.spriteatlas", &error);
    }

    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
};

TEST_F(SpriteAtlasTest, SpritesKeepTheirRectsFromTheBottomLeftAndTheirBorders) {
    std::string error;
    // The rectangles are given as x, y, width, height, with y counted down from the top of the
    // page. Green leaves out its border, which is allowed and means none.
    auto atlas = Load(R"({"version": 1, "page": "page.png", "sprites": [
        {"name": "red", "rect": [0, 0, 8, 8], "border": {"left": 2, "bottom": 1, "right": 3, "top": 4}},
        {"name": "green", "rect": [8, 1, 8, 7]}]})",
                      error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->GetSpriteCount(), 2);
    EXPECT_EQ(atlas->Texture()->Width(), 16);
    auto red = atlas->GetSprite("red");
    auto green = atlas->GetSprite("green");
    ASSERT_TRUE(red && green);
    // The bottom edge is page height - y - height, here 8 - 0 - 8 = 0. Red spans the full height,
    // so its rectangle reads the same in both directions; green is the one that shows the flip.
    EXPECT_EQ(red->GetRect(), Engine::Rect(0, 0, 8, 8));
    // The border's x, y, z and w hold left, bottom, right and top. Four different numbers are used
    // so that a swapped pair would show.
    EXPECT_EQ(red->Border().x, 2);
    EXPECT_EQ(red->Border().y, 1);
    EXPECT_EQ(red->Border().z, 3);
    EXPECT_EQ(red->Border().w, 4);
    EXPECT_TRUE(red->HasBorder());
    // Rows 1..7 from the top are rows 0..6 from the bottom.
    EXPECT_EQ(green->GetRect(), Engine::Rect(8, 0, 8, 7));
    EXPECT_FALSE(green->HasBorder());
    EXPECT_EQ(green->Texture(), atlas->Texture());
    EXPECT_EQ(atlas->GetSprites().front(), red);
    EXPECT_EQ(atlas->GetSprite("blue"), nullptr);
    // Texture pixels are still addressed from the top, unlike sprite rectangles: x = 12 lies in
    // the green half, but row 0 is the blue one.
    EXPECT_EQ(atlas->Texture()->At(12, 0), Engine::Color32(0, 0, 255, 255));

    // A sprite keeps its atlas alive, and so cached.
    std::weak_ptr<Engine::SpriteAtlas> weak = atlas;
    // From here only the two sprites hold the atlas.
    atlas.reset();
    EXPECT_FALSE(weak.expired());
    // Both the loaded pointer and the locked one are temporaries that end with this statement, so
    // they do not keep the atlas alive for the last check.
    EXPECT_EQ(Engine::Assets::Load<Engine::SpriteAtlas>(source, "UI/Atlas.spriteatlas"), weak.lock());
    red.reset();
    green.reset();
    // The atlas goes with its last sprite, which also shows that the cache holds no owning
    // reference.
    EXPECT_TRUE(weak.expired());
}

TEST_F(SpriteAtlasTest, AnAtlasPathWithoutItsExtensionNamesTheSameFile) {
    std::string error;
    // An empty sprite list is valid, unlike an absent one. The returned atlas is dropped at once;
    // what matters to the rest of the test is the file that Load left in the source.
    ASSERT_TRUE(Load(R"({"version": 1, "page": "page.png", "sprites": []})", error)) << error;
    EXPECT_EQ(Engine::SpriteAtlas::FileFor("UI/Atlas"), "UI/Atlas.spriteatlas");
    EXPECT_EQ(Engine::SpriteAtlas::FileFor("UI/Atlas.spriteatlas"), "UI/Atlas.spriteatlas");
    auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(source, "UI/Atlas", &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->GetSpriteCount(), 0);
}

// One refused description. The text in what becomes part of the test name, so it must be unique
// and made of letters and digits. The description is a std::string because WithSprite builds some
// of them at run time, and error is a part of the message, not the whole.
struct BadAtlas {
    const char* what;
    std::string description;
    const char* error;
};

// SpriteAtlasTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpriteAtlasDecodeErrorTest : public SpriteAtlasTest, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(SpriteAtlasDecodeErrorTest, IsRefusedWithTheReason) {
    // Exists for the PageNotAPicture case: the file is found, but its bytes are no picture, so the
    // failure comes from decoding and not from reading.
    source->Put("UI/broken.png", "not a picture");
    std::string error;
    EXPECT_FALSE(Load(GetParam().description, error));
    // The message must name the atlas even when the fault lies in its page, so that the
    // description to correct can be found.
    EXPECT_NE(error.find("UI/Atlas.spriteatlas"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Puts the text inside the sprite list of an otherwise valid description, so the sprite is the one
// thing that can be refused. Several objects separated by commas fit too, as in TwoOfOneName.
std::string WithSprite(const std::string& sprite) {
    return R"({"version": 1, "page": "page.png", "sprites": [)" + sprite + "]}";
}

// The page is 16 x 8, which gives the limits: RightOfThePage ends at 9 + 8 = 17, BelowThePage at 1
// + 8 = 9. The border cases exceed an 8 x 8 rectangle with 5 + 4 = 9 across and 9 upwards.
// HugeRect is 2^32 + 1 wide, which would become a valid width of 1 if cut to 32 bits before the
// check.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteAtlasDecodeErrorTest,
    ::testing::Values(
        BadAtlas{"NotJson", "{\"version\": 1, \"page\"", "not an atlas description"},
        BadAtlas{"JsonArray", "[]", "not an atlas description"},
        BadAtlas{"NewerVersion", R"({"version": 2, "page": "page.png", "sprites": []})", "version"},
        BadAtlas{"NoPage", R"({"version": 1, "sprites": []})", "no page"},
        BadAtlas{"PageOutsideItsFolder", R"({"version": 1, "page": "../page.png", "sprites": []})",
                 "refused page path"},
        BadAtlas{"PageMissing", R"({"version": 1, "page": "none.png", "sprites": []})",
                 "No asset 'UI/none.png'"},
        BadAtlas{"PageNotAPicture", R"({"version": 1, "page": "broken.png", "sprites": []})",
                 "cannot decode"},
        BadAtlas{"NoSpriteList", R"({"version": 1, "page": "page.png"})", "no sprite list"},
        BadAtlas{"NamelessSprite", WithSprite(R"({"rect": [0, 0, 1, 1]})"), "without a name"},
        BadAtlas{"EmptyName", WithSprite(R"({"name": "", "rect": [0, 0, 1, 1]})"), "without a name"},
        BadAtlas{"TwoOfOneName",
                 WithSprite(R"({"name": "a", "rect": [0, 0, 1, 1]}, {"name": "a", "rect": [1, 0, 1, 1]})"),
                 "two sprites named 'a'"},
        BadAtlas{"NoRect", WithSprite(R"({"name": "a"})"), "sprite 'a': rect"},
        BadAtlas{"ShortRect", WithSprite(R"({"name": "a", "rect": [0, 0, 1]})"), "sprite 'a': rect"},
        BadAtlas{"FractionalRect", WithSprite(R"({"name": "a", "rect": [0, 0, 1.5, 1]})"),
                 "sprite 'a': rect"},
        BadAtlas{"NegativeRect", WithSprite(R"({"name": "a", "rect": [-1, 0, 2, 2]})"), "sprite 'a': rect"},
        BadAtlas{"EmptyRect", WithSprite(R"({"name": "a", "rect": [0, 0, 0, 2]})"), "sprite 'a': rect"},
        BadAtlas{"RightOfThePage", WithSprite(R"({"name": "a", "rect": [9, 0, 8, 8]})"), "outside the page"},
        BadAtlas{"BelowThePage", WithSprite(R"({"name": "a", "rect": [0, 1, 8, 8]})"), "outside the page"},
        BadAtlas{"HugeRect", WithSprite(R"({"name": "a", "rect": [0, 0, 4294967297, 1]})"),
                 "sprite 'a': rect"},
        BadAtlas{"BorderNotAnObject",
                 WithSprite(R"({"name": "a", "rect": [0, 0, 8, 8], "border": [1, 1, 1, 1]})"),
                 "border must be"},
        BadAtlas{"NegativeBorder",
                 WithSprite(R"({"name": "a", "rect": [0, 0, 8, 8], "border": {"left": -1}})"),
                 "border must be"},
        BadAtlas{"BorderWiderThanTheRect",
                 WithSprite(R"({"name": "a", "rect": [0, 0, 8, 8], "border": {"left": 5, "right": 4}})"),
                 "border is larger"},
        BadAtlas{"BorderHigherThanTheRect",
                 WithSprite(R"({"name": "a", "rect": [0, 0, 8, 8], "border": {"top": 9}})"),
                 "border is larger"}),
    [](const ::testing::TestParamInfo<BadAtlas>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace EngineTests
