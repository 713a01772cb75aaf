/*
 * Holds one IPv4 or IPv6 address with its port in the raw form the socket calls take, and converts
 * it from and to text. Parse builds a family-specific structure and hands it to FromSockaddr,
 * which alone fills storage_ and size_. The other methods choose their layout by the stored
 * family. A default-made endpoint has family and size zero.
 */
#include "platform/net/Endpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <string>

namespace Net {

// Refuses a null address and one shorter than its family's structure. size_ becomes the exact
// structure size even when the caller passes a larger buffer, such as a whole sockaddr_storage;
// operator== relies on that.
std::optional<Endpoint> Endpoint::FromSockaddr(const sockaddr* address, socklen_t size) {
    if (address == nullptr)
        return std::nullopt;
    Endpoint e;
    if (address->sa_family == AF_INET && size >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
        std::memcpy(&e.storage_, address, sizeof(sockaddr_in));
        e.size_ = sizeof(sockaddr_in);
        return e;
    }
    if (address->sa_family == AF_INET6 && size >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
        std::memcpy(&e.storage_, address, sizeof(sockaddr_in6));
        e.size_ = sizeof(sockaddr_in6);
        return e;
    }
    return std::nullopt;
}

std::optional<Endpoint> Endpoint::Parse(std::string_view address, std::uint16_t port) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    std::string text(address);
    sockaddr_in v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        return FromSockaddr(reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
    }
    sockaddr_in6 v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        return FromSockaddr(reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
    }
    return std::nullopt;
}

// An empty endpoint also reports IPv4, so IsValid has to be asked first where that matters.
AddressFamily Endpoint::Family() const {
    return storage_.ss_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
}

std::uint16_t Endpoint::Port() const {
    if (storage_.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&storage_)->sin_port);
    if (storage_.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_port);
    return 0;
}

std::string Endpoint::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (storage_.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&storage_)->sin_addr, text, sizeof text);
        return std::string(text) + ":" + std::to_string(Port());
    }
    if (storage_.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_addr, text, sizeof text);
        return "[" + std::string(text) + "]:" + std::to_string(Port());
    }
    return "(no address)";
}

// Compares the fields that identify a peer and leaves out the IPv6 flow label. The scope does
// count, so one link-local address on two interfaces gives two different endpoints. Two empty
// endpoints are equal.
bool Endpoint::operator==(const Endpoint& other) const {
    if (size_ != other.size_ || storage_.ss_family != other.storage_.ss_family)
        return false;
    if (storage_.ss_family == AF_INET) {
        auto* a = reinterpret_cast<const sockaddr_in*>(&storage_);
        auto* b = reinterpret_cast<const sockaddr_in*>(&other.storage_);
        return a->sin_port == b->sin_port && a->sin_addr.s_addr == b->sin_addr.s_addr;
    }
    if (storage_.ss_family == AF_INET6) {
        auto* a = reinterpret_cast<const sockaddr_in6*>(&storage_);
        auto* b = reinterpret_cast<const sockaddr_in6*>(&other.storage_);
        return a->sin6_port == b->sin6_port && a->sin6_scope_id == b->sin6_scope_id &&
               std::memcmp(&a->sin6_addr, &b->sin6_addr, sizeof a->sin6_addr) == 0;
    }
    return size_ == 0;
}

}  // namespace Net
