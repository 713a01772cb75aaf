#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Patch {

/// A content download that got no HTTP answer (refused, unreachable, dropped, timed out). Start-up and the
/// diorama download window offer a retry for it.
class WebNetworkErrorException : public std::runtime_error {
public:
    WebNetworkErrorException() : std::runtime_error("") {}
    explicit WebNetworkErrorException(const std::string& message) : std::runtime_error(message) {}
    WebNetworkErrorException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Patch
