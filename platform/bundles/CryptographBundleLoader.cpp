/*
 * Loads an encrypted bundle wholly in memory: fetch, decrypt, then open from the plain bytes. Each
 * failing step throws, which fails the result through the base class's Run.
 */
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
    // Fetching fills the first nine tenths of the progress, so half a download reports 0.45; the
    // rest follows once the bundle is open.
    co_await Engine::Inline(
        BundleFetch::Run(uri, info, bytes, [promise](float share) { promise.UpdateProgress(share * 0.9f); }));
    auto plain = decryptor->Decrypt(*bytes);
    if (!plain)
        throw std::runtime_error("Cannot decrypt the bundle '" + info.FullName() + "': " + plain.Message());
    auto bundle = Bundle::OpenMemory(std::move(plain).Value(), info.name);
    if (!bundle)
        throw std::runtime_error(bundle.Message());
    promise.UpdateProgress(1.0f);
    promise.SetResult(std::move(bundle).Value());
}

}  // namespace

BundleLoader::Result CryptographBundleLoader::Load() {
    // Copies are captured because the routine may outlive this loader.
    Net::Uri uri = Uri();
    BundleInfo info = Info();
    auto decryptor = decryptor_;
    return Run([uri, info, decryptor](Result promise) { return Decrypt(uri, info, decryptor, promise); });
}

}  // namespace Bundles
