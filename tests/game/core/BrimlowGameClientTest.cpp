/*
 * Exercises the game client singleton from creation to quitting: registering services, starting
 * the state machine, saving, loading scenes from bundles and finding its managers. Client()
 * fetches the instance, and much of what follows depends on order, since saving and test play are
 * refused until Initialize has run and saving also needs player data. Bundle access comes in
 * through a factory set on the client, so the tests supply either a fake that records calls or one
 * that reads real bundles written to a temporary tree. Time passes only through Tick, so
 * destruction and loading are checked after ticking. Pausing and quitting are triggered through
 * the engine loop and not by calling the client.
 */
#include "game/core/BrimlowGameClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "game/core/AudioService.h"
#include "game/core/SpriteAtlasService.h"
#include "game/core/ThirdPartyManager.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaGameData.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/ResourcesViewLocator.h"
#include "platform/bundles/BundleResources.h"
#include "platform/bundles/WebRequestBundleLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/ConverterRegistry.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "tests/game/GameTest.h"
#include "tools/contentpack/BundleWriter.h"

namespace {

using Content::Game::BrimlowGameClient;

/// A player on a row of its own; the client only stamps its last play and saves it.
std::shared_ptr<Content::GameData::PlayerGameData> NewPlayer() {
    auto row = std::make_shared<PlayerTable>();
    row->Id = 1;
    return std::make_shared<Content::GameData::PlayerGameData>(row);
}

// Records the scene requests and hands back fresh results that nothing here completes, so a test
// can look at what the client asked for and how it set up the result without any loading. There is
// no manifest, and one that is set is ignored.
class FakeBundleResources : public Content::Game::IBundleResources {
public:
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override {
        loads.emplace_back(path);
        lastMode = mode;
        return Mvvm::SceneLoadingResult::Create();
    }
    std::shared_ptr<const Bundles::BundleManifest> Manifest() const override { return nullptr; }
    void SetManifest(std::shared_ptr<const Bundles::BundleManifest>) override {}
    Bundles::BundleLoader::Result LoadBundleOfAsset(std::string_view) override {
        return Bundles::BundleLoader::Result::Create();
    }
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view) override { return SpriteAtlasLoad::Create(); }
    std::vector<std::string> loads;
    // It starts as Single so that a test asking for Additive can tell that the mode was really
    // passed on.
    Engine::LoadSceneMode lastMode = Engine::LoadSceneMode::Single;
};

class CountingFactory : public Content::Game::IBundleResourcesFactory {
public:
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override {
        // The count shows whether the client keeps the first resources it gets or asks the factory
        // again.
        ++built;
        return std::make_shared<FakeBundleResources>();
    }
    int built = 0;
};

/// Reads every bundle from a base address through the engine cache.
class CachedLoaderBuilder : public Bundles::LoaderBuilder {
public:
    using LoaderBuilder::LoaderBuilder;
    std::unique_ptr<Bundles::BundleLoader> Create(Bundles::BundleManager&,
                                                  const Bundles::BundleInfo& info) override {
        // The file name is resolved against the base address, so a base ending in "tree/" and the
        // name "a.bundle" give "tree/a.bundle". Value() is taken without a check, so the name must
        // form a valid address.
        return std::make_unique<Bundles::WebRequestBundleLoader>(BaseUri().Resolve(info.filename).Value(),
                                                                 info, true);
    }
};

/// The bundle resources over a real manifest and a tree of real bundles.
class TreeFactory : public Content::Game::IBundleResourcesFactory {
public:
    TreeFactory(std::shared_ptr<const Bundles::BundleManifest> manifest, Net::Uri base)
        : manifest_(std::move(manifest)), base_(std::move(base)) {}
    // Each call makes new resources and a new loader builder, while the manifest is shared between
    // them.
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override {
        return std::make_shared<Bundles::BundleResources>(manifest_,
                                                          std::make_shared<CachedLoaderBuilder>(base_));
    }

private:
    std::shared_ptr<const Bundles::BundleManifest> manifest_;
    Net::Uri base_;
};

class BrimlowGameClientTest : public GameTests::GameTest {
protected:
    // The first call in a test creates the client; once its object has been destroyed, the call
    // returns an empty reference.
    Engine::Ref<BrimlowGameClient> Client() { return BrimlowGameClient::Instance(); }
};

TEST_F(BrimlowGameClientTest, IsASingletonOnAPersistentObjectNamedAfterItsFullType) {
    Engine::Ref<BrimlowGameClient> client = Client();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->ObjectName(), "(singleton) Content.Game.BrimlowGameClient");
    EXPECT_EQ(client->GetGameObject()->GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(client->DeployMarket(), GameFramework::DeployMarket::GooglePlay);
    EXPECT_TRUE(client->UUID().empty());
    EXPECT_FALSE(client->IsInitialized());
    EXPECT_EQ(client->StateMachine(), nullptr);

    // Destroy takes effect during the frame, so a tick is needed before the reference can be
    // expected to be empty.
    Engine::Object::Destroy(client->GetGameObject());
    Tick();
    EXPECT_FALSE(Client());
    // Asking a second time shows that the first request after destruction did not quietly create a
    // new client, and the search below confirms that none exists.
    EXPECT_FALSE(Client());
    EXPECT_TRUE(Engine::FindObjectsOfType<BrimlowGameClient>().empty());
}

TEST_F(BrimlowGameClientTest, InitializeRegistersTheServicesInOrderOnce) {
    // The camera has to exist before Initialize, because the startup camera checked further down
    // is picked up during that call.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();

    Engine::Ref<BrimlowGameClient> client = Client();
    client->Initialize();
    ASSERT_TRUE(client->IsInitialized());
    // Comparing whole lists checks the order and also catches a missing, extra or doubled
    // registration. A service added to Initialize needs its entry here at the matching position.
    const std::vector<std::type_index> expected = {typeid(Mvvm::ConverterRegistry),
                                                   typeid(Mvvm::IUIViewLocator),
                                                   typeid(Mvvm::LocalResources),
                                                   typeid(Content::Service::GameDataService),
                                                   typeid(Content::Service::AudioService),
                                                   typeid(Content::Service::SpriteAtlasService),
                                                   typeid(Content::Service::IBundleSpriteLoader)};
    auto registered = [] {
        std::vector<std::type_index> types;
        for (const auto& entry : Container().Entries())
            types.push_back(entry.type);
        return types;
    };
    EXPECT_EQ(registered(), expected);
    // The container and the client's accessors must lead to the same objects, otherwise code using
    // one route would not see state set through the other.
    EXPECT_EQ(Container().Resolve<Content::Service::GameDataService>(), client->GameDataService());
    EXPECT_EQ(Container().Resolve<Mvvm::LocalResources>(), client->LocalResources());
    EXPECT_EQ(Container().Resolve<Content::Service::AudioService>(), client->AudioService());
    EXPECT_EQ(Container().Resolve<Content::Service::SpriteAtlasService>(), client->SpriteAtlasService());
    EXPECT_TRUE(client->RoutineExecutor());
    EXPECT_EQ(analytics->DependencyCheckCount(), 1);
    EXPECT_EQ(CameraManager::Instance()->StartupMainCamera(), camera);

    // The service is kept to compare pointers: a second Initialize must neither register again,
    // nor replace the service, nor repeat the dependency check.
    auto service = client->GameDataService();
    client->Initialize();
    EXPECT_EQ(registered(), expected);
    EXPECT_EQ(client->GameDataService(), service);
    EXPECT_EQ(analytics->DependencyCheckCount(), 1);
}

TEST_F(BrimlowGameClientTest, StartGameStateStartsOneMachineWithTheLaunchState) {
    Engine::Ref<BrimlowGameClient> client = Client();
    client->Initialize();
    client->StartGameState();
    GameFramework::FSM::FiniteStateMachine* machine = client->StateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetActiveStateType(), std::type_index(typeid(Content::GameState::LaunchGameState)));
    // The machine's context is the client itself, so states can reach the client through it.
    EXPECT_EQ(machine->FSMContext(), Engine::Ref<Engine::Object>(client.Get()));
    // A second start is ignored. The pointer comparison shows that the running machine was kept
    // and not replaced by an equal one.
    client->StartGameState();
    EXPECT_EQ(client->StateMachine(), machine);
}

TEST_F(BrimlowGameClientTest, TestPlayStartsOnlyOnAnInitialisedClientWithoutMachine) {
    using Content::GameState::StartupForTestPlayGameState;
    auto diorama = std::make_shared<Content::GameData::DioramaGameData>(std::make_shared<DioramaTable>());
    Engine::Ref<BrimlowGameClient> client = Client();
    // The call is refused silently: it creates no machine, and the same request succeeds once
    // Initialize has run.
    client->StartGameStateForTestPlay_DioramaPlay(diorama);  // before Initialize
    EXPECT_EQ(client->StateMachine(), nullptr);

    client->Initialize();
    client->StartGameStateForTestPlay_DioramaPlay(diorama);
    GameFramework::FSM::FiniteStateMachine* machine = client->StateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetActiveStateType(), std::type_index(typeid(StartupForTestPlayGameState)));
    // The state is read from the running machine to check that the data arrived in it and not just
    // that the right type became active.
    auto* state = machine->GetState<StartupForTestPlayGameState>();
    EXPECT_TRUE(state->playForDiorama);
    EXPECT_EQ(state->dioramaGameData, diorama);

    auto coloring =
        std::make_shared<Content::GameData::ColoringObjectGameData>(std::make_shared<ColoringObjectTable>());
    client->StartGameStateForTestPlay_ColoringPlay(coloring);  // a machine exists: nothing changes
    client->StartGameState();
    EXPECT_EQ(client->StateMachine(), machine);
    EXPECT_TRUE(state->playForDiorama);
    // The refused coloring request must not leak its data into the state that is already running.
    EXPECT_EQ(state->coloringObjectGameData, nullptr);
}

TEST_F(BrimlowGameClientTest, SaveGameWritesNothingBeforeItIsAllowed) {
    Engine::Ref<BrimlowGameClient> client = Client();
    // Each step removes one obstacle: first there is no data service, then there is a service but
    // no player. SaveGame returns false both times and creates no save object.
    EXPECT_FALSE(client->SaveGame());  // not initialised
    EXPECT_EQ(client->GameDataSave(), nullptr);
    EXPECT_FALSE(client->LoadGameOrCreateNewGame());  // no data service yet
    client->Initialize();
    EXPECT_FALSE(client->SaveGame());  // no player data yet
    EXPECT_EQ(client->GameDataSave(), nullptr);
    // Looking at the directory catches a file written by mistake even though the calls returned
    // false. is_empty throws if the directory does not exist, so it has to be there already.
    EXPECT_TRUE(std::filesystem::is_empty(Engine::Application::PersistentDataPath()));
}

TEST_F(BrimlowGameClientTest, PauseRecordsAndSavesOnlyWhenPausing) {
    Engine::Ref<BrimlowGameClient> client = Client();
    Engine::Loop::SetPaused(true);  // before Initialize: no data service, nothing happens
    EXPECT_FALSE(log.Contains("OnApplicationPause save start"));

    client->Initialize();
    auto player = NewPlayer();
    client->GameDataService()->playerGameData = player;

    // The loop is still paused from the first step, so this is a real resume. It has to leave the
    // stamp and the save untouched, and it also makes the next call a real change to paused.
    Engine::Loop::SetPaused(false);
    EXPECT_EQ(player->LastPlayStampUnixTime(), 0);
    EXPECT_EQ(client->GameDataSave(), nullptr);
    EXPECT_FALSE(log.Contains("OnApplicationPause save start"));

    Engine::Loop::SetPaused(true);
    // The clock counts microseconds and the stamp milliseconds, with the remainder dropped:
    // 5,000,999 becomes 5,000.
    EXPECT_EQ(player->LastPlayStampUnixTime(), clock->utcMicros / 1000);
    // The save object was null after the resume, so it is the pause that created it.
    EXPECT_NE(client->GameDataSave(), nullptr);
    EXPECT_EQ(client->GameDataSave()->CurrentGameDataVersion(),
              Content::GameData::GameDataSave::GameDataVersion);
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_TRUE(log.Contains("OnApplicationPause save start"));
    EXPECT_TRUE(log.Contains("OnApplicationPause save end"));
}

TEST_F(BrimlowGameClientTest, QuitRecordsTheLastPlayWithoutAFlag) {
    Engine::Ref<BrimlowGameClient> client = Client();
    client->Initialize();
    auto player = NewPlayer();
    client->GameDataService()->playerGameData = player;
    // Shutting the loop down is what reaches the client's quit handling. The player must be set
    // beforehand, because the stamp is written to it.
    Engine::Loop::Shutdown();
    EXPECT_GT(player->LastPlayStampUnixTime(), 0);
    EXPECT_TRUE(log.Contains("OnApplicationQuit save start"));
}

TEST_F(BrimlowGameClientTest, WindowManagerAndThirdPartyManagerAreCachedAndFoundAgainWhenGone) {
    Engine::Ref<BrimlowGameClient> client = Client();
    // There is no manager yet, so the result is empty. That miss must not be remembered, or the
    // manager created next would never be found.
    EXPECT_FALSE(client->GUIManager());
    Engine::GameObject* first = Engine::GameObject::Create("GUI");
    first->AddComponent<Content::BrimlowGUIManager>();
    Engine::Ref<Content::BrimlowGUIManager> found = client->GUIManager();
    ASSERT_TRUE(found);
    EXPECT_EQ(client->GUIManager(), found);
    // After the tick the client's cached reference points to a destroyed object. It has to notice
    // this and search again, which the name "GUI 2" proves.
    Engine::Object::Destroy(first);
    Tick();
    Engine::GameObject::Create("GUI 2")->AddComponent<Content::BrimlowGUIManager>();
    ASSERT_TRUE(client->GUIManager());
    EXPECT_EQ(client->GUIManager()->ObjectName(), "GUI 2");

    // Unlike the window manager, this one needs no object prepared by the test: asking for it is
    // enough, and it sits on the client's own object.
    Engine::Ref<ThirdPartyManager> third = client->ThirdPartyManager();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetGameObject(), client->GetGameObject());
    EXPECT_EQ(client->ThirdPartyManager(), third);
    // Initialising marks this instance, so that a new and uninitialised one can be told apart from
    // it later.
    third->Initialize();
    EXPECT_TRUE(third->IsInitialized());
    // Only the component is destroyed here, so the client and its object live on and can be asked
    // again.
    Engine::Object::Destroy(third.Get());
    Tick();
    Engine::Ref<ThirdPartyManager> again = client->ThirdPartyManager();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsInitialized());
    // Repeated requests must reuse the component; a count of one shows that no request left a
    // second one behind.
    EXPECT_EQ(client->GetGameObject()->GetComponents<ThirdPartyManager>().size(), 1u);
}

TEST_F(BrimlowGameClientTest, BundleResourcesAreBuiltOnceAndScenesLoadWithActivationHeld) {
    Engine::Ref<BrimlowGameClient> client = Client();
    auto factory = std::make_shared<CountingFactory>();
    // The factory is set before the resources are first asked for, because they are built on that
    // request and kept from then on.
    client->SetBundleResourcesFactory(factory);
    auto resources = client->BundleResources();
    ASSERT_TRUE(resources);
    EXPECT_EQ(client->BundleResources(), resources);
    EXPECT_EQ(factory->built, 1);

    Mvvm::SceneLoadingResult result =
        client->LoadSceneAsyncFromBundle("Assets/Dioramas/D1.unity", Engine::LoadSceneMode::Additive);
    // Activation is held back, so the scene does not appear until the caller allows it on the
    // result.
    EXPECT_FALSE(result.AllowSceneActivation());
    auto* fake = dynamic_cast<FakeBundleResources*>(resources.get());
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->loads, (std::vector<std::string>{"Assets/Dioramas/D1.unity"}));
    EXPECT_EQ(fake->lastMode, Engine::LoadSceneMode::Additive);
    // The scene load must go through the resources already built, so the count stays at one.
    EXPECT_EQ(factory->built, 1);
}

TEST_F(BrimlowGameClientTest, BundleScenesLoadFromRealBundlesOnceActivationIsAllowed) {
    const std::string scene = R"({"scene": "Diorama100033", "objects": [{"name": "VoxelDioramaWorld"}]})";
    // A real bundle is written with the scene description as its single asset. The asset path
    // given here has to match the one passed to the load, since that is how the bundle is found.
    auto info = ContentPack::BundleWriter::Write(dataDir / "tree", "bundle100033_diorama",
                                                 "bundle100033_diorama.bundle",
                                                 {{"DynamicAssets/Bundle100033_Diorama/Diorama100033.json",
                                                   std::vector<std::uint8_t>(scene.begin(), scene.end())}});
    ASSERT_TRUE(info) << info.Message();
    auto manifest = Bundles::BundleManifest::Create("12", {info.Value()});
    ASSERT_TRUE(manifest) << manifest.Message();
    Engine::Ref<BrimlowGameClient> client = Client();
    // Resolving a relative address replaces the last path segment, so ".../tree" with "tree/"
    // becomes ".../tree/". The closing slash matters: without it a bundle's file name would
    // replace "tree" instead of being placed below it.
    client->SetBundleResourcesFactory(std::make_shared<TreeFactory>(
        manifest.Value(), Net::Uri::FromLocalPath(dataDir / "tree").Resolve("tree/").Value()));

    Mvvm::SceneLoadingResult result = client->LoadSceneAsyncFromBundle(
        "DynamicAssets/Bundle100033_Diorama/Diorama100033.json", Engine::LoadSceneMode::Additive);
    auto runUntil = [&](auto done) {
        // Loading needs frames as well as real time, so each tick is followed by a short sleep.
        // The bound is 2000 rounds, at least two seconds, and the condition is asked once more at
        // the end so that success on the last tick still counts.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return result.State() == Mvvm::LoadState::SceneActivationReady; }))
        << result.ErrorMessage();
    // The load has gone as far as it can without permission, and the scene must not be visible to
    // the scene manager yet.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Diorama100033"));
    result.SetAllowSceneActivation(true);
    ASSERT_TRUE(runUntil([&] { return result.IsDone(); }));
    // IsDone is also true for a failed load, so the exception is checked before the result is
    // used.
    ASSERT_FALSE(result.Exception()) << result.ErrorMessage();
    Engine::Scene* loaded = result.Result().Get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Diorama100033");
    ASSERT_EQ(loaded->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(loaded->GetRootGameObjects()[0]->Name(), "VoxelDioramaWorld");
}

TEST_F(BrimlowGameClientTest, WithoutBundleResourcesASceneLoadFailsAtOnce) {
    // No factory is set in this test, which is what leaves the client without bundle resources.
    Engine::Ref<BrimlowGameClient> client = Client();
    EXPECT_FALSE(client->BundleResources());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No bundle resources"));
    Mvvm::SceneLoadingResult result = client->LoadSceneAsyncFromBundle("D1", Engine::LoadSceneMode::Additive);
    // No frame is run before this check: the result must already be finished when it is returned,
    // so a caller waiting on it does not hang. The message has to name the requested scene.
    EXPECT_TRUE(result.IsDone());
    EXPECT_EQ(result.State(), Mvvm::LoadState::Failed);
    EXPECT_NE(result.ErrorMessage().find("D1"), std::string::npos);
}

TEST_F(BrimlowGameClientTest, StoreAndReviewOpenTheGooglePlayAddress) {
    // The address is built from this identifier, so it is set before either call.
    Engine::Application::SetIdentifier("com.brimlow.game");
    Engine::Ref<BrimlowGameClient> client = Client();
    EXPECT_TRUE(client->OpenReview());
    EXPECT_TRUE(client->OpenStore());
    // Both calls must succeed and lead to the same address, which is why it is expected twice.
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"market://details?id=com.brimlow.game",
                                        "market://details?id=com.brimlow.game"}));
}

/// Asks the client to quit from its Update and counts the frames the renderer drew.
class QuitAsker : public Engine::Component {
public:
    void Update() override {
        // The request is made in the middle of a frame, after updates have begun and before
        // drawing, which is the moment the test is about.
        if (ask)
            BrimlowGameClient::Instance()->QuitGame();
        // Clearing the flag limits each request to a single update.
        ask = false;
    }
    bool ask = false;
};

TEST_F(BrimlowGameClientTest, QuitGameLetsTheCurrentFrameFinishFirst) {
    auto renderer = std::make_shared<Engine::NullRenderBackend>();
    Engine::Loop::SetRenderer(renderer);
    // The client is created and ticked in advance, so the frame being measured contains nothing
    // but the quit request.
    Client();
    Tick();
    QuitAsker* asker = Engine::GameObject::Create("Asker")->AddComponent<QuitAsker>();
    Tick();  // Start
    asker->ask = true;
    // The count is taken just before the deciding frame. Exactly one more frame drawn, together
    // with HasQuit, shows that quitting neither cut the frame short nor waited for another.
    int before = renderer->frames;
    Tick();
    EXPECT_EQ(renderer->frames, before + 1);
    EXPECT_TRUE(Engine::Loop::HasQuit());
    // The renderer belongs to the loop and not to the test, so it is taken out again before the
    // test ends.
    Engine::Loop::SetRenderer(nullptr);
}

}  // namespace
