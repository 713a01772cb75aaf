#pragma once

#include <memory>

#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/BundleLoader.h"
#include "platform/net/Uri.h"

namespace Bundles {

class BundleManager;

/// Decides, each time the bundle manager has to load a bundle, where it is read from and which loader
/// reads it. The game supplies its own.
class LoaderBuilder {
public:
    explicit LoaderBuilder(Net::Uri baseUri) : baseUri_(std::move(baseUri)) {}
    virtual ~LoaderBuilder() = default;

    /// Where bundles found nowhere else are read from (the content server's versioned directory).
    const Net::Uri& BaseUri() const { return baseUri_; }
    /// A network address (http or https) rather than a local directory.
    static bool IsRemoteUri(const Net::Uri& uri) { return uri.IsRemote(); }

    /// The loader of one bundle; raises NotSupportedException for a bundle it cannot read.
    virtual std::unique_ptr<BundleLoader> Create(BundleManager& manager, const BundleInfo& info) = 0;

private:
    Net::Uri baseUri_;
};

}  // namespace Bundles
