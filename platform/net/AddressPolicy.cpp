/*
 * Decides from a parsed address whether a request may go out, with one branch per scheme and a
 * refusal for the rest. The text overload parses first and turns a parse failure into a refusal as
 * well.
 */
#include "platform/net/AddressPolicy.h"

#include <string>

namespace Net {

Base::Status AddressPolicy::Check(const Uri& uri) {
    if (uri.Scheme() == "https")
        return Base::Status::Ok();
    if (uri.Scheme() == "http") {
        if (uri.IsLoopback())
            return Base::Status::Ok();
        return Base::Status::Fail("Refused http address to '" + uri.Host() +
                                  "': plain http is only for a loopback host");
    }
    if (uri.Scheme() == "file") {
        if (!uri.Host().empty() && uri.Host() != "localhost")
            return Base::Status::Fail("Refused file address on host '" + uri.Host() + "'");
        auto path = uri.LocalPath();
        if (!path || !path->is_absolute())
            return Base::Status::Fail("Refused file address with a bad path");
        // Compared segment by segment: one that is exactly `..` is refused, while a name such as
        // `a..b` passes.
        for (const auto& part : *path) {
            if (part == "..")
                return Base::Status::Fail("Refused file address with a '..' segment");
        }
        return Base::Status::Ok();
    }
    return Base::Status::Fail("Refused address scheme '" + uri.Scheme() + "'");
}

Base::Status AddressPolicy::Check(std::string_view address) {
    auto uri = Uri::Parse(address);
    if (!uri)
        return Base::Status::Fail("Refused address: " + uri.Message());
    return Check(uri.Value());
}

}  // namespace Net
