#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Patch {

/// The patch description lists no manifest for the running app version; start-up then tells the player
/// the version is not supported.
class NotFoundCurrentAppVersionAvailableManifestException : public std::runtime_error {
public:
    NotFoundCurrentAppVersionAvailableManifestException() : std::runtime_error("") {}
    explicit NotFoundCurrentAppVersionAvailableManifestException(const std::string& message)
        : std::runtime_error(message) {}
    NotFoundCurrentAppVersionAvailableManifestException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Patch
