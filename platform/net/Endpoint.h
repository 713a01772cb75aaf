#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

enum class AddressFamily { IPv4, IPv6 };

/// An IP address with a port, as the socket layer takes it.
class Endpoint {
public:
    Endpoint() = default;
    /// A copy of a socket address; nothing for families other than IPv4 and IPv6.
    static std::optional<Endpoint> FromSockaddr(const sockaddr* address, socklen_t size);
    /// A numeric address ("127.0.0.1", "::1") with a port; nothing when the text is not one.
    static std::optional<Endpoint> Parse(std::string_view address, std::uint16_t port);

    bool IsValid() const { return size_ != 0; }
    AddressFamily Family() const;
    std::uint16_t Port() const;
    /// "1.2.3.4:123" or "[::1]:123".
    std::string ToString() const;

    const sockaddr* Data() const { return reinterpret_cast<const sockaddr*>(&storage_); }
    socklen_t Size() const { return size_; }

    /// Same family, address and port.
    bool operator==(const Endpoint& other) const;

private:
    sockaddr_storage storage_{};
    socklen_t size_ = 0;
};

}  // namespace Net
