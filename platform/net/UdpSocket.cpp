/*
 * Wraps a UDP descriptor so that it can be closed while other threads use it. Each call that
 * touches the descriptor is bracketed by Enter and Leave, which count the calls in progress under
 * mutex_. Close bars new calls, writes to a wake pipe that Receive polls beside the socket, and
 * releases the descriptors once the count is zero. BeginReceive runs one Receive on receiver_,
 * which the destructor joins after closing.
 */
#include "platform/net/UdpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Net {
namespace {

// Reads errno, so it must run before any call that may change it; Open builds its text before
// closing the descriptor for that reason.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<UdpSocket> UdpSocket::Open(AddressFamily family, std::string* error) {
    int domain = family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
    int fd = ::socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) {
        if (error)
            *error = ErrnoText("cannot open a UDP socket");
        return nullptr;
    }
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (error)
            *error = ErrnoText("cannot open the socket's wake pipe");
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<UdpSocket>(new UdpSocket(fd, wake[0], wake[1]));
}

// Close has to come first: it ends a background receive that waits without limit, and the join
// would otherwise never return.
UdpSocket::~UdpSocket() {
    Close();
    if (receiver_.joinable()) {
        if (receiver_.get_id() == std::this_thread::get_id()) {
            // The receive callback is destroying its own socket; the thread ends after it.
            receiver_.detach();
        } else {
            receiver_.join();
        }
    }
}

// The test and the increment share the mutex under which Close sets closed_, so a call is either
// counted before Close waits or refused. Each true result needs exactly one Leave, or Close waits
// forever.
bool UdpSocket::Enter() const {
    std::lock_guard lock(mutex_);
    if (closed_.load())
        return false;
    ++activeCalls_;
    return true;
}

void UdpSocket::Leave() const {
    std::lock_guard lock(mutex_);
    if (--activeCalls_ == 0)
        idle_.notify_all();
}

Base::Status UdpSocket::Bind(const Endpoint& local) {
    if (!Enter())
        return Base::Status::Fail("socket is closed");
    int rc = ::bind(fd_, local.Data(), local.Size());
    Base::Status status = rc == 0 ? Base::Status::Ok() : Base::Status::Fail(ErrnoText("cannot bind"));
    Leave();
    return status;
}

Base::Status UdpSocket::Connect(const Endpoint& peer) {
    if (!peer.IsValid())
        return Base::Status::Fail("no address to connect to");
    if (!Enter())
        return Base::Status::Fail("socket is closed");
    int rc;
    do {
        rc = ::connect(fd_, peer.Data(), peer.Size());
    } while (rc != 0 && errno == EINTR);
    Base::Status status = rc == 0 ? Base::Status::Ok() : Base::Status::Fail(ErrnoText("cannot connect"));
    Leave();
    return status;
}

std::optional<Endpoint> UdpSocket::LocalEndpoint() const {
    if (!Enter())
        return std::nullopt;
    // Large enough for either family; getsockname lowers size to what it wrote.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::optional<Endpoint> result;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        result = Endpoint::FromSockaddr(reinterpret_cast<sockaddr*>(&address), size);
    }
    Leave();
    return result;
}

// An empty span is valid and sends a datagram without payload.
Base::Status UdpSocket::SendTo(const Endpoint& to, std::span<const std::uint8_t> bytes) {
    if (!to.IsValid())
        return Base::Status::Fail("no address to send to");
    if (!Enter())
        return Base::Status::Fail("socket is closed");
    ssize_t sent;
    do {
        sent = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, to.Data(), to.Size());
    } while (sent < 0 && errno == EINTR);
    Base::Status status = Base::Status::Ok();
    if (sent < 0) {
        status = Base::Status::Fail(ErrnoText("cannot send"));
    } else if (static_cast<std::size_t>(sent) != bytes.size()) {
        status = Base::Status::Fail("datagram sent in part");
    }
    Leave();
    return status;
}

ReceiveResult UdpSocket::Receive(std::size_t maxBytes, int timeoutMs) {
    ReceiveResult result;
    if (!Enter()) {
        result.status = ReceiveStatus::Closed;
        result.error = "socket is closed";
        return result;
    }
    // The second entry is the wake pipe, which lets Close end a wait that has no time limit.
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    int ready;
    do {
        ready = ::poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) {
        // The status keeps its default, Failed, here and when recvfrom fails below.
        result.error = ErrnoText("cannot wait for a datagram");
    } else if (ready == 0) {
        result.status = ReceiveStatus::TimedOut;
        result.error = "no datagram in time";
    } else if (fds[1].revents != 0 || closed_.load()) {
        result.status = ReceiveStatus::Closed;
        result.error = "socket closed while receiving";
    } else {
        result.bytes.resize(maxBytes);
        sockaddr_storage from{};
        socklen_t fromSize = sizeof from;
        ssize_t n;
        do {
            n = ::recvfrom(fd_, result.bytes.data(), maxBytes, 0, reinterpret_cast<sockaddr*>(&from),
                           &fromSize);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            result.bytes.clear();
            result.error = ErrnoText("cannot receive");
        } else {
            // Trims the buffer to what arrived. A datagram without payload gives n = 0, which is
            // still Received, with empty bytes.
            result.bytes.resize(static_cast<std::size_t>(n));
            result.status = ReceiveStatus::Received;
            if (auto sender = Endpoint::FromSockaddr(reinterpret_cast<sockaddr*>(&from), fromSize)) {
                result.from = *sender;
            }
        }
    }
    Leave();
    return result;
}

Base::Status UdpSocket::BeginReceive(std::size_t maxBytes, ReceiveCallback callback) {
    if (closed_.load())
        return Base::Status::Fail("socket is closed");
    if (receiverRunning_.load())
        return Base::Status::Fail("a receive is already running");
    // An earlier receive has ended, but its thread is still joinable, and assigning over a
    // joinable std::thread terminates the program. The join also waits for the earlier callback to
    // return, so a callback cannot do this on its own thread.
    if (receiver_.joinable()) {
        if (receiver_.get_id() == std::this_thread::get_id()) {
            return Base::Status::Fail("cannot begin a receive from the receive callback");
        }
        receiver_.join();
    }
    // Set before the thread starts. Set afterwards, it could overwrite the false of a receive that
    // had already ended, and later calls would be refused.
    receiverRunning_.store(true);
    try {
        receiver_ = std::thread([this, maxBytes, callback = std::move(callback)] {
            ReceiveResult result = Receive(maxBytes, -1);
            receiverRunning_.store(false);
            // Nothing of the socket is touched after this: the callback may destroy it.
            if (callback)
                callback(std::move(result));
        });
    } catch (const std::exception& e) {
        receiverRunning_.store(false);
        return Base::Status::Fail(std::string("cannot start the receive thread: ") + e.what());
    }
    return Base::Status::Ok();
}

void UdpSocket::Close() {
    // A unique_lock because the wait below must release the mutex for Leave to lower the count. A
    // callback may call Close, since its own Receive has already left.
    std::unique_lock lock(mutex_);
    // Only the first call gets past this, so the descriptors are closed once; a second close could
    // hit a number the system has since reused.
    if (closed_.exchange(true))
        return;
    std::uint8_t wake = 1;
    // The byte is never read back, so the pipe stays readable for any Receive that was counted but
    // has not reached its poll yet.
    [[maybe_unused]] ssize_t ignored = ::write(wakeWrite_, &wake, 1);
    // Every call in progress returns promptly once woken; the descriptors go only after the last one.
    idle_.wait(lock, [this] { return activeCalls_ == 0; });
    ::close(fd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

}  // namespace Net
