/*
 * Answers bundle, sprite atlas and scene requests straight from one shared asset source. The
 * bundle and atlas requests return a result that is already settled, either with a value or with
 * an exception. A scene request loads its template at once and then hands the result to the scene
 * loader, which carries it further.
 */
#include "game/diorama/LooseContentResources.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/SceneLoadFollower.h"

namespace Content::DioramaPlay {

LooseContentResources::LooseContentResources(std::shared_ptr<Engine::AssetSource> source)
    : source_(std::move(source)) {}

Bundles::BundleLoader::Result LooseContentResources::LoadBundleOfAsset(std::string_view file) {
    auto result = Bundles::BundleLoader::Result::Create();
    result.SetException(
        Mvvm::NotFoundException("No bundle holds '" + std::string(file) + "': the content is loose files"));
    return result;
}

LooseContentResources::SpriteAtlasLoad LooseContentResources::LoadSpriteAtlasAsync(std::string_view path) {
    auto result = SpriteAtlasLoad::Create();
    std::string error;
    if (auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(source_, path, &error))
        result.SetResult(std::move(atlas));
    else
        result.SetException(std::runtime_error(error));
    return result;
}

Mvvm::SceneLoadingResult LooseContentResources::LoadSceneAsync(std::string_view path,
                                                               Engine::LoadSceneMode mode) {
    Mvvm::SceneLoadingResult result = Mvvm::SceneLoadingResult::Create();
    const std::string file = Engine::Template::FileFor(path);
    std::string error;
    auto scene = Engine::Assets::Load<Engine::Template>(source_, file, &error);
    // A template that can't be loaded and one that loads but is no scene both fail here; the
    // second case needs a message of its own.
    if (!scene || !scene->IsScene()) {
        result.SetState(Mvvm::LoadState::Failed);
        result.SetException(Mvvm::NotFoundException(scene ? file + " is not a scene" : error));
        return result;
    }
    result.SetState(Mvvm::LoadState::AssetBundleLoaded);
    // The scene is named after the file without its folder and last extension, so
    // "maps/forest.json" would give "forest".
    const std::string name = std::filesystem::path(file).stem().string();
    Mvvm::FollowSceneLoad(Engine::SceneManager::LoadSceneAsync(std::move(scene), name, mode), result, name);
    return result;
}

}  // namespace Content::DioramaPlay
