/*
 * Wraps a loader's routine in a progress task, starts it on the shared executors and returns it as
 * the result.
 */
#include "platform/bundles/BundleLoader.h"

#include "platform/mvvm/Executors.h"
#include "platform/mvvm/ProgressTask.h"

namespace Bundles {

BundleLoader::Result BundleLoader::Run(std::function<Engine::Routine(Result promise)> work) {
    Mvvm::ProgressTask<float, std::shared_ptr<Bundle>> task(std::move(work));
    task.Start(Mvvm::Executors::Instance());
    return task;
}

}  // namespace Bundles
