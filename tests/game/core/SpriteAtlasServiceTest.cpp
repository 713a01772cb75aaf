/*
 * Tests how sprite requests are cached, queued and answered for atlases from bundles and from the
 * resources. A fake records each bundle atlas load and leaves it pending, so the test decides when
 * it finishes and with what result. The service runs one bundle load at a time, and ticks resume
 * the routines that wait for their turn. The atlases are real files written under the test's data
 * directory, and Answer objects record what each callback received.
 */
#include "game/core/SpriteAtlasService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/BrimlowGameClient.h"
#include "game/data/IBundleSpriteLoader.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"
#include "tests/game/GameTest.h"

namespace {

using Content::Game::BrimlowGameClient;
using Content::Service::SpriteAtlasService;
using SpriteHandle = SpriteAtlasService::SpriteHandle;

/// Bundle atlas loads that the test finishes by hand.
class FakeBundleResources : public Content::Game::IBundleResources {
public:
    // Only the atlas loads matter to these tests; the scene and bundle calls just return results
    // that nothing here completes.
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view, Engine::LoadSceneMode) override {
        return Mvvm::SceneLoadingResult::Create();
    }
    // The path is copied because a string_view need not outlive the call. The stored result and
    // the returned one share their state, so completing the stored one finishes the service's
    // load.
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view path) override {
        loads.push_back({std::string(path), SpriteAtlasLoad::Create()});
        return loads.back().result;
    }
    std::shared_ptr<const Bundles::BundleManifest> Manifest() const override { return nullptr; }
    void SetManifest(std::shared_ptr<const Bundles::BundleManifest>) override {}
    Bundles::BundleLoader::Result LoadBundleOfAsset(std::string_view) override {
        return Bundles::BundleLoader::Result::Create();
    }
    struct Load {
        std::string path;
        SpriteAtlasLoad result;
    };
    // Kept in call order, so loads[0] is the first load the service started and the size tells how
    // many there were.
    std::vector<Load> loads;
};

class FakeBundleResourcesFactory : public Content::Game::IBundleResourcesFactory {
public:
    explicit FakeBundleResourcesFactory(std::shared_ptr<FakeBundleResources> r) : resources(std::move(r)) {}
    // Returns the same object each time, so the loads the service starts are the ones the test can
    // see.
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override { return resources; }
    std::shared_ptr<FakeBundleResources> resources;
};

/// What one request got, and when.
struct Answer {
    bool called = false;
    SpriteHandle sprite;
    // The callback captures this Answer by address, so the Answer must stay in place until it has
    // been called. A second call fails the test.
    SpriteAtlasService::SpriteCallback Callback() {
        return [this](SpriteHandle s) {
            EXPECT_FALSE(called) << "answered twice";
            called = true;
            sprite = std::move(s);
        };
    }
};

class SpriteAtlasServiceTest : public GameTests::GameTest {
protected:
    SpriteAtlasServiceTest() {
        // The asset cache is static, so atlases of an earlier test could otherwise be served here
        // under the same path.
        Engine::Assets::ClearCache();
        Engine::Resources::SetRoot(dataDir.Path() / "resources");
        client = BrimlowGameClient::Instance();
        client->Initialize();
        // The fake already exists at this point, since default member initialisers run before the
        // constructor's body.
        client->SetBundleResourcesFactory(std::make_shared<FakeBundleResourcesFactory>(bundles));
        service = client->SpriteAtlasService();
    }
    ~SpriteAtlasServiceTest() override { Engine::Assets::ClearCache(); }

    /// Writes an atlas of 4 x 4 sprites with these names under `folder` of the data directory.
    void WriteAtlas(const std::filesystem::path& file, const std::vector<std::string>& names) {
        std::string sprites;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Sprite i starts at x = 4 * i, so two names get rectangles at x = 0 and x = 4.
            sprites += (i ? "," : "") + std::string(R"({"name": ")") + names[i] + R"(", "rect": [)" +
                       std::to_string(4 * i) + ", 0, 4, 4]}";
        }
        const auto page = file.parent_path() / (file.stem().string() + ".png");
        // The page is one sprite wider than needed, 12 x 4 for two names, so its width is not zero
        // even for an empty list. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_TRUE(
            Base::Files::WriteAtomic(page, Engine::Texture2D(int(4 * names.size()) + 4, 4).EncodePng()));
        ASSERT_TRUE(Base::Files::WriteAtomic(file, R"({"version": 1, "page": ")" + page.filename().string() +
                                                       R"(", "sprites": [)" + sprites + "]}"));
    }
    /// A bundle atlas as the bundle loader would hand it over.
    std::shared_ptr<Engine::SpriteAtlas> BundleAtlas(const std::string& name,
                                                     const std::vector<std::string>& sprites) {
        WriteAtlas(dataDir.Path() / "bundles" / (name + ".spriteatlas"), sprites);
        auto source = std::make_shared<Engine::DirectoryAssetSource>(dataDir.Path() / "bundles", "bundle");
        // Holding the source here keeps it alive for as long as the fixture.
        bundleSources.push_back(source);
        return Engine::Assets::Load<Engine::SpriteAtlas>(source, name + ".spriteatlas");
    }
    void Request(const std::string& atlas, const std::string& sprite, Answer& answer) {
        service->GetOrLoadAyncFromAssetBundle(atlas, sprite, answer.Callback());
    }
    /// Ticks until `done` holds, at most `frames` frames; the number of frames it took.
    int TicksUntil(const std::function<bool()>& done, int frames = 5) {
        // Ticks before it checks, so a condition that already holds gives 1, not 0. Running out of
        // frames gives -1.
        for (int i = 1; i <= frames; ++i) {
            Tick();
            if (done())
                return i;
        }
        return -1;
    }

    Engine::Ref<BrimlowGameClient> client;
    std::shared_ptr<SpriteAtlasService> service;
    std::shared_ptr<FakeBundleResources> bundles = std::make_shared<FakeBundleResources>();
    std::vector<std::shared_ptr<Engine::AssetSource>> bundleSources;
};

TEST_F(SpriteAtlasServiceTest, TwoRequestsForOneUncachedAtlasInOneFrameLoadItOnce) {
    Answer a, b;
    Request("Thumbs", "a", a);
    Request("Thumbs", "b", b);
    // The second request finds a load of its atlas under way and starts no other, so both answers
    // now depend on loads[0].
    ASSERT_EQ(bundles->loads.size(), 1u);
    EXPECT_EQ(bundles->loads[0].path, "Thumbs");
    Tick(3);
    EXPECT_FALSE(a.called);
    EXPECT_FALSE(b.called);

    bundles->loads[0].result.SetResult(BundleAtlas("Thumbs", {"a", "b"}));
    // The first request is answered from the load's completion, the second from the cache afterwards.
    ASSERT_TRUE(a.called);
    EXPECT_EQ(a.sprite->Name(), "a");
    EXPECT_FALSE(b.called);
    EXPECT_EQ(TicksUntil([&] { return b.called; }), 1);
    ASSERT_TRUE(b.sprite);
    EXPECT_EQ(b.sprite->Name(), "b");
    EXPECT_EQ(bundles->loads.size(), 1u);

    // Cached and nothing in flight: answered inside the call.
    Answer again;
    Request("Thumbs", "b", again);
    EXPECT_TRUE(again.called);
    EXPECT_EQ(again.sprite, b.sprite);
}

TEST_F(SpriteAtlasServiceTest, ALoadOfAnotherAtlasStartsOnlyOnceTheFirstLoadsRoutineHasResumed) {
    Answer a, b;
    Request("ThumbsA", "a", a);
    Request("ThumbsB", "b", b);
    Tick(4);
    // Loads are serialised across atlases: ThumbsB waits although it has nothing to do with
    // ThumbsA.
    ASSERT_EQ(bundles->loads.size(), 1u);

    bundles->loads[0].result.SetResult(BundleAtlas("ThumbsA", {"a"}));
    EXPECT_TRUE(a.called);
    EXPECT_EQ(bundles->loads.size(), 1u);  // the first routine has not resumed yet
    // One tick resumes the first routine, and the waiting request starts its own load within that
    // same frame.
    EXPECT_EQ(TicksUntil([&] { return bundles->loads.size() == 2; }), 1);
    EXPECT_EQ(bundles->loads[1].path, "ThumbsB");
    EXPECT_FALSE(b.called);
    bundles->loads[1].result.SetResult(BundleAtlas("ThumbsB", {"b"}));
    ASSERT_TRUE(b.called);
    EXPECT_EQ(b.sprite->Name(), "b");
}

TEST_F(SpriteAtlasServiceTest, ACachedSpriteWaitsWhileAnyBundleLoadIsInFlight) {
    Answer first;
    Request("ThumbsA", "a", first);
    bundles->loads[0].result.SetResult(BundleAtlas("ThumbsA", {"a"}));
    // Lets the first load's routine end, so that ThumbsA is cached with nothing in flight before
    // the second part begins.
    Tick();

    Answer other, cached;
    Request("ThumbsB", "b", other);
    Request("ThumbsA", "a", cached);
    Tick(3);
    // The sprite is already in the cache, yet the answer is held back until the ThumbsB load is
    // over.
    EXPECT_FALSE(cached.called);
    bundles->loads[1].result.SetResult(BundleAtlas("ThumbsB", {"b"}));
    EXPECT_EQ(TicksUntil([&] { return cached.called; }), 1);
    EXPECT_EQ(cached.sprite, first.sprite);
    EXPECT_EQ(bundles->loads.size(), 2u);
}

TEST_F(SpriteAtlasServiceTest, EveryLoadThatGivesNoSpriteAnswersEmpty) {
    struct Case {
        const char* what;
        std::function<void(FakeBundleResources::Load&)> finish;
        bool warned;
    };
    // Only the load that throws leaves a warning. A null atlas and an atlas without the sprite
    // both give an empty answer silently.
    const std::vector<Case> cases = {
        {"failed load", [](auto& load) { load.result.SetException(std::runtime_error("bundle gone")); },
         true},
        {"load without an atlas", [](auto& load) { load.result.SetResult(nullptr); }, false},
        {"atlas without the sprite",
         [this](auto& load) { load.result.SetResult(BundleAtlas("NoSuch", {"x"})); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Each case uses its own path, so an atlas cached by one case cannot answer the next.
        const std::string path = std::string("Thumbs/") + c.what;
        Answer answer;
        Request(path, "wanted", answer);
        ASSERT_FALSE(bundles->loads.empty());
        c.finish(bundles->loads.back());
        EXPECT_TRUE(answer.called);
        EXPECT_FALSE(answer.sprite);
        EXPECT_EQ(log.Contains(Base::LogLevel::Warning, "SpriteAtlas load failure! Error:bundle gone"),
                  c.warned);
        // The routine has to resume before the next case. Otherwise the next request would wait,
        // and loads.back() would still be the load that has already finished.
        Tick();
        EXPECT_EQ(service->GetSprite(path, "wanted"), nullptr);
    }
    // One load per case: the GetSprite calls only look in the cache and start nothing.
    EXPECT_EQ(bundles->loads.size(), 3u);
}

TEST_F(SpriteAtlasServiceTest, ASpriteMissingFromACachedAtlasIsAnsweredEmptyAtOnceWithoutReloading) {
    Answer found;
    Request("Thumbs", "a", found);
    bundles->loads[0].result.SetResult(BundleAtlas("Thumbs", {"a"}));
    Tick();
    // The repeated name checks that one miss does not make the next request for the same sprite
    // load the atlas again.
    for (const char* missing : {"never", "never", "other"}) {
        Answer answer;
        Request("Thumbs", missing, answer);
        EXPECT_TRUE(answer.called) << missing;
        EXPECT_FALSE(answer.sprite) << missing;
    }
    EXPECT_EQ(bundles->loads.size(), 1u);
    EXPECT_EQ(service->GetSprite("Thumbs", "a"), found.sprite);
}

TEST_F(SpriteAtlasServiceTest, ABundleLoadOfAPathTheResourcesCachedMeanwhileKeepsTheCachedAtlas) {
    WriteAtlas(dataDir.Path() / "resources/SpriteAtlas/Shared.spriteatlas", {"a"});
    Answer answer;
    Request("SpriteAtlas/Shared.spriteatlas", "a", answer);
    Engine::Coroutine local =
        client->StartCoroutine(service->LoadAtlasOnlyAsyncFromResources("SpriteAtlas/Shared.spriteatlas"));
    // The coroutine's first step runs inside StartCoroutine, so the atlas is cached before any
    // tick.
    SpriteHandle cached = service->GetSprite("SpriteAtlas/Shared.spriteatlas", "a");
    ASSERT_TRUE(cached);

    bundles->loads[0].result.SetResult(BundleAtlas("Shared", {"a"}));
    ASSERT_TRUE(answer.called);
    // Both atlases have a sprite called "a", so only the handle's identity shows that the cached
    // atlas won over the bundle's.
    EXPECT_EQ(answer.sprite, cached);
    EXPECT_EQ(service->GetSprite("SpriteAtlas/Shared.spriteatlas", "a"), cached);
}

TEST_F(SpriteAtlasServiceTest, TheBuiltInAtlasLoadsOnceFromTheResources) {
    WriteAtlas(dataDir.Path() / "resources/SpriteAtlas/CommonUIAtlas.spriteatlas",
               {"icon_item_bomb", "IconBreak"});
    const std::string path(SpriteAtlasService::PreLoadAtlasPath_BuiltInUI);
    EXPECT_FALSE(service->GetSprite(path, "IconBreak"));  // not loaded yet

    Engine::Coroutine load = client->StartCoroutine(service->LoadBuiltInSpriteAtlasAsync({}));
    EXPECT_EQ(TicksUntil([&] { return !load.IsRunning(); }), 2);  // load, then one more frame
    SpriteHandle icon = service->GetSprite(path, "IconBreak");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "IconBreak");
    EXPECT_EQ(service->GetSprite(path, "IconBreak"), icon);
    EXPECT_FALSE(service->GetSprite(path, "icon_item_none"));

    // Cached: one frame, and the files are not read again.
    std::filesystem::remove_all(dataDir.Path() / "resources/SpriteAtlas");
    // With the files and the asset cache both gone, only the service's own cache can still supply
    // the atlas. Another read would log a load failure.
    Engine::Assets::ClearCache();
    Engine::Coroutine again = client->StartCoroutine(service->LoadAtlasOnlyAsyncFromResources(path));
    EXPECT_EQ(TicksUntil([&] { return !again.IsRunning(); }), 1);
    EXPECT_FALSE(log.Contains(Base::LogLevel::Warning, "SpriteAtlas load failure"));
    EXPECT_EQ(service->GetSprite(path, "icon_item_bomb")->Name(), "icon_item_bomb");
    EXPECT_TRUE(bundles->loads.empty());

    service->UnloadAtlas(path);
    EXPECT_FALSE(service->GetSprite(path, "IconBreak"));
}

TEST_F(SpriteAtlasServiceTest, ABuiltInAtlasThatFailsToLoadWarnsAndCachesNothing) {
    Engine::Coroutine load = client->StartCoroutine(service->LoadBuiltInSpriteAtlasAsync({}));
    // A failing load takes the same two frames as a successful one.
    EXPECT_EQ(TicksUntil([&] { return !load.IsRunning(); }), 2);
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Warning,
                     "SpriteAtlas load failure! Error:No asset 'SpriteAtlas/CommonUIAtlas.spriteatlas'"));
    EXPECT_FALSE(service->GetSprite(SpriteAtlasService::PreLoadAtlasPath_BuiltInUI, "IconBreak"));
}

TEST_F(SpriteAtlasServiceTest, AResourcesRequestLoadsTheAtlasWhenNeededAndAlwaysAnswers) {
    WriteAtlas(dataDir.Path() / "resources/SpriteAtlas/Extra.spriteatlas", {"star"});
    Answer star, none;
    service->GetOrLoadAyncFromResources("SpriteAtlas/Extra.spriteatlas", "star", star.Callback());
    service->GetOrLoadAyncFromResources("SpriteAtlas/Missing.spriteatlas", "star", none.Callback());
    // TicksUntil gives -1 when it runs out of frames, so at least 1 means that both requests were
    // answered, including the one for a missing atlas.
    EXPECT_GE(TicksUntil([&] { return star.called && none.called; }), 1);
    ASSERT_TRUE(star.sprite);
    EXPECT_EQ(star.sprite->Name(), "star");
    EXPECT_FALSE(none.sprite);
}

TEST_F(SpriteAtlasServiceTest, TheGameDataThumbnailLoaderGoesThroughTheService) {
    auto loader = Container().Resolve<Content::Service::IBundleSpriteLoader>();
    ASSERT_TRUE(loader);
    Answer thumb;
    loader->GetOrLoadAyncFromAssetBundle("DynamicAssets/Thumbs", "Duck_complete", thumb.Callback());
    // The loader comes from the container by its interface, and the load turning up in the fake
    // shows that it uses the fixture's client.
    ASSERT_EQ(bundles->loads.size(), 1u);
    bundles->loads[0].result.SetResult(BundleAtlas("DuckThumbs", {"Duck_complete"}));
    ASSERT_TRUE(thumb.sprite);
    EXPECT_EQ(thumb.sprite->Name(), "Duck_complete");
}

TEST_F(SpriteAtlasServiceTest, ListensToTheLateBindingRequestWhileItLivesAndLeavesItUnanswered) {
    auto& requested = Engine::SpriteAtlasManager::AtlasRequested();
    // The fixture's own service is already listening, so the test compares with this count and not
    // with zero.
    const std::size_t before = requested.Count();
    bool answered = false;
    {
        SpriteAtlasService another;
        EXPECT_EQ(requested.Count(), before + 1);
        Engine::SpriteAtlasManager::RequestAtlas("Thumbs", [&](auto) { answered = true; });
    }
    // The event is static and outlives the service, so a subscription left behind would refer to a
    // destroyed object.
    EXPECT_EQ(requested.Count(), before);
    EXPECT_FALSE(answered);
}

/// The built atlas holds every sprite the tables name and every sprite the art folder's list names, and
/// nothing else.
TEST_F(SpriteAtlasServiceTest, TheShippedAtlasHoldsEverySpriteTheTablesAndTheArtListName) {
    // Reads the atlas from the build directory, so the application's resources must be built
    // before this test can pass.
    Engine::Resources::SetRoot(TestSupport::BuildDir() / "app/resources");
    Engine::Coroutine load = client->StartCoroutine(service->LoadBuiltInSpriteAtlasAsync({}));
    // The frame count is ignored, as a load that did not finish shows up as missing sprites below.
    TicksUntil([&] { return !load.IsRunning(); });
    const std::string path(SpriteAtlasService::PreLoadAtlasPath_BuiltInUI);

    std::ifstream items(TestSupport::SourceDir() / "content/tables/ItemTable.json");
    for (const auto& row : nlohmann::json::parse(items))
        EXPECT_TRUE(service->GetSprite(path, row["ItemRechargeIconSpriteName"].get<std::string>())) << row;
    EXPECT_TRUE(service->GetSprite(path, "IconBreak"));

    std::ifstream readme(TestSupport::SourceDir() / "content/ui/README.md");
    // Matches table rows whose first cell is a name in backticks, and captures the name. A row
    // starting with | `IconBreak` | gives IconBreak, while headings and prose give nothing.
    const std::regex row(R"(^\| `([A-Za-z0-9_]+)` \|)");
    std::set<std::string> listed;
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row))
            listed.insert(m[1]);
    }
    auto atlas = Engine::Resources::Load<Engine::SpriteAtlas>(path);
    ASSERT_TRUE(atlas);
    std::set<std::string> packed;
    for (const auto& sprite : atlas->GetSprites())
        packed.insert(sprite->Name());
    // Comparing whole sets fails in both directions: for a listed sprite that was not packed and
    // for a packed one that is not listed.
    EXPECT_EQ(listed, packed);
}

}  // namespace
