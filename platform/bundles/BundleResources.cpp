/*
 * Loads atlases and scenes by path in two stages: the path parser finds the bundle that holds the
 * asset file, the manager loads that bundle, and a completion callback reads the asset from it.
 * Callers get their result at once, and the callbacks fill it in. The parser and the manager must
 * work from the same manifest, since the bundle name found by one is looked up by the other.
 */
#include "platform/bundles/BundleResources.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/SceneLoadFollower.h"

namespace Bundles {
namespace {

/// Loading the bundle is the first half of a scene load's progress.
constexpr float BundleShare = 0.5f;

// The state is set before the exception, so code that runs on completion already reads Failed.
void FailScene(const Mvvm::SceneLoadingResult& result, std::exception_ptr error) {
    result.SetState(Mvvm::LoadState::Failed);
    result.SetException(std::move(error));
}

}  // namespace

BundleResources::BundleResources(std::shared_ptr<const BundleManifest> manifest,
                                 std::shared_ptr<LoaderBuilder> builder)
    : parser_(manifest), manager_(std::move(manifest), std::move(builder)) {}

void BundleResources::SetManifest(std::shared_ptr<const BundleManifest> manifest) {
    parser_.SetManifest(manifest);
    manager_.SetManifest(std::move(manifest));
}

BundleLoader::Result BundleResources::LoadBundleOfAsset(std::string_view file) {
    auto info = parser_.Parse(file);
    if (!info) {
        auto failed = BundleLoader::Result::Create();
        failed.SetException(Mvvm::NotFoundException("No bundle holds the asset '" + std::string(file) + "'"));
        return failed;
    }
    return manager_.LoadBundle(info->bundleName);
}

IBundleResources::SpriteAtlasLoad BundleResources::LoadSpriteAtlasAsync(std::string_view path) {
    SpriteAtlasLoad result = SpriteAtlasLoad::Create();
    std::string file = Engine::SpriteAtlas::FileFor(path);
    BundleLoader::Result bundle = LoadBundleOfAsset(file);
    bundle.OnProgress([result](float progress) { result.UpdateProgress(progress); });
    // The callback can run after this method has returned, so it holds its own copies of the
    // result and the file name.
    bundle.OnCompleted([result, file](const Mvvm::AsyncResult<std::shared_ptr<Bundle>>& loaded) {
        if (loaded.Exception()) {
            result.SetException(loaded.Exception());
            return;
        }
        const std::shared_ptr<Bundle>& source = loaded.Result();
        // A bundle that loads but lacks the atlas gives a successful null result, whereas an atlas
        // that exists but cannot be read is an error.
        if (!source->Exists(file)) {
            result.SetResult(nullptr);
            return;
        }
        std::string error;
        auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(source, file, &error);
        if (!atlas) {
            result.SetException(std::runtime_error(error.empty() ? "Cannot read the atlas " + file : error));
            return;
        }
        result.UpdateProgress(1.0f);
        result.SetResult(std::move(atlas));
    });
    return result;
}

Mvvm::SceneLoadingResult BundleResources::LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) {
    Mvvm::SceneLoadingResult result = Mvvm::SceneLoadingResult::Create();
    std::string file = Engine::Template::FileFor(path);
    std::string name = std::filesystem::path(file).stem().string();
    BundleLoader::Result bundle = LoadBundleOfAsset(file);
    // Scales the bundle's progress into the first half: 0.6 of the bundle shows as 0.3 of the
    // scene load.
    bundle.OnProgress([result](float progress) { result.UpdateProgress(progress * BundleShare); });
    bundle.OnCompleted([result, file, name, mode](const Mvvm::AsyncResult<std::shared_ptr<Bundle>>& loaded) {
        if (loaded.Exception()) {
            FailScene(result, loaded.Exception());
            return;
        }
        result.SetState(Mvvm::LoadState::AssetBundleLoaded);
        std::string error;
        auto scene = Engine::Assets::Load<Engine::Template>(loaded.Result(), file, &error);
        // Both a template that cannot be loaded and one that is no scene end as NotFoundException,
        // with a message that tells them apart.
        if (!scene || !scene->IsScene()) {
            FailScene(result,
                      std::make_exception_ptr(Mvvm::NotFoundException(
                          scene ? file + " is not a scene" : (error.empty() ? "No scene " + file : error))));
            return;
        }
        auto op = Engine::SceneManager::LoadSceneAsync(std::move(scene), name, mode);
        // From here the follower drives the result, starting from the half already reported.
        Mvvm::FollowSceneLoad(std::move(op), result, name, BundleShare);
    });
    return result;
}

}  // namespace Bundles
