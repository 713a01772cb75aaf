#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Routine.h"
#include "platform/engine/SpriteAtlasManager.h"
#include "platform/mvvm/ProgressResult.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine
namespace Mvvm {
class Logger;
}  // namespace Mvvm

namespace Content::Service {

/// Sprites by atlas path and sprite name, from the built-in UI atlas (loaded once at start-up from the
/// application's resources; screens take its icons synchronously) and from the thumbnail atlases of the
/// content bundles (loaded on demand, one bundle load at a time, so that many thumbnail requests at once
/// load each atlas once). Atlases and the sprites taken from them stay cached for the run. The game client
/// makes and registers it. Main thread only.
class SpriteAtlasService {
public:
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;
    using AtlasHandle = std::shared_ptr<Engine::SpriteAtlas>;
    using SpriteCallback = std::function<void(SpriteHandle sprite)>;

    static constexpr std::string_view PreLoadAtlasPath_BuiltInUI = "SpriteAtlas/CommonUIAtlas.spriteatlas";

    /// Subscribes to the engine's late-binding atlas request.
    SpriteAtlasService();
    /// Unsubscribes from it.
    ~SpriteAtlasService();
    SpriteAtlasService(const SpriteAtlasService&) = delete;
    SpriteAtlasService& operator=(const SpriteAtlasService&) = delete;

    /// Loads the built-in UI atlas; the progress promise is not reported on.
    Engine::Routine LoadBuiltInSpriteAtlasAsync(Mvvm::ProgressResult<float> promise);
    /// Loads an atlas shipped with the application into the cache unless it is there already (then it only
    /// waits one frame). A failed load leaves a warning and caches nothing.
    Engine::Routine LoadAtlasOnlyAsyncFromResources(std::string spriteAtlasPath);
    /// The sprite from the cached atlases, or empty; never loads.
    SpriteHandle GetSprite(std::string_view spriteAtlasPath, std::string_view spriteName);
    /// Delivers a sprite of a bundle atlas to `callback`, loading the atlas from the content bundles when it
    /// is not cached; empty when the atlas cannot be loaded or has no such sprite. Runs on the game client;
    /// when the sprite is cached and no bundle load is in flight, the callback runs before this returns.
    void GetOrLoadAyncFromAssetBundle(std::string spriteAtlasPath, std::string spriteName,
                                      SpriteCallback callback);
    /// The same for an atlas shipped with the application: loads it when needed, then calls back.
    void GetOrLoadAyncFromResources(std::string spriteAtlasPath, std::string spriteName,
                                    SpriteCallback callback);
    /// Forgets an atlas and the sprites taken from it.
    void UnloadAtlas(std::string_view spriteAtlasPath);

private:
    using SpriteMap = std::unordered_map<std::string, SpriteHandle>;

    Engine::Routine _GetOrLoadAyncFromAssetBundle(std::string spriteAtlasPath, std::string spriteName,
                                                  SpriteCallback callback);
    Engine::Routine _GetOrLoadAyncFromResources(std::string spriteAtlasPath, std::string spriteName,
                                                SpriteCallback callback);
    /// The sprites taken from an atlas so far, the map made (sized to the atlas) on first use.
    SpriteMap& SpritesTakenFrom(const std::string& spriteAtlasPath, const Engine::SpriteAtlas& atlas);
    /// Caches a freshly loaded bundle atlas and answers the request that loaded it.
    void OnBundleAtlasLoaded(const std::string& spriteAtlasPath, const std::string& spriteName,
                             const AtlasHandle& atlas, const SpriteCallback& callback);
    /// The engine's late-binding atlas request: left unanswered, since every atlas the game draws from is
    /// loaded through this service by path.
    void RequestAtlas(const std::string& tag, const Engine::SpriteAtlasManager::AtlasCallback& callback);
    static const Mvvm::Logger& log();

    std::unordered_map<std::string, AtlasHandle> spriteAtlasContrainer;
    std::unordered_map<std::string, SpriteMap> spritesContainer;
    /// The bundle atlas load in flight; empty when none.
    Mvvm::ProgressResult<float, AtlasHandle> progressResult;
    int requestAtlasHandler_ = 0;
    /// Load callbacks that outlive the service find it gone.
    std::shared_ptr<SpriteAtlasService*> self_ = std::make_shared<SpriteAtlasService*>(this);
};

}  // namespace Content::Service
