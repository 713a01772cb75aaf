/*
 * Wires the game client's bundle loading together from the patch manager's address and the stored
 * manifest. The address is required, because the loader builder falls back to it, so its absence
 * ends the work early with null. A missing manifest does not stop the stack from being built.
 */
#include "game/startup/BrimlowBundleResourcesFactory.h"

#include "game/startup/BrimlowBundleLoaderBuilder.h"
#include "game/startup/PatchManager.h"
#include "platform/bundles/BundleResources.h"
#include "platform/mvvm/LogManager.h"

namespace Patch {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<BrimlowBundleResourcesFactory>();
}

}  // namespace

std::shared_ptr<Content::Game::IBundleResources> BrimlowBundleResourcesFactory::CreateBundleResources() {
    auto patchManager = PatchManager::Instance();
    if (!patchManager) {
        Log().Error("No patch manager to take the bundle base address from");
        return nullptr;
    }
    Base::Result<Net::Uri> baseUri = patchManager->GetBundleBaseUri();
    if (!baseUri) {
        Log().Error("No bundle resources yet: " + baseUri.Message());
        return nullptr;
    }
    std::shared_ptr<const Bundles::BundleManifest> manifest = PatchManager::ReadStoredManifest();
    // Only a warning: the null manifest is still passed on, so the stack exists before the first
    // manifest arrives.
    if (!manifest)
        Log().Warn("No stored bundle manifest: bundle loads fail until the manifest is handed over");
    auto builder = std::make_shared<BrimlowBundleLoaderBuilder>(std::move(baseUri).Value(), true);
    return std::make_shared<Bundles::BundleResources>(std::move(manifest), std::move(builder));
}

}  // namespace Patch
