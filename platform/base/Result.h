#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/Status.h"

namespace Base {

/// A value, or the failed status that says why there is none: what a call returns instead of filling a
/// `std::string& error` beside its result. A value converts to a result, and so does a failed status, so
/// `return value;` and `return Status::Fail("...");` both read naturally in the callee.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    /// A failure; a result made from a success has no value to carry, which is a fault of the caller.
    Result(Status failure) : status_(std::move(failure)) {
        if (status_.IsOk())
            throw std::invalid_argument("Result made from a success without a value");
    }
    static Result Fail(std::string message) { return Result(Status::Fail(std::move(message))); }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }
    /// Ok with a value, else the failure.
    const Status& GetStatus() const { return status_; }
    /// The failure's message; empty with a value.
    const std::string& Message() const { return status_.Message(); }

    /// The value; asking a failure for one throws `std::logic_error` with the failure's message.
    T& Value() & {
        RequireValue();
        return *value_;
    }
    const T& Value() const& {
        RequireValue();
        return *value_;
    }
    T&& Value() && {
        RequireValue();
        return std::move(*value_);
    }
    T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

private:
    void RequireValue() const {
        if (!value_)
            throw std::logic_error("Result has no value: " + status_.Message());
    }

    std::optional<T> value_;
    Status status_ = Status::Ok();
};

}  // namespace Base
