#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Status.h"
#include "platform/net/Endpoint.h"

namespace Net {

/// How a receive ended.
enum class ReceiveStatus { Received, TimedOut, Closed, Failed };

/// One received datagram (cut to the size asked for), or why none came.
struct ReceiveResult {
    ReceiveStatus status = ReceiveStatus::Failed;
    std::vector<std::uint8_t> bytes;
    Endpoint from;
    std::string error;
    bool Ok() const { return status == ReceiveStatus::Received; }
};

/// A UDP datagram socket. Sending and receiving may run on different threads; `Close` wakes a receive that
/// is waiting (it ends as `Closed`) and waits for every call in progress before the descriptor goes, so a
/// close never races a send or a receive.
class UdpSocket {
public:
    using ReceiveCallback = std::function<void(ReceiveResult)>;

    /// A new unbound socket of the family, or null with the reason in `error`.
    static std::unique_ptr<UdpSocket> Open(AddressFamily family, std::string* error = nullptr);

    /// Closes the socket and waits for its receive thread, unless it runs on that thread itself.
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    Base::Status Bind(const Endpoint& local);
    /// Takes datagrams from `peer` only: the system drops those of every other address and port.
    Base::Status Connect(const Endpoint& peer);
    std::optional<Endpoint> LocalEndpoint() const;

    /// Sends one datagram.
    Base::Status SendTo(const Endpoint& to, std::span<const std::uint8_t> bytes);

    /// Waits up to `timeoutMs` (without limit when negative) for one datagram of at most `maxBytes`; a longer
    /// one is cut. One receive at a time.
    ReceiveResult Receive(std::size_t maxBytes, int timeoutMs);

    /// Receives one datagram on a thread of the socket's own and calls back once on that thread, with the
    /// datagram or with the failure (`Closed` when the socket is closed first). The callback may close or
    /// destroy the socket. Fails when a receive is still running.
    Base::Status BeginReceive(std::size_t maxBytes, ReceiveCallback callback);

    /// Closes the socket; later calls fail. Safe from any thread, also from the receive callback, and twice.
    void Close();
    bool IsOpen() const { return !closed_.load(); }

private:
    UdpSocket(int fd, int wakeRead, int wakeWrite) : fd_(fd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {}
    /// Registers a call in progress; false when the socket is closed.
    bool Enter() const;
    void Leave() const;

    int fd_;
    int wakeRead_;
    int wakeWrite_;
    std::atomic<bool> closed_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable idle_;
    mutable int activeCalls_ = 0;
    std::thread receiver_;
    std::atomic<bool> receiverRunning_{false};
};

}  // namespace Net
