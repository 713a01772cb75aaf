/*
 * Hands out sprites by atlas path and sprite name from two caches, one of atlases and one of the
 * sprites taken from them. GetSprite looks only in the caches; the two GetOrLoad calls start
 * coroutines on the game client that load a missing atlas, from the application's resources or
 * from the content bundles, cache it and then answer the callback. Bundle loads queue on
 * progressResult, which is set while one is running. Load completions hold a weak reference to
 * self_, so one that arrives after the service is destroyed does nothing.
 */
#include "game/core/SpriteAtlasService.h"

#include <utility>

#include "game/core/BrimlowGameClient.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Service {
namespace {

constexpr std::string_view LoadFailure = "SpriteAtlas load failure! Error:";

}  // namespace

const Mvvm::Logger& SpriteAtlasService::log() {
    return Mvvm::LogManager::GetLogger<SpriteAtlasService>();
}

SpriteAtlasService::SpriteAtlasService() {
    // The handler captures this, so its id is kept for the destructor to remove it before the
    // object goes.
    requestAtlasHandler_ = Engine::SpriteAtlasManager::AtlasRequested().Add(
        [this](const std::string& tag, const Engine::SpriteAtlasManager::AtlasCallback& callback) {
            RequestAtlas(tag, callback);
        });
}

SpriteAtlasService::~SpriteAtlasService() {
    Engine::SpriteAtlasManager::AtlasRequested().Remove(requestAtlasHandler_);
}

Engine::Routine SpriteAtlasService::LoadBuiltInSpriteAtlasAsync(Mvvm::ProgressResult<float> promise) {
    (void)promise;
    co_await LoadAtlasOnlyAsyncFromResources(std::string(PreLoadAtlasPath_BuiltInUI));
}

Engine::Routine SpriteAtlasService::LoadAtlasOnlyAsyncFromResources(std::string spriteAtlasPath) {
    if (spriteAtlasContrainer.contains(spriteAtlasPath)) {
        // Even a cached atlas costs the awaiting caller one frame, as does the exit without
        // resources below.
        co_await Engine::NextFrame{};
        co_return;
    }
    Engine::Ref<Game::BrimlowGameClient> client = Game::BrimlowGameClient::Instance();
    std::shared_ptr<Mvvm::LocalResources> resources = client ? client->LocalResources() : nullptr;
    if (!resources) {
        if (log().IsWarnEnabled())
            log().Warn(std::string(LoadFailure) + "the game client has no local resources yet");
        co_await Engine::NextFrame{};
        co_return;
    }
    auto load = resources->LoadAssetAsync<Engine::SpriteAtlas>(spriteAtlasPath);
    // The completion may run after the service is destroyed. The weak pointer expires together
    // with self_, so the lambda checks it before it touches the cache and captures no this.
    std::weak_ptr<SpriteAtlasService*> alive = self_;
    load.OnCompleted([alive, spriteAtlasPath](const Mvvm::AsyncResult<AtlasHandle>& result) {
        auto service = alive.lock();
        if (!service)
            return;
        if (result.Exception()) {
            if (log().IsWarnEnabled())
                log().Warn(std::string(LoadFailure) + result.ErrorMessage());
        } else if (result.Result()) {
            (*service)->spriteAtlasContrainer.emplace(spriteAtlasPath, result.Result());
        }
    });
    co_await load;
    co_await Engine::NextFrame{};
}

SpriteAtlasService::SpriteHandle SpriteAtlasService::GetSprite(std::string_view spriteAtlasPath,
                                                               std::string_view spriteName) {
    const std::string path(spriteAtlasPath), name(spriteName);
    // The sprite map is asked first and can hold an empty entry, recorded by OnBundleAtlasLoaded
    // for a name the atlas lacks; that entry is returned as the answer.
    if (auto sprites = spritesContainer.find(path); sprites != spritesContainer.end()) {
        if (auto known = sprites->second.find(name); known != sprites->second.end())
            return known->second;
    }
    auto atlas = spriteAtlasContrainer.find(path);
    if (atlas == spriteAtlasContrainer.end())
        return nullptr;
    SpriteHandle sprite = atlas->second->GetSprite(name);
    // A miss is not recorded here, so the atlas is asked again on the next call for the same name.
    if (sprite)
        SpritesTakenFrom(path, *atlas->second).emplace(name, sprite);
    return sprite;
}

SpriteAtlasService::SpriteMap& SpriteAtlasService::SpritesTakenFrom(const std::string& spriteAtlasPath,
                                                                    const Engine::SpriteAtlas& atlas) {
    // Only a newly made map is sized; an existing one keeps its entries. The returned reference
    // stays valid when other atlases are added, because unordered_map does not move its elements
    // on a rehash.
    auto [sprites, made] = spritesContainer.try_emplace(spriteAtlasPath);
    if (made)
        sprites->second.reserve(static_cast<std::size_t>(atlas.GetSpriteCount()));
    return sprites->second;
}

void SpriteAtlasService::GetOrLoadAyncFromAssetBundle(std::string spriteAtlasPath, std::string spriteName,
                                                      SpriteCallback callback) {
    Engine::Ref<Game::BrimlowGameClient> client = Game::BrimlowGameClient::Instance();
    if (!client) {
        // The run is ending: nothing hosts the load any more.
        if (callback)
            callback(nullptr);
        return;
    }
    client->StartCoroutine(_GetOrLoadAyncFromAssetBundle(std::move(spriteAtlasPath), std::move(spriteName),
                                                         std::move(callback)));
}

Engine::Routine SpriteAtlasService::_GetOrLoadAyncFromAssetBundle(std::string spriteAtlasPath,
                                                                  std::string spriteName,
                                                                  SpriteCallback callback) {
    // One bundle atlas load at a time: the requests behind it find its atlas cached when their turn comes.
    while (progressResult)
        co_await Engine::NextFrame{};

    // An empty result can mean that the atlas is not cached or that it lacks the sprite; the next
    // check tells the two apart.
    if (SpriteHandle sprite = GetSprite(spriteAtlasPath, spriteName)) {
        if (callback)
            callback(sprite);
        co_return;
    }
    // The atlas is here and has no such sprite: loading it again could not find one either.
    if (spriteAtlasContrainer.contains(spriteAtlasPath)) {
        if (callback)
            callback(nullptr);
        co_return;
    }

    Engine::Ref<Game::BrimlowGameClient> client = Game::BrimlowGameClient::Instance();
    std::shared_ptr<Game::IBundleResources> resources = client ? client->BundleResources() : nullptr;
    if (!resources) {
        if (log().IsWarnEnabled())
            log().Warn(std::string(LoadFailure) + "no bundle resources to load '" + spriteAtlasPath +
                       "' from");
        if (callback)
            callback(nullptr);
        co_return;
    }
    // Setting the member holds back later requests until the load ends; the completion and the
    // await below use the local copy.
    progressResult = resources->LoadSpriteAtlasAsync(spriteAtlasPath);
    auto load = progressResult;
    std::weak_ptr<SpriteAtlasService*> alive = self_;
    load.OnCompleted(
        [alive, spriteAtlasPath, spriteName, callback](const Mvvm::AsyncResult<AtlasHandle>& result) {
            auto service = alive.lock();
            if (!service)
                return;
            if (result.Exception()) {
                if (log().IsWarnEnabled())
                    log().Warn(std::string(LoadFailure) + result.ErrorMessage());
                if (callback)
                    callback(nullptr);
                return;
            }
            (*service)->OnBundleAtlasLoaded(spriteAtlasPath, spriteName, result.Result(), callback);
        });
    co_await load;
    // Lets the next waiting request through; while this stays set, the loop at the top does not
    // end for the others.
    progressResult = {};
}

void SpriteAtlasService::OnBundleAtlasLoaded(const std::string& spriteAtlasPath,
                                             const std::string& spriteName, const AtlasHandle& atlas,
                                             const SpriteCallback& callback) {
    if (!atlas) {
        // A load that found no atlas still answers, so the requester is never left waiting.
        if (callback)
            callback(nullptr);
        return;
    }
    // A path the application's resources cached meanwhile keeps its atlas and the sprites taken from it.
    const AtlasHandle& cached = spriteAtlasContrainer.emplace(spriteAtlasPath, atlas).first->second;
    SpriteMap& sprites = SpritesTakenFrom(spriteAtlasPath, *cached);
    // An empty entry answers later lookups of a name the atlas lacks at once.
    SpriteHandle sprite = sprites.emplace(spriteName, cached->GetSprite(spriteName)).first->second;
    if (callback)
        callback(sprite);
}

void SpriteAtlasService::GetOrLoadAyncFromResources(std::string spriteAtlasPath, std::string spriteName,
                                                    SpriteCallback callback) {
    // A cached sprite is answered before this returns and needs no game client. An empty result,
    // even a recorded miss, goes on to the coroutine.
    if (SpriteHandle sprite = GetSprite(spriteAtlasPath, spriteName)) {
        if (callback)
            callback(sprite);
        return;
    }
    Engine::Ref<Game::BrimlowGameClient> client = Game::BrimlowGameClient::Instance();
    if (!client) {
        if (callback)
            callback(nullptr);
        return;
    }
    client->StartCoroutine(
        _GetOrLoadAyncFromResources(std::move(spriteAtlasPath), std::move(spriteName), std::move(callback)));
}

Engine::Routine SpriteAtlasService::_GetOrLoadAyncFromResources(std::string spriteAtlasPath,
                                                                std::string spriteName,
                                                                SpriteCallback callback) {
    // The load reports no outcome to this routine. Success shows only in the cache, so the lookup
    // that follows yields an empty sprite after a failed load and the callback still runs.
    co_await LoadAtlasOnlyAsyncFromResources(spriteAtlasPath);
    SpriteHandle sprite = GetSprite(spriteAtlasPath, spriteName);
    if (callback)
        callback(sprite);
}

void SpriteAtlasService::UnloadAtlas(std::string_view spriteAtlasPath) {
    const std::string path(spriteAtlasPath);
    // Both caches must be cleared together: GetSprite asks the sprite map first and would go on
    // answering from it. Sprites already handed out live on through their shared pointers. A load
    // in flight is not stopped and caches its atlas when it completes.
    spriteAtlasContrainer.erase(path);
    spritesContainer.erase(path);
}

void SpriteAtlasService::RequestAtlas(const std::string&, const Engine::SpriteAtlasManager::AtlasCallback&) {}

}  // namespace Content::Service
