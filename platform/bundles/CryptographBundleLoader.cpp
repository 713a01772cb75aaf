#include "platform/bundles/CryptographBundleLoader.h"

#include <stdexcept>

#include "platform/bundles/BundleFetch.h"

namespace Bundles {
namespace {

Engine::Routine Decrypt(Net::Uri uri, BundleInfo info, std::shared_ptr<const IStreamDecryptor> decryptor,
                        BundleLoader::Result promise) {
    if (!decryptor)
        throw std::runtime_error("No decryptor for the bundle '" + info.FullName() + "'");
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    co_await Engine::Inline(
        BundleFetch::Run(uri, info, bytes, [promise](float share) { promise.UpdateProgress(share * 0.9f); }));
    std::string error;
    auto plain = decryptor->Decrypt(*bytes, error);
    if (!plain)
        throw std::runtime_error("Cannot decrypt the bundle '" + info.FullName() + "': " + error);
    auto bundle = Bundle::OpenMemory(std::move(*plain), info.name, error);
    if (!bundle)
        throw std::runtime_error(error);
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle));
}

}  // namespace

BundleLoader::Result CryptographBundleLoader::Load() {
    Net::Uri uri = Uri();
    BundleInfo info = Info();
    auto decryptor = decryptor_;
    return Run([uri, info, decryptor](Result promise) { return Decrypt(uri, info, decryptor, promise); });
}

}  // namespace Bundles
