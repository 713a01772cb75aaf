/*
 * Carries a failed download's message and, where given, its HTTP status and the exception that
 * caused it, so that a handler can choose by number instead of parsing text.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Patch {

/// A content download the server answered with an HTTP error; `ResponseCode` is its status.
class WebHTTPErrorException : public std::runtime_error {
public:
    WebHTTPErrorException() : std::runtime_error("") {}
    explicit WebHTTPErrorException(const std::string& message) : std::runtime_error(message) {}
    WebHTTPErrorException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    WebHTTPErrorException(const std::string& message, std::int64_t responseCode)
        : std::runtime_error(message), responseCode(responseCode) {}
    WebHTTPErrorException(const std::string& message, std::exception_ptr inner, std::int64_t responseCode)
        : std::runtime_error(message), inner_(std::move(inner)), responseCode(responseCode) {}

    std::int64_t ResponseCode() const { return responseCode; }
    // Empty unless a constructor with `inner` was used; test it before std::rethrow_exception,
    // which must not get a null pointer.
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
    // Stays 0 with the constructors that take no status.
    std::int64_t responseCode = 0;
};

}  // namespace Patch
