#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Endpoint.h"

namespace Net {

/// The addresses a host name resolves to, in the order the system gives them, or why there are none.
struct ResolveResult {
    std::vector<Endpoint> addresses;
    std::string error;
    bool Ok() const { return !addresses.empty(); }
};

/// Name resolution for datagram (UDP) peers.
class Resolver {
public:
    /// Resolves a host name or numeric address with the port. Blocks for as long as the system resolver
    /// takes.
    static ResolveResult Resolve(std::string_view host, std::uint16_t port);

    /// Resolves on a worker thread of its own and calls back once on that thread. The resolver may take
    /// longer than any caller wants to wait, so the thread is not joined: the callback must keep alive (or
    /// check) whatever it touches.
    static void ResolveAsync(std::string host, std::uint16_t port,
                             std::function<void(ResolveResult)> callback);
};

}  // namespace Net
