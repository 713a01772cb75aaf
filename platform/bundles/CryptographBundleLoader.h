#pragma once

#include <memory>

#include "platform/bundles/BundleLoader.h"
#include "platform/bundles/IStreamDecryptor.h"

namespace Bundles {

/// Reads an encrypted bundle (a local file, or a download checked against its manifest entry), decrypts it
/// in memory and opens the result.
class CryptographBundleLoader : public BundleLoader {
public:
    CryptographBundleLoader(Net::Uri uri, BundleInfo info, std::shared_ptr<const IStreamDecryptor> decryptor)
        : BundleLoader(std::move(uri), std::move(info)), decryptor_(std::move(decryptor)) {}

    Result Load() override;

private:
    std::shared_ptr<const IStreamDecryptor> decryptor_;
};

}  // namespace Bundles
