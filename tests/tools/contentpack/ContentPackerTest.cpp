/*
 * Packs a small copy of the sample content with ContentPacker and checks what comes out: the
 * served tree, the bundles shipped for the tutorial diorama, and the reason given when a pack is
 * refused. SampleContent keeps the diorama and object tables in memory, a test edits them or adds
 * scenes and thumbnails, and Pack writes the two tables to disk just before it calls the packer.
 * Edits must therefore come before Pack. The results are read back through BundleManifest, Bundle
 * and the engine's asset loader, so the tests also show that the written files can be opened.
 */
#include "tools/contentpack/ContentPacker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Texture2D.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// The sample content's tables and terms with every model replaced by the smallest one, so a pack is quick.
struct SampleContent {
    // Copies most files as they are, but loads the diorama and object tables into memory so that a
    // test can change rows before they are written. The member initialisers below have already set
    // the paths when this body runs.
    SampleContent() {
        const fs::path source = TestSupport::SourceDir() / "content";
        for (const char* file :
             {"PatchInfo.json", "tables/LocalizationTable/BrimlowDioramaStringTable.txt",
              "tables/PlayerTable.json", "tables/ItemTable.json", "tables/ThemeTable.json", "tables/PR.json"})
            EXPECT_TRUE(Base::Files::Copy(source / file, content / file)) << file;
        dioramas = Read(source / "tables/DioramaTable.json");
        objects = Read(source / "tables/ColoringObjectTable.json");
        for (const auto& row : objects) {
            // The model's name is the stem of the template path, so a template ending in
            // "Cube4.json" needs models/Cube4.vox. Each name gets the same Cube4 shape under its
            // own file name.
            std::string name = fs::path(row["ObjectTemplateFilePath"].get<std::string>()).stem().string();
            EXPECT_TRUE(Base::Files::Copy(source / "models/Cube4.vox", content / "models" / (name + ".vox")));
        }
    }

    // The file must be there and hold valid JSON, because the read result is dereferenced as it is
    // and parse throws on bad text. The ordered JSON type keeps a row's columns in their source
    // order when the table is written again.
    static Json Read(const fs::path& path) { return Json::parse(*Base::Files::ReadText(path)); }

    // Writes both tables from memory on each call, so a change made to those two files on disk
    // would be lost. The other content files are left alone and can be edited on disk. The report
    // may be left out when a test only wants the status.
    Base::Status Pack(ContentPack::ContentPacker::Report* report = nullptr) {
        EXPECT_TRUE(Base::Files::WriteAtomic(content / "tables/DioramaTable.json", dioramas.dump(2)));
        EXPECT_TRUE(Base::Files::WriteAtomic(content / "tables/ColoringObjectTable.json", objects.dump(2)));
        return ContentPack::ContentPacker::Pack({content, tree, shipped, ""}, report);
    }

    // The file may carry a subfolder, as in "Meshes/Rock.mesh", and ends up under
    // content/dioramas/ and the diorama's id.
    void AddScene(int dioramaId, const std::string& file, const std::string& text) {
        EXPECT_TRUE(Base::Files::WriteAtomic(content / "dioramas" / std::to_string(dioramaId) / file, text));
    }
    // Takes the ids from the table in memory, so a test that changes an Id should do so first.
    // Diorama 100033 gets the file Diorama100033.json with the scene name "Diorama100033".
    void AddAllScenes() {
        for (const auto& row : dioramas) {
            int id = row["Id"].get<int>();
            AddScene(id, "Diorama" + std::to_string(id) + ".json",
                     R"({"scene": "Diorama)" + std::to_string(id) + R"(", "objects": [{"name": "World"}]})");
        }
    }

    /// A small picture per sprite of every thumbnail atlas the tables name (but the one left out).
    void AddThumbnails(const std::string& leaveOut = "") {
        // One encoded picture serves for every sprite, since these tests look at names and places
        // and not at pixels.
        auto picture = Engine::Texture2D(8, 8).EncodePng();
        // The atlas path from the table is used as a folder path below thumbnails, with one PNG
        // per sprite in it. A sprite is left out by its name alone, whichever atlas it belongs to.
        auto add = [&](const std::string& atlas, const std::string& sprite) {
            if (sprite != leaveOut)
                EXPECT_TRUE(Base::Files::WriteAtomic(thumbnails / atlas / (sprite + ".png"), picture));
        };
        for (const auto& row : dioramas) {
            add(row["ColoredThumbAtlasPath"], row["ColoredThumbSpriteName"]);
            add(row["NotColoredThumbAtlasPath"], row["NotColoredThumbSpriteName"]);
        }
        for (const auto& row : objects) {
            add(row["ThumbSpriteAtlasPath"], row["ThumbCompleteSpriteName"]);
            add(row["ThumbSpriteAtlasPath"], row["ThumbIncompleteSpriteName"]);
        }
    }

    // Returns null when the text does not parse, after recording a failure that lets the test go
    // on. Callers must therefore assert the result before they use it.
    static std::shared_ptr<const Bundles::BundleManifest> Manifest(const fs::path& file) {
        auto text = Base::Files::ReadText(file);
        EXPECT_TRUE(text) << file;
        auto manifest = Bundles::BundleManifest::Parse(text.value_or(""));
        EXPECT_TRUE(manifest) << manifest.Message();
        return manifest.ValueOr(nullptr);
    }

    // The last segment is the manifest version that the sample PatchInfo.json gives for this app
    // version. If that version changes there, this path and the checks for "1" must change too.
    fs::path Version() const { return tree / "Brimlow/Live/AOS_GPS/1"; }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    TestSupport::TempDir dir;
    fs::path content = dir / "content";
    fs::path thumbnails = content / "thumbnails";
    // Neither this folder nor shipped is created here, so if one exists after a refused pack, the
    // packer made it.
    fs::path tree = dir / "tree";
    fs::path shipped = dir / "shipped";
    Json dioramas, objects;
};

// Inherits the content so that test bodies reach its fields and helpers directly, with a fresh
// temporary folder for each test.
class ContentPackerTest : public ::testing::Test, protected SampleContent {};

TEST_F(ContentPackerTest, BuildsTheTreeWithTheTableAndColoringObjectBundles) {
    ContentPack::ContentPacker::Report report;
    ASSERT_TRUE(Pack(&report));
    EXPECT_EQ(report.manifestVersion, "1");
    // The patch description is served unchanged, one level above the version folder it points to.
    EXPECT_EQ(Base::Files::ReadText(tree / "Brimlow/Live/AOS_GPS/PatchInfo.json"),
              Base::Files::ReadText(content / "PatchInfo.json"));
    auto manifest = Manifest(Version() / "manifest.dat");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Version(), "1");
    std::vector<std::string> names;
    for (const auto& info : manifest->GetAll())
        names.push_back(info.name);
    // The order counts in this comparison: the table bundle first, then the objects' bundles by
    // diorama id. No diorama bundles are expected, as neither scenes nor thumbnails were added.
    EXPECT_EQ(names,
              (std::vector<std::string>{"table", "bundle100033_coloringobject", "bundle100034_coloringobject",
                                        "bundle100035_coloringobject"}));
    const Bundles::BundleInfo* table = manifest->GetBundleInfo("table");
    ASSERT_TRUE(table);
    // The tables are JSON in the content but are looked up here as compiled .bytes assets. The
    // lookup must give the very entry that GetBundleInfo returned, so pointers are compared.
    for (const char* name :
         {"PlayerTable", "ItemTable", "ThemeTable", "DioramaTable", "ColoringObjectTable", "PR"})
        EXPECT_TRUE(manifest->FindBundleOfAsset(std::string("DynamicAssets/Bundle000_Table/DataTable/") +
                                                name + ".bytes") == table)
            << name;
    EXPECT_EQ(manifest->FindBundleOfAsset(
                  "DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt"),
              table);
    // Each object's template, content and material are in its diorama's bundle, and the bundle opens.
    const Bundles::BundleInfo* objectsOf33 = manifest->GetBundleInfo("bundle100033_coloringobject");
    for (const char* asset : {"DynamicAssets/Bundle100033_ColoringObject/Cube4.json",
                              "DynamicAssets/Bundle100033_ColoringObject/Cube4/Cube4.voxels",
                              "DynamicAssets/Bundle100033_ColoringObject/Materials/VoxelChunk.json",
                              "DynamicAssets/Bundle100033_ColoringObject/Oak.json"})
        EXPECT_EQ(manifest->FindBundleOfAsset(asset), objectsOf33) << asset;
    // The name and the filename are separate fields: the filename finds the bundle on disk, and
    // the name is handed over with it for opening.
    auto bundle = Bundles::Bundle::OpenFile(Version() / objectsOf33->filename, objectsOf33->name);
    ASSERT_TRUE(bundle) << bundle.Message();
    // The opened bundle is asked with the path in lower case, while the manifest was asked above
    // with the mixed case that the tables use.
    EXPECT_TRUE(bundle.Value()->Exists("dynamicassets/bundle100033_coloringobject/cube4.json"));
    EXPECT_EQ(report.warnings.size(), 2u);  // no scenes and no thumbnails yet
}

TEST_F(ContentPackerTest, TheTutorialDioramasBundlesShipWithTheirOwnManifest) {
    AddAllScenes();
    ContentPack::ContentPacker::Report report;
    ASSERT_TRUE(Pack(&report));
    auto shippedManifest = Manifest(shipped / "manifest.dat");
    auto served = Manifest(Version() / "manifest.dat");
    ASSERT_TRUE(shippedManifest && served);
    std::vector<std::string> names;
    for (const auto& info : shippedManifest->GetAll()) {
        names.push_back(info.name);
        // Looking each shipped bundle up in the served manifest shows that the shipped set is a
        // part of the served one. Hash, sha256 and the bytes themselves must agree, so both copies
        // are the same build.
        const Bundles::BundleInfo* same = served->GetBundleInfo(info.name);
        ASSERT_TRUE(same);
        EXPECT_EQ(info.hash, same->hash);
        EXPECT_EQ(info.sha256, same->sha256);
        EXPECT_EQ(Base::Files::ReadAll(shipped / info.filename),
                  Base::Files::ReadAll(Version() / info.filename));
    }
    // Sorted because the order inside the shipped manifest is not what this test is about.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bundle100033_coloringobject", "bundle100033_diorama"}));
    // The scene of another diorama is served but is missing from the shipped names checked above.
    EXPECT_EQ(served->FindBundleOfAsset("DynamicAssets/Bundle100034_Diorama/Diorama100034.json"),
              served->GetBundleInfo("bundle100034_diorama"));
}

TEST_F(ContentPackerTest, ThumbnailAtlasesGoIntoTheBundleOfTheirFolder) {
    AddThumbnails();
    ContentPack::ContentPacker::Report report;
    ASSERT_TRUE(Pack(&report));
    EXPECT_EQ(report.warnings.size(), 1u);  // only the scenes are left out
    auto manifest = Manifest(Version() / "manifest.dat");
    ASSERT_TRUE(manifest);
    // One atlas becomes two assets, the .spriteatlas description and the .png page, and both must
    // land in the bundle named by the atlas path's folder.
    EXPECT_EQ(manifest->FindBundleOfAsset("DynamicAssets/Bundle100033_ColoringObject/Thumbs.spriteatlas"),
              manifest->GetBundleInfo("bundle100033_coloringobject"));
    EXPECT_EQ(manifest->FindBundleOfAsset("DynamicAssets/Bundle100033_ColoringObject/Thumbs.png"),
              manifest->GetBundleInfo("bundle100033_coloringobject"));
    // A diorama's own thumbnails belong to its diorama bundle, even though no scene was added in
    // this test.
    EXPECT_EQ(manifest->FindBundleOfAsset("DynamicAssets/Bundle100035_Diorama/Thumbs.spriteatlas"),
              manifest->GetBundleInfo("bundle100035_diorama"));
    const Bundles::BundleInfo* objects = manifest->GetBundleInfo("bundle100034_coloringobject");
    auto bundle = Bundles::Bundle::OpenFile(Version() / objects->filename, objects->name);
    ASSERT_TRUE(bundle);
    std::string error;
    // The path is given without an extension, unlike the manifest lookups above, and the atlas
    // must still be found.
    auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(
        bundle.Value(), "DynamicAssets/Bundle100034_ColoringObject/Thumbs", &error);
    ASSERT_TRUE(atlas) << error;
    // The complete and the incomplete thumbnails of a diorama's objects share one atlas, so
    // sprites of both kinds are looked up in it.
    EXPECT_TRUE(atlas->GetSprite("Tmb_House_C"));
    EXPECT_TRUE(atlas->GetSprite("Tmb_Checkerboard_NC"));
}

TEST_F(ContentPackerTest, PackingTwiceGivesTheSameBytesAndDropsStaleFiles) {
    ASSERT_TRUE(Pack());
    // The manifest carries a hash and a sha256 for each bundle, so comparing its bytes also stands
    // for comparing the bundles.
    auto first = Base::Files::ReadAll(Version() / "manifest.dat");
    // One leftover goes into each output folder, since both have to be cleared of files that the
    // new pack does not produce.
    ASSERT_TRUE(Base::Files::WriteAtomic(Version() / "stale.bundle", std::string("old")));
    ASSERT_TRUE(Base::Files::WriteAtomic(shipped / "old.bundle", std::string("old")));
    ASSERT_TRUE(Pack());
    EXPECT_EQ(Base::Files::ReadAll(Version() / "manifest.dat"), first);
    EXPECT_FALSE(Base::Files::Exists(Version() / "stale.bundle"));
    EXPECT_FALSE(Base::Files::Exists(shipped / "old.bundle"));
}

// Each case spoils one thing in otherwise valid content and expects a part of the message that
// names it. The part must be specific enough that a refusal for another reason does not pass.
TEST_F(ContentPackerTest, RefusesBadContentBeforeWritingAnything) {
    struct Case {
        const char* name;
        std::function<void(SampleContent&)> edit;
        const char* message;
    } cases[] = {
        {"no tutorial diorama",
         [](SampleContent& t) {
             // The objects move along with their diorama. If they still pointed to 100033, the
             // pack could be refused because of objects without a diorama, and the case would not
             // test the tutorial rule.
             t.dioramas[0]["Id"] = 100030;
             for (auto& row : t.objects)
                 if (row["DioramaId"] == 100033)
                     row["DioramaId"] = 100030;
         },
         "no tutorial diorama 100033"},
        {"no tutorial object", [](SampleContent& t) { t.objects[0]["Id"] = 103300; },
         "no tutorial object 103301"},
        {"unreadable opening time", [](SampleContent& t) { t.dioramas[2]["OpenTime"] = "June first"; },
         "the OpenTime cannot be read"},
        {"timed opening without a time",
         [](SampleContent& t) {
             t.dioramas[2]["IsTimeOpen"] = true;
             t.dioramas[2]["OpenTime"] = "";
         },
         "the OpenTime cannot be read"},
        {"object of no diorama", [](SampleContent& t) { t.objects[1]["DioramaId"] = 999; }, "no diorama 999"},
        {"unsafe bundle name",
         [](SampleContent& t) { t.dioramas[1]["ColoringObjectAssetBundleName"] = "../up"; },
         "is not a safe bundle name"},
        {"unsafe template path",
         [](SampleContent& t) { t.objects[1]["ObjectTemplateFilePath"] = "DynamicAssets/../../Oak.json"; },
         "is not a safe asset path"},
        {"missing model",
         [](SampleContent& t) {
             // Models were copied only for the names in the original rows, so no Pine.vox exists
             // and the message has to name that file.
             t.objects[1]["ObjectTemplateFilePath"] = "DynamicAssets/Bundle100033_ColoringObject/Pine.json";
         },
         "Pine.vox"},
        {"a template in two bundles",
         [](SampleContent& t) {
             for (auto& row : t.objects)
                 if (row["DioramaId"] != t.objects[0]["DioramaId"]) {
                     // An object of another diorama takes over the first object's template, so two
                     // bundles would claim the same asset. One such row is enough, hence the
                     // break.
                     row["ObjectTemplateFilePath"] = t.objects[0]["ObjectTemplateFilePath"];
                     break;
                 }
         },
         "is in the bundles"},
        {"some scenes but not all",
         [](SampleContent& t) {
             // No scenes at all only gives a warning, as the first test shows, but a partial set
             // is refused. With a scene for 100033 alone, 100034 is the first diorama found
             // without one.
             t.AddScene(100033, "Diorama100033.json", R"({"scene": "D", "objects": []})");
         },
         "diorama 100034 has no scene folder"},
        {"a scene folder without its scene",
         [](SampleContent& t) {
             t.AddAllScenes();
             std::filesystem::remove(t.content / "dioramas/100035/Diorama100035.json");
             // The mesh keeps the folder in use after its scene is removed, so the refusal is
             // about the missing scene and not about a missing folder.
             t.AddScene(100035, "Meshes/Rock.mesh", "mesh");
         },
         "no bundle holds the scene 'DynamicAssets/Bundle100035_Diorama/Diorama100035.json'"},
        {"patch description without this app version",
         [](SampleContent& t) {
             // Edited on disk, because Pack does not rewrite this file from memory. The entry is
             // well formed but is for another app version, so no manifest version can be picked.
             Base::Files::WriteAtomic(
                 t.content / "PatchInfo.json",
                 std::string(R"({"VersionInfos": [{"AppVersion": "9.9.9", "ManifestVersion": "1"}]})"));
         },
         "lists no manifest version for app version 1.2.7"},
        {"unsafe manifest version",
         [](SampleContent& t) {
             // The manifest version becomes a folder name in the tree, so "../1" would lead out of
             // the folder meant for it.
             Base::Files::WriteAtomic(
                 t.content / "PatchInfo.json",
                 std::string(R"({"VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "../1"}]})"));
         },
         "is not one safe path segment"},
        {"a thumbnail atlas without its folder",
         [](SampleContent& t) {
             t.AddThumbnails();
             // The other atlases keep their pictures. Thumbnails may be missing altogether, which
             // is a warning, but one missing atlas among others is refused.
             std::filesystem::remove_all(t.thumbnails / "DynamicAssets/Bundle100035_ColoringObject");
         },
         "the thumbnail atlas 'DynamicAssets/Bundle100035_ColoringObject/Thumbs' has no folder"},
        {"a thumbnail sprite without its picture", [](SampleContent& t) { t.AddThumbnails("Tmb_Oak_NC"); },
         "has no picture of the sprite 'Tmb_Oak_NC'"},
        {"message table without a header",
         [](SampleContent& t) {
             Base::Files::WriteAtomic(t.content / "tables/LocalizationTable/BrimlowDioramaStringTable.txt",
                                      std::string("Term\tEnglish\nA\tB\n"));
         },
         "BrimlowDioramaStringTable.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new content in its own folder, so neither edits nor output carry
        // over to the next. The fixture's own content is not used here.
        SampleContent fresh;
        c.edit(fresh);
        Base::Status packed = fresh.Pack();
        ASSERT_FALSE(packed);
        EXPECT_NE(packed.Message().find(c.message), std::string::npos) << packed.Message();
        // Even the folders must be missing, which shows that the refusal came before the first
        // write to either place.
        EXPECT_FALSE(Base::Files::Exists(fresh.tree));
        EXPECT_FALSE(Base::Files::Exists(fresh.shipped));
    }
}

}  // namespace
