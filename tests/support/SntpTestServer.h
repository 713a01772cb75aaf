#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/UdpSocket.h"

namespace TestSupport {

/// A time server on 127.0.0.1 that answers every request with the datagram the test gives (or stays
/// silent), from its own port or, to play a stranger, from another socket.
class SntpTestServer {
public:
    /// The answer to a request; empty optional for silence.
    using Answer =
        std::function<std::optional<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>& request)>;
    /// Who sends the answer: the server's own socket, a stranger's socket on another port, or the stranger
    /// first (with `strangerAnswer`) and then the server.
    enum class Sender { Server, Stranger, StrangerThenServer };

    explicit SntpTestServer(Answer answer, Sender sender = Sender::Server,
                            std::vector<std::uint8_t> strangerAnswer = {});
    ~SntpTestServer();

    std::uint16_t Port() const { return port_; }
    int Requests() const { return requests_.load(); }
    std::vector<std::uint8_t> LastRequest() const;
    /// Waits (real time, up to 5 s) until `count` requests have come.
    bool WaitForRequests(int count) const;

    /// A 48-byte server answer: leap indicator, version 3, mode, stratum and the transmit time.
    static std::vector<std::uint8_t> MakeAnswer(std::uint32_t seconds, std::uint32_t fraction, int mode = 4,
                                                int stratum = 2, int leap = 0);

private:
    void Run();

    Answer answer_;
    Sender sender_;
    std::vector<std::uint8_t> strangerAnswer_;
    std::unique_ptr<Net::UdpSocket> socket_;
    std::unique_ptr<Net::UdpSocket> stranger_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> lastRequest_;
    std::thread thread_;
};

}  // namespace TestSupport
