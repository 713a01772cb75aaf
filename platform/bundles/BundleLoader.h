#pragma once

#include <memory>

#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/net/Uri.h"

namespace Bundles {

/// Loads one bundle from one address. The bundle manager asks its loader builder for one each time a
/// bundle has to be loaded.
class BundleLoader {
public:
    using Result = Mvvm::ProgressResult<float, std::shared_ptr<Bundle>>;

    BundleLoader(Net::Uri uri, BundleInfo info) : uri_(std::move(uri)), info_(std::move(info)) {}
    virtual ~BundleLoader() = default;

    const Net::Uri& Uri() const { return uri_; }
    const BundleInfo& Info() const { return info_; }

    /// Starts the load; the result reports progress from 0 to 1 and completes with the bundle (within the
    /// call or on a later frame) or fails. The load goes on without the loader object.
    virtual Result Load() = 0;

protected:
    /// Runs a load routine as a progress task on the engine's hidden executor host: what it throws fails
    /// the result, and a routine torn down with the engine cancels it.
    static Result Run(std::function<Engine::Routine(Result promise)> work);

private:
    Net::Uri uri_;
    BundleInfo info_;
};

}  // namespace Bundles
