#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/IBundleSpriteLoader.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/bundles/BundleInfo.h"
#include "tests/game/GameTest.h"
#include "tests/support/TestBytes.h"

namespace LobbyTests {

using SpriteHandle = std::shared_ptr<const Engine::Sprite>;

using TestSupport::Bytes;
using TestSupport::Noise;

/// Thumbnails that arrive when the test delivers them.
class FakeThumbnailLoader : public Content::Service::IBundleSpriteLoader {
public:
    struct Request {
        std::string atlas;
        std::string sprite;
        SpriteCallback onLoaded;
    };
    void GetOrLoadAyncFromAssetBundle(std::string_view atlasPath, std::string_view spriteName,
                                      SpriteCallback onLoaded) override {
        requests.push_back({std::string(atlasPath), std::string(spriteName), std::move(onLoaded)});
    }
    /// Answers every request not answered yet.
    void DeliverAll(const SpriteHandle& sprite);

    std::vector<Request> requests;
    std::size_t delivered = 0;
};

/// The game client initialised with its services, the window manager on a 1080 x 1920 reference canvas, a
/// thumbnail loader the test drives, and content tables the test fills. The resources are a private copy
/// of the source tree's (so a test may ship bundles in it), or the build's, with the atlas, font and sounds.
class LobbyTest : public GameTests::GameTest {
protected:
    enum class ResourceSet { Copy, Built };

    explicit LobbyTest(ResourceSet resources = ResourceSet::Copy);

    /// A diorama row of the theme: scene "DynamicAssets/Bundle<id>_Diorama/Diorama<id>.json", colouring
    /// objects in "Bundle<id>_ColoringObject".
    static std::shared_ptr<DioramaTable> AddDiorama(std::int32_t id, std::int32_t themeId,
                                                    std::int32_t sortOrder = 1, bool timeOpen = false,
                                                    std::string openTime = "");
    /// `count` free objects of the diorama, ids id * 100 + 1 and up.
    static void AddObjects(std::int32_t dioramaId, int count);
    static void AddTheme(std::int32_t id, std::string nameTerm);
    /// The player row, the per-diorama counts and a new game from the tables.
    void NewGame();
    /// Marks the first `count` objects of the diorama completed.
    void CompleteObjects(std::int32_t dioramaId, int count);
    /// The device-local text of a UTC time, as the tables write opening times.
    static std::string LocalText(const Brimlow::Utils::DateTime& utc);
    /// The trusted clock's now.
    static Brimlow::Utils::DateTime Now();

    /// The manifest entries of a diorama's two bundles (`sceneSize` and `objectSize` bytes).
    struct DioramaBundles {
        Bundles::BundleInfo scene;
        Bundles::BundleInfo coloringObject;
    };
    static DioramaBundles BundlesOf(std::int32_t dioramaId, std::int64_t sceneSize = 1024,
                                    std::int64_t objectSize = 2048);
    /// The client's bundle resources get a manifest of these bundles.
    void SetManifest(const std::vector<Bundles::BundleInfo>& bundles);
    /// Puts a bundle into the application's read-only bundle directory.
    void Ship(const Bundles::BundleInfo& bundle);
    /// Puts a bundle into the bundle cache at its hash (or at another one).
    void Cache(const Bundles::BundleInfo& bundle, std::string hash = "");

    /// Loads the lobby window into "MAIN" with a new view model, as start-up does; created, not shown.
    Content::Lobby::LobbyWindow* LoadLobby();
    /// Loads, shows (without animation) and opens the theme tab, as the lobby state's first visit does.
    Content::Lobby::LobbyWindow* OpenLobby();
    /// The state machine runs an idle state, so that a state can be requested.
    void StartStateMachine();

    /// A small picture as a sprite.
    static SpriteHandle MakeSprite(Engine::Color32 color = Engine::Color32(120, 180, 90, 255));

    std::shared_ptr<Content::Service::GameDataService> Service() const { return client->GameDataService(); }

    std::filesystem::path resourcesRoot;
    std::shared_ptr<FakeThumbnailLoader> thumbnails = std::make_shared<FakeThumbnailLoader>();
    Content::BrimlowGUIManager* gui = nullptr;
    Content::Game::BrimlowGameClient* client = nullptr;
};

}  // namespace LobbyTests
