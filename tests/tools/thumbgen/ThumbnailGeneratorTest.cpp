/*
 * Runs the thumbnail generator over the sample content and over spoilt copies of it. The first
 * test draws into a data folder, then reads the sample tables itself to learn which pictures and
 * atlases must exist, and loads both back from disk. The error cases edit the tables in memory,
 * write them to a temporary folder and expect Generate to fail with a telling message while a
 * picture already in the output survives.
 */
#include "tools/thumbgen/ThumbnailGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/render/Image.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A file that cannot be read counts as an empty array, so loops over its rows do nothing.
// Malformed text still throws from parse.
Json ReadJson(const fs::path& path) {
    return Json::parse(Base::Files::ReadText(path).value_or("[]"));
}

/// Every (atlas, sprite, colored, diorama) the sample tables name.
struct Named {
    std::string atlas, sprite;
    bool colored, diorama;
};

// Each row gives two neighbouring entries, the coloured one first. The tests rely on this: they
// take half the length as the number of rows and compare entries 0 and 1, 2 and 3, and so on.
std::vector<Named> NamedSprites(const fs::path& content) {
    std::vector<Named> named;
    for (const auto& row : ReadJson(content / "tables/ColoringObjectTable.json")) {
        named.push_back({row["ThumbSpriteAtlasPath"], row["ThumbCompleteSpriteName"], true, false});
        named.push_back({row["ThumbSpriteAtlasPath"], row["ThumbIncompleteSpriteName"], false, false});
    }
    for (const auto& row : ReadJson(content / "tables/DioramaTable.json")) {
        named.push_back({row["ColoredThumbAtlasPath"], row["ColoredThumbSpriteName"], true, true});
        named.push_back({row["NotColoredThumbAtlasPath"], row["NotColoredThumbSpriteName"], false, true});
    }
    return named;
}

class ThumbnailGeneratorTest : public TestSupport::EngineTest {
protected:
    ThumbnailGeneratorTest() {
        // The last argument 0 keeps a value that the environment already has.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        options.content = TestSupport::SourceDir() / "content";
        options.resources = TestSupport::BuildDir() / "app" / "resources";
        options.out = dataDir / "thumbnails";
        options.atlases = dataDir / "atlases";
        // The two sizes differ, so an object drawn at the diorama size, or the other way round,
        // fails the size checks.
        options.objectSize = 24;
        options.dioramaSize = 32;
    }

    ThumbGen::ThumbnailGenerator::Options options;
};

TEST_F(ThumbnailGeneratorTest, DrawsEverySpriteTheTablesNameAndPacksTheAtlases) {
    // A picture no table row names, planted before the run. Generate must delete it, and its
    // sprite must not turn up in a packed atlas either.
    const fs::path stale = options.out / "DynamicAssets/Bundle100033_ColoringObject/Thumbs/Tmb_Gone_C.png";
    ASSERT_TRUE(Base::Files::WriteAtomic(stale, std::string("old")));
    ThumbGen::ThumbnailGenerator::Report report;
    Base::Status made = ThumbGen::ThumbnailGenerator::Generate(options, &report);
    ASSERT_TRUE(made) << made.Message();
    EXPECT_FALSE(Base::Files::Exists(stale));

    const std::vector<Named> named = NamedSprites(options.content);
    // Objects and dioramas are counted by row, while the list has two sprites for each row.
    EXPECT_EQ(report.objects + report.dioramas, static_cast<int>(named.size() / 2));
    std::map<std::string, std::vector<std::uint8_t>> pictures;
    for (const Named& n : named) {
        SCOPED_TRACE(n.atlas + "/" + n.sprite);
        std::string error;
        auto picture = Render::Image::ReadPng(options.out / n.atlas / (n.sprite + ".png"), error);
        ASSERT_TRUE(picture) << error;
        const int size = n.diorama ? options.dioramaSize : options.objectSize;
        ASSERT_EQ(picture->Width(), size);
        ASSERT_EQ(picture->Height(), size);
        // An object stands on a transparent picture, a diorama on its camera's sky; both fill the middle.
        EXPECT_EQ(picture->At(0, 0).a, n.diorama ? 255 : 0);
        EXPECT_EQ(picture->At(size / 2, size / 2).a, 255);
        // The pixels are copied because the picture goes out of scope at the end of each pass, and
        // the comparison below needs them all.
        pictures[n.atlas + "/" + n.sprite].assign(picture->Pixels().begin(), picture->Pixels().end());
    }
    // The coloured and the not-coloured picture of one row are not the same picture.
    for (std::size_t i = 0; i + 1 < named.size(); i += 2)
        EXPECT_NE(pictures[named[i].atlas + "/" + named[i].sprite],
                  pictures[named[i + 1].atlas + "/" + named[i + 1].sprite])
            << named[i].sprite;

    std::set<std::string> atlases;
    for (const Named& n : named)
        atlases.insert(n.atlas);
    // Compared as sets, so the order in which the report lists the atlases does not matter.
    EXPECT_EQ(std::set<std::string>(report.atlases.begin(), report.atlases.end()), atlases);
    // Loads the packed files through the engine's own asset source, so the test covers what a
    // reader of the atlases gets and not just that files were written.
    auto source = std::make_shared<Engine::DirectoryAssetSource>(options.atlases, "atlases");
    for (const Named& n : named) {
        std::string error;
        auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(source, n.atlas, &error);
        ASSERT_TRUE(atlas) << error;
        EXPECT_TRUE(atlas->GetSprite(n.sprite)) << n.sprite;
        EXPECT_FALSE(atlas->GetSprite("Tmb_Gone_C"));
    }
}

/// The sample tables, models and scene folders (empty) copied, so a case can spoil them.
struct SpoiltContent {
    // The tables stay in memory for a case to edit. Each model is a file holding just the text
    // "vox", named after the stem of the row's template path, so "Pine.json" would ask for
    // "models/Pine.vox". EXPECT is used because gtest's ASSERT macros return from the function and
    // do not compile in a constructor.
    SpoiltContent() {
        const fs::path source = TestSupport::SourceDir() / "content";
        dioramas = ReadJson(source / "tables/DioramaTable.json");
        objects = ReadJson(source / "tables/ColoringObjectTable.json");
        for (const auto& row : objects) {
            const std::string name =
                fs::path(row["ObjectTemplateFilePath"].get<std::string>()).stem().string();
            EXPECT_TRUE(Base::Files::WriteAtomic(content / "models" / (name + ".vox"), std::string("vox")));
        }
        for (const auto& row : dioramas)
            fs::create_directories(content / "dioramas" / std::to_string(row["Id"].get<int>()));
    }

    // Writes the tables only now, so that edits made since construction take effect. The resources
    // path names a folder that is not created here.
    Base::Status Generate() {
        EXPECT_TRUE(Base::Files::WriteAtomic(content / "tables/DioramaTable.json", dioramas.dump(2)));
        EXPECT_TRUE(Base::Files::WriteAtomic(content / "tables/ColoringObjectTable.json", objects.dump(2)));
        ThumbGen::ThumbnailGenerator::Options options;
        options.content = content;
        options.resources = dir / "no-resources";
        options.out = out;
        return ThumbGen::ThumbnailGenerator::Generate(options);
    }

    // The order of these members matters: content and out are built from dir, and members are
    // initialised in the order they are declared.
    TestSupport::TempDir dir;
    fs::path content = dir / "content";
    fs::path out = dir / "out";
    Json dioramas, objects;
};

// Each case pairs one edit with a piece of the message it must cause.
TEST(ThumbnailGeneratorErrorsTest, RefusesBadTablesBeforeTouchingTheOutput) {
    struct Case {
        const char* name;
        std::function<void(SpoiltContent&)> spoil;
        const char* message;
    } cases[] = {
        {"an atlas path that leaves the folder",
         [](SpoiltContent& c) { c.objects[1]["ThumbSpriteAtlasPath"] = "DynamicAssets/../../Thumbs"; },
         "is not a safe asset path in a folder"},
        {"an atlas path outside any folder",
         [](SpoiltContent& c) { c.dioramas[0]["ColoredThumbAtlasPath"] = "Thumbs"; },
         "is not a safe asset path in a folder"},
        {"a sprite name with a folder in it",
         [](SpoiltContent& c) { c.objects[0]["ThumbCompleteSpriteName"] = "sub/Tmb_Cube4_C"; },
         "is not a plain name"},
        {"a sprite named twice in one atlas",
         [](SpoiltContent& c) {
             c.objects[1]["ThumbCompleteSpriteName"] = c.objects[0]["ThumbCompleteSpriteName"];
         },
         "is named by ColoringObjectTable row 103301 too"},
        {"a colouring object without its model",
         [](SpoiltContent& c) {
             // The model files were written by the constructor from the unedited rows, so changing
             // the path here creates no model to go with it.
             c.objects[1]["ObjectTemplateFilePath"] = "DynamicAssets/Bundle100033_ColoringObject/Pine.json";
         },
         "Pine.vox"},
        {"a diorama without its scene folder",
         [](SpoiltContent& c) { fs::remove_all(c.content / "dioramas/100035"); }, "no scene folder"},
        {"a table that does not compile", [](SpoiltContent& c) { c.objects[0]["Id"] = "one"; },
         "Id must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's edit out of the next.
        SpoiltContent content;
        // Stands for the result of an earlier run. A generator that cleared or rewrote its output
        // before checking the tables would lose it.
        const fs::path kept =
            content.out / "DynamicAssets/Bundle100033_ColoringObject/Thumbs/Tmb_Cube4_C.png";
        ASSERT_TRUE(Base::Files::WriteAtomic(kept, std::string("png")));
        c.spoil(content);
        Base::Status made = content.Generate();
        ASSERT_FALSE(made);
        EXPECT_NE(made.Message().find(c.message), std::string::npos) << made.Message();
        EXPECT_TRUE(Base::Files::Exists(kept));
    }
}

}  // namespace
