#pragma once

#include <string_view>

#include "platform/base/Status.h"
#include "platform/net/Uri.h"

namespace Net {

/// Which addresses a web request may reach: https to any host, http only to a loopback host (a local
/// content server), file:// to a local tree (no host but "localhost", no ".." segment); nothing else.
class AddressPolicy {
public:
    static Base::Status Check(const Uri& uri);
    /// Parses the text and checks it.
    static Base::Status Check(std::string_view address);
};

}  // namespace Net
