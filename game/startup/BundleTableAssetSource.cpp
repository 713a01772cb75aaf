/*
 * Bridges the table manager's requests to the bundle resource stack: a load hands back a request
 * at once, and the bundle load's completion settles it with bytes or an error message. Having no
 * client or no resources settles it as failed before it is returned.
 */
#include "game/startup/BundleTableAssetSource.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "platform/bundles/BundleCache.h"

namespace Patch {

bool BundleTableAssetSource::IsReady() const {
    return Bundles::BundleCache::Default().IsReady();
}

std::shared_ptr<Content::TableAssetRequest> BundleTableAssetSource::LoadAsync(std::string_view path) {
    auto request = std::make_shared<Content::TableAssetRequest>();
    auto client = Content::Game::BrimlowGameClient::Instance();
    std::shared_ptr<Content::Game::IBundleResources> resources = client ? client->BundleResources() : nullptr;
    if (!resources) {
        request->Fail("no bundle resources to load " + std::string(path) + " from");
        return request;
    }
    auto load = resources->LoadAssetAsync<Engine::TextAsset>(path);
    // The callback holds the request by shared pointer, so it stays alive even if the caller lets
    // go before the load ends.
    load.OnCompleted([request](const Mvvm::AsyncResult<std::shared_ptr<Engine::TextAsset>>& done) {
        if (done.Exception()) {
            request->Fail(done.ErrorMessage());
            return;
        }
        request->Complete(done.Result()->bytes);
    });
    return request;
}

}  // namespace Patch
