/*
 * Supplies the non-template helpers behind result handles: switching to the main thread, logging
 * callback failures, and making and describing errors.
 */
#include "platform/mvvm/AsyncResult.h"

#include "platform/base/MainThread.h"
#include "platform/mvvm/LogManager.h"

namespace Mvvm::Detail {

void RunOnMainThread(std::function<void()> action) {
    if (Base::MainThread::IsMainThread()) {
        action();
    } else {
        Base::MainThread::Post(std::move(action));
    }
}

void LogCallbackFailure(std::string_view what) {
    LogManager::GetLogger("Mvvm::AsyncResult")
        .Error(std::string("A result callback failed: ") + std::string(what));
}

std::exception_ptr MakeCancelledError() {
    return std::make_exception_ptr(std::runtime_error("The operation was cancelled."));
}

std::string DescribeError(const std::exception_ptr& error) {
    // Must come first, as rethrowing a null exception_ptr is undefined.
    if (!error)
        return {};
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown and caught by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Mvvm::Detail
