/*
 * Turns a host name and port into UDP endpoints through getaddrinfo. Resolve does the blocking
 * lookup and returns addresses or an error text; ResolveAsync runs the same lookup on a detached
 * thread and passes the result to the callback. No state is shared between calls.
 */
#include "platform/net/Resolver.h"

#include <netdb.h>

#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace Net {

ResolveResult Resolver::Resolve(std::string_view host, std::uint16_t port) {
    ResolveResult result;
    if (host.empty()) {
        result.error = "no host name";
        return result;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list each address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* list = nullptr;
    std::string hostText(host);
    std::string service = std::to_string(port);
    int rc = getaddrinfo(hostText.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        result.error = "cannot resolve " + hostText + ": " + gai_strerror(rc);
        return result;
    }
    // FromSockaddr copies each address, so the list can be freed afterwards.
    for (addrinfo* at = list; at != nullptr; at = at->ai_next) {
        if (auto endpoint = Endpoint::FromSockaddr(at->ai_addr, at->ai_addrlen)) {
            result.addresses.push_back(*endpoint);
        }
    }
    freeaddrinfo(list);
    if (result.addresses.empty())
        result.error = "no address for " + hostText;
    return result;
}

void Resolver::ResolveAsync(std::string host, std::uint16_t port,
                            std::function<void(ResolveResult)> callback) {
    // Shared so that the callback survives for the catch block when the thread cannot start and
    // its closure is destroyed.
    auto report = std::make_shared<std::function<void(ResolveResult)>>(std::move(callback));
    try {
        std::thread([host = std::move(host), port, report] {
            ResolveResult result = Resolve(host, port);
            if (*report)
                (*report)(std::move(result));
        }).detach();
    } catch (const std::exception& e) {
        // No thread to be had: report the failure at once rather than never.
        ResolveResult failed;
        // This callback runs on the caller's thread, before ResolveAsync returns.
        failed.error = std::string("cannot start the resolver: ") + e.what();
        if (*report)
            (*report)(std::move(failed));
    }
}

}  // namespace Net
