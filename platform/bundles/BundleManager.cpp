/*
 * Resolves bundle names against the manifest and keeps each bundle's progress in two maps, one for
 * running loads and one for loaded bundles. A request is answered from the loaded map, then from a
 * running load, and only then by a new loader. Failures to find or build a loader come back as
 * failed results, so callers handle them in one place.
 */
#include "platform/bundles/BundleManager.h"

#include "platform/bundles/NotSupportedException.h"
#include "platform/mvvm/NotFoundException.h"

namespace Bundles {
namespace {

BundleLoader::Result Failed(std::exception_ptr error) {
    auto result = BundleLoader::Result::Create();
    result.SetException(std::move(error));
    return result;
}

}  // namespace

BundleManager::BundleManager(std::shared_ptr<const BundleManifest> manifest,
                             std::shared_ptr<LoaderBuilder> builder)
    : manifest_(std::move(manifest)), builder_(std::move(builder)), state_(std::make_shared<State>()) {}

BundleManager::~BundleManager() {
    UnloadAll();
}

void BundleManager::SetManifest(std::shared_ptr<const BundleManifest> manifest) {
    manifest_ = std::move(manifest);
}

BundleLoader::Result BundleManager::LoadBundle(std::string_view name) {
    if (auto it = state_->loaded.find(name); it != state_->loaded.end()) {
        auto done = BundleLoader::Result::Create();
        done.SetResult(it->second);
        return done;
    }
    if (auto it = state_->loading.find(name); it != state_->loading.end())
        return it->second;
    const BundleInfo* info = manifest_ ? manifest_->GetBundleInfo(name) : nullptr;
    if (!info)
        return Failed(std::make_exception_ptr(
            Mvvm::NotFoundException("No bundle '" + std::string(name) + "' in the bundle manifest")));
    std::unique_ptr<BundleLoader> loader;
    try {
        loader = builder_->Create(*this, *info);
    } catch (...) {
        return Failed(std::current_exception());
    }
    if (!loader)
        return Failed(std::make_exception_ptr(
            NotSupportedException("No loader for the bundle '" + info->FullName() + "'")));
    BundleLoader::Result result = loader->Load();
    // A load that finishes within the call is recorded here and never enters `loading`.
    if (result.IsDone()) {
        if (!result.Exception())
            state_->loaded[info->name] = result.Result();
        return result;
    }
    // The key is copied because `info` points into the manifest, which SetManifest can replace
    // before the load ends.
    std::string key = info->name;
    // The entry has to exist before the callback is registered: the callback erases it, and an
    // entry left behind would answer later requests with an old result.
    state_->loading.emplace(key, result);
    // A weak pointer lets the manager be destroyed during a load; the callback then finds no state
    // and stores nothing.
    std::weak_ptr<State> weak = state_;
    result.OnCompleted([weak, key](const Mvvm::AsyncResult<std::shared_ptr<Bundle>>& done) {
        auto state = weak.lock();
        if (!state)
            return;
        state->loading.erase(key);
        if (!done.Exception())
            state->loaded[key] = done.Result();
    });
    return result;
}

std::shared_ptr<Bundle> BundleManager::GetBundle(std::string_view name) const {
    auto it = state_->loaded.find(name);
    return it == state_->loaded.end() ? nullptr : it->second;
}

// Does nothing for a name that is unknown or still loading.
void BundleManager::Unload(std::string_view name) {
    auto it = state_->loaded.find(name);
    if (it == state_->loaded.end())
        return;
    it->second->Unload();
    state_->loaded.erase(it);
}

void BundleManager::UnloadAll() {
    for (auto& [name, bundle] : state_->loaded)
        bundle->Unload();
    state_->loaded.clear();
}

}  // namespace Bundles
