/*
 * Loads assets, templates, scenes and sprite atlases through BundleResources, from bundles that
 * the fixture serves over HTTP or from files. SetUp builds three bundles, and MakeResources joins
 * a manifest of them with a loader for the given base address. Loads are asynchronous: a test
 * starts one, runs frames with RunUntil until it is done, checks that it has no exception and only
 * then reads the result. An asset that the manifest does not list fails at once, without a frame,
 * while the other failures tested here show up after frames have run.
 */
#include "platform/bundles/BundleResources.h"

#include <gtest/gtest.h>

#include "platform/bundles/BundleCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture2D.h"
#include "platform/mvvm/NotFoundException.h"
#include "tests/platform/bundles/BundleFixture.h"

namespace BundleTests {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;

// Has two root objects, with Statue as the second; the scene test relies on that order. The
// material path leaves out the extension and stands for Stone.json in the same bundle.
const char* const DioramaScene = R"({"scene": "Diorama100033", "objects": [
    {"name": "VoxelDioramaWorld", "children": [{"name": "Objects"}]},
    {"name": "Statue", "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "Cube"}},
        {"type": "MeshRenderer", "materials": [{"asset": "DynamicAssets/Bundle100033_Diorama/Materials/Stone"}]}]}]})";

// The root's name is what the clone's name is built from, and Paint is the material that has to be
// found inside the same bundle.
const char* const ObjectTemplate = R"({"name": "Cube4", "components": [
    {"type": "MeshFilter", "mesh": {"primitive": "Cube"}},
    {"type": "MeshRenderer", "materials": [{"asset": "DynamicAssets/Bundle100033_ColoringObject/Materials/Paint"}]}]})";

// Shared by the Stone and Paint assets. The four channels differ enough that a mix-up of green and
// blue would be noticed.
const char* const Material = R"({"shader": "Standard", "colors": {"_Color": [1, 0.5, 0.25, 1]}})";

// Keeps the bundle entries as fields, so that a test can build another manifest from them with one
// entry added, replaced or altered.
class BundleResourcesTest : public BundleFixture {
protected:
    // Asset paths are given here in mixed case, as callers write them. The table bundle holds one
    // binary and one text asset, so that two loads can share one bundle.
    void SetUp() override {
        table = AddBundle(
            "table", {{"DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes", Noise(3000)},
                      {"DynamicAssets/Bundle000_Table/LocalizationTable/Strings.txt", Bytes("Key\tText\n")}});
        scene = AddBundle("bundle100033_diorama",
                          {{"DynamicAssets/Bundle100033_Diorama/Diorama100033.json", Bytes(DioramaScene)},
                           {"DynamicAssets/Bundle100033_Diorama/Materials/Stone.json", Bytes(Material)}});
        objects =
            AddBundle("bundle100033_coloringobject",
                      {{"DynamicAssets/Bundle100033_ColoringObject/Cube4.json", Bytes(ObjectTemplate)},
                       {"DynamicAssets/Bundle100033_ColoringObject/Materials/Paint.json", Bytes(Material)}});
    }

    // The base address alone decides how bundles are fetched; the manifest stays the same for HTTP
    // and for files.
    Bundles::BundleResources MakeResources(const Net::Uri& base) {
        return Bundles::BundleResources(Manifest({table, scene, objects}),
                                        std::make_shared<WebLoaderBuilder>(base, true));
    }

    Bundles::BundleInfo table, scene, objects;
};

TEST_F(BundleResourcesTest, DataAndTextAssetsLoadFromTheirBundle) {
    auto resources = MakeResources(HttpBase());
    // Both loads start before any frame runs, so the second is asked for while the first is still
    // waiting for the same bundle. That is what gives the single download counted below its
    // meaning.
    auto data = resources.LoadAssetAsync<Engine::TextAsset>(
        "DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes");
    auto text = resources.LoadAssetAsync<Engine::TextAsset>(
        "DynamicAssets/Bundle000_Table/LocalizationTable/Strings.txt");
    float lastProgress = 0.0f;
    data.OnProgress([&](float p) { lastProgress = p; });
    // Waits for both loads, since neither result may be read before its load is done.
    ASSERT_TRUE(RunUntil([&] { return data.IsDone() && text.IsDone(); }));
    ASSERT_FALSE(data.Exception()) << data.ErrorMessage();
    ASSERT_FALSE(text.Exception()) << text.ErrorMessage();
    EXPECT_EQ(data.Result()->bytes, Noise(3000));
    EXPECT_EQ(text.Result()->Text(), "Key\tText\n");
    EXPECT_EQ(lastProgress, 1.0f);
    EXPECT_EQ(server.CountRequests("/12/table.bundle"), 1) << "one bundle download for both";
    EXPECT_EQ(resources.BundleNameOfAsset("DynamicAssets/Bundle100033_Diorama/Diorama100033.json"),
              "bundle100033_diorama");
}

TEST_F(BundleResourcesTest, TemplatesResolveTheirAssetsInsideTheBundle) {
    auto resources = MakeResources(FileBase());
    // The asset is listed as "Cube4.json"; the path works without the extension.
    auto loaded =
        resources.LoadAssetAsync<Engine::Template>("DynamicAssets/Bundle100033_ColoringObject/Cube4");
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    ASSERT_FALSE(loaded.Exception()) << loaded.ErrorMessage();
    // A scene is made before the template is instantiated, so that the clone has one to go into.
    Engine::SceneManager::CreateScene("World");
    Engine::GameObject* object = Engine::Instantiate(loaded.Result());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Cube4(Clone)");
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->SharedMaterial());
    // The material sets _Color to [1, 0.5, 0.25, 1], so green is 0.5. Reading it proves that the
    // reference in the template led to the real material.
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetColor("_Color").g, 0.5f);
}

TEST_F(BundleResourcesTest, SceneLoadsAdditivelyAndWaitsForActivation) {
    auto resources = MakeResources(HttpBase());
    Engine::SceneManager::CreateScene("Boot");
    std::vector<Mvvm::LoadState> states;
    Mvvm::SceneLoadingResult result = resources.LoadSceneAsync(
        "DynamicAssets/Bundle100033_Diorama/Diorama100033.json", Engine::LoadSceneMode::Additive);
    // Attached before the first frame runs, so that the early states are recorded as well.
    result.OnStateChanged([&](Mvvm::LoadState s) { states.push_back(s); });
    // Has to be set before frames run; otherwise the load could go through activation without
    // stopping.
    result.SetAllowSceneActivation(false);
    ASSERT_TRUE(RunUntil([&] { return result.State() == Mvvm::LoadState::SceneActivationReady; }));
    // Ready means loaded but not yet entered: the scene manager does not know the scene until
    // activation is allowed.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Diorama100033"));
    // A few more frames show that the hold lasts and does not merely delay activation by one
    // frame.
    Tick(5);
    EXPECT_FALSE(result.IsDone()) << "activation is held back";
    result.SetAllowSceneActivation(true);
    ASSERT_TRUE(RunUntil([&] { return result.IsDone(); }));
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    // The whole list is compared, so a state reported twice, for instance during the held frames,
    // would fail the test.
    EXPECT_EQ(states, (std::vector<Mvvm::LoadState>{Mvvm::LoadState::AssetBundleLoaded,
                                                    Mvvm::LoadState::SceneActivationReady,
                                                    Mvvm::LoadState::Completed}));
    Engine::Scene* loaded = result.Result().Get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Diorama100033");
    // Boot plus the diorama: an additive load keeps the scene that was there.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);
    // Only VoxelDioramaWorld and Statue count, since Objects is a child. Index 1 is therefore the
    // statue.
    ASSERT_EQ(loaded->GetRootGameObjects().size(), 2u);
    auto* statue = loaded->GetRootGameObjects()[1]->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(statue, nullptr);
    EXPECT_TRUE(statue->SharedMaterial()) << "the scene's material came from the bundle";
    EXPECT_EQ(result.Progress(), 1.0f);
}

TEST_F(BundleResourcesTest, SpriteAtlasesLoadWithTheirPage) {
    Engine::Texture2D page(8, 4);
    // The red pixel at (6, 1) lies inside the second sprite, whose rect covers x 4 to 7 and y 0 to
    // 3.
    page.Set(6, 1, Engine::Color32(255, 0, 0, 255));
    const std::string atlas = R"({"version": 1, "page": "Thumbs.png", "sprites": [
        {"name": "diorama_100033_colored", "rect": [0, 0, 4, 4]},
        {"name": "diorama_100033_notcolored", "rect": [4, 0, 4, 4]}]})";
    auto thumbs = AddBundle("bundle100034_diorama",
                            {{"DynamicAssets/Bundle100034_Diorama/Thumbs.spriteatlas", Bytes(atlas)},
                             {"DynamicAssets/Bundle100034_Diorama/Thumbs.png", page.EncodePng()}});
    // Built by hand because MakeResources knows only the three bundles from SetUp.
    Bundles::BundleResources resources(Manifest({table, scene, objects, thumbs}),
                                       std::make_shared<WebLoaderBuilder>(HttpBase(), true));
    // Without an extension the path could mean Thumbs.spriteatlas or Thumbs.png; the atlas load
    // has to pick the former and find the page through it.
    auto loaded = resources.LoadSpriteAtlasAsync("DynamicAssets/Bundle100034_Diorama/Thumbs");
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    ASSERT_FALSE(loaded.Exception()) << loaded.ErrorMessage();
    ASSERT_TRUE(loaded.Result());
    EXPECT_EQ(loaded.Result()->GetSpriteCount(), 2);
    ASSERT_TRUE(loaded.Result()->GetSprite("diorama_100033_notcolored"));
    // The pixel has survived PNG encoding, the bundle and decoding, so the page is the real one
    // and not an empty texture.
    EXPECT_EQ(loaded.Result()->Texture()->At(6, 1), Engine::Color32(255, 0, 0, 255));

    auto elsewhere = resources.LoadSpriteAtlasAsync("DynamicAssets/Nowhere/Thumbs");
    // No frame has run yet: an unlisted path is refused from the manifest alone.
    ASSERT_TRUE(elsewhere.IsDone());
    EXPECT_TRUE(elsewhere.ExceptionAs<Mvvm::NotFoundException>());

    // A manifest that lists an atlas its bundle lacks: the load ends with no atlas.
    auto listed = table;
    // Written in lower case, as manifests store asset paths. The entry is a copy, so the fixture's
    // own table entry stays as it was.
    listed.assets.push_back("dynamicassets/bundle000_table/missing.spriteatlas");
    resources.SetManifest(Manifest({listed, scene, objects, thumbs}));
    auto missing = resources.LoadSpriteAtlasAsync("DynamicAssets/Bundle000_Table/Missing");
    ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
    // This ends without an exception but with an empty result, so a caller has to check the result
    // as well as the exception.
    ASSERT_FALSE(missing.Exception()) << missing.ErrorMessage();
    EXPECT_FALSE(missing.Result());
}

TEST_F(BundleResourcesTest, LoadsFailForMissingAssetsAndBrokenBundles) {
    auto resources = MakeResources(HttpBase());
    auto unknown = resources.LoadAssetAsync<Engine::TextAsset>("DynamicAssets/Nowhere/x.bytes");
    ASSERT_TRUE(unknown.IsDone());
    EXPECT_TRUE(unknown.ExceptionAs<Mvvm::NotFoundException>());

    // The asset exists and its bundle loads, but it holds a template. The load can tell that only
    // after reading it, which is why frames have to run here.
    auto notAScene = resources.LoadSceneAsync("DynamicAssets/Bundle100033_ColoringObject/Cube4",
                                              Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return notAScene.IsDone(); }));
    EXPECT_EQ(notAScene.State(), Mvvm::LoadState::Failed);
    EXPECT_NE(notAScene.ErrorMessage().find("is not a scene"), std::string::npos) << notAScene.ErrorMessage();

    // Set before this test first asks for the diorama bundle, so that the faulty answer is the one
    // the load gets.
    server.SetFault("/12/bundle100033_diorama.bundle", Fault::WrongDigest);
    auto broken = resources.LoadSceneAsync("DynamicAssets/Bundle100033_Diorama/Diorama100033",
                                           Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return broken.IsDone(); }));
    EXPECT_EQ(broken.State(), Mvvm::LoadState::Failed);
    EXPECT_NE(broken.ErrorMessage().find("Wrong SHA-256"), std::string::npos) << broken.ErrorMessage();
    // A bundle with the wrong digest must not stay in the cache, or a later load could take it
    // from there. No scene may be left behind either.
    EXPECT_FALSE(Bundles::BundleCache::Default().IsCached(scene));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Diorama100033"));
}

TEST_F(BundleResourcesTest, AHandedOverManifestServesTheNextLoads) {
    auto resources = MakeResources(HttpBase());
    // Same bundle name and asset path as in SetUp but other content, so the result tells which
    // manifest served the load.
    auto next =
        AddBundle("table", {{"DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes", Bytes("v13")}});
    // Replaces the manifest on the living object before the load starts; the other two entries are
    // carried over unchanged.
    resources.SetManifest(Manifest({next, scene, objects}, "13"));
    EXPECT_EQ(resources.Manifest()->Version(), "13");
    auto data = resources.LoadAssetAsync<Engine::TextAsset>(
        "DynamicAssets/Bundle000_Table/DataTable/PlayerTable.bytes");
    ASSERT_TRUE(RunUntil([&] { return data.IsDone(); }));
    ASSERT_FALSE(data.Exception()) << data.ErrorMessage();
    EXPECT_EQ(data.Result()->Text(), "v13");
}

}  // namespace
}  // namespace BundleTests
