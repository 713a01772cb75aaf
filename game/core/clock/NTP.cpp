#include "game/core/clock/NTP.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "platform/base/ByteReader.h"
#include "platform/base/Clock.h"
#include "platform/engine/Settings.h"
#include "platform/net/Resolver.h"
#include "platform/net/UdpSocket.h"

namespace Brimlow::Utils {

const char* ToString(NTPState state) {
    switch (state) {
        case NTPState::NoError:
            return "NoError";
        case NTPState::ErrorInitSocket:
            return "ErrorInitSocket";
        case NTPState::ErrorInitReceive:
            return "ErrorInitReceive";
        case NTPState::ErrorInitSend:
            return "ErrorInitSend";
        case NTPState::ErrorReceive:
            return "ErrorReceive";
        case NTPState::ErrorReceiveNoData:
            return "ErrorReceiveNoData";
        case NTPState::ErrorTimeOut:
            return "ErrorTimeOut";
    }
    return "?";
}

/// One started query, shared with the threads that work it. Once `Cancel` has returned, no thread of the
/// query reports, reads the clock or touches the socket any more; a thread still resolving the name only
/// finds the query cancelled when it comes back.
struct NTP::Query : std::enable_shared_from_this<NTP::Query> {
    Query(std::string h, std::uint16_t p, ResultCallback c)
        : host(std::move(h)), port(p), callback(std::move(c)) {}

    void Begin();
    void OnResolved(const Net::ResolveResult& resolved);
    void OnReceived(const Net::ReceiveResult& received);
    /// Reports once, with the device's current time when no time is given; later reports and reports after
    /// cancelling are dropped.
    void Report(NTPState state, std::string error, std::optional<DateTime> time = std::nullopt);
    void ReleaseSocket();
    void Cancel();

    const std::string host;
    const std::uint16_t port;

    // Held while a result is worked out and reported, so that cancelling waits for a report in progress.
    // Recursive, because a callback may end its own query.
    std::recursive_mutex reportMutex;
    ResultCallback callback;
    bool reported = false;
    std::atomic<bool> cancelled{false};

    // Held while the resolved query opens its socket and sends, so that cancelling waits for that too.
    std::recursive_mutex workMutex;

    std::mutex mutex;  // guards the fields below
    std::shared_ptr<Net::UdpSocket> socket;
    Net::Endpoint endPoint;
    std::int64_t pingDuration = 0;  // the timestamp of the send until the answer arrives
};

void NTP::Query::Begin() {
    auto self = shared_from_this();
    Net::Resolver::ResolveAsync(host, port,
                                [self](Net::ResolveResult resolved) { self->OnResolved(resolved); });
}

void NTP::Query::OnResolved(const Net::ResolveResult& resolved) {
    std::lock_guard work(workMutex);
    if (cancelled.load())
        return;
    if (!resolved.Ok()) {
        Report(NTPState::ErrorInitSocket, resolved.error);
        return;
    }
    Net::Endpoint server = resolved.addresses.front();
    std::string error;
    std::shared_ptr<Net::UdpSocket> opened = Net::UdpSocket::Open(server.Family(), &error);
    if (!opened) {
        Report(NTPState::ErrorInitSocket, error);
        return;
    }
    {
        std::lock_guard lock(mutex);
        socket = opened;
        endPoint = server;
    }
    // Bound to the server, the socket hears nothing else: a datagram from another address or port never
    // reaches the receive, which goes on waiting for the answer.
    if (Base::Status connected = opened->Connect(server); !connected) {
        Report(NTPState::ErrorInitSocket, connected.Message());
        ReleaseSocket();
        return;
    }
    auto self = shared_from_this();
    Base::Status receiving =
        opened->BeginReceive(BufferSize, [self](Net::ReceiveResult received) { self->OnReceived(received); });
    if (!receiving) {
        Report(NTPState::ErrorInitReceive, receiving.Message());
        ReleaseSocket();
        return;
    }
    std::array<std::uint8_t, BufferSize> request{};
    request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    {
        std::lock_guard lock(mutex);
        pingDuration = Base::Clock::HighResolutionTicks();
    }
    Base::Status sent = opened->SendTo(server, request);
    if (!sent) {
        // Reported before closing, so the receive that the close ends cannot report first.
        Report(NTPState::ErrorInitSend, sent.Message());
        ReleaseSocket();
    }
}

void NTP::Query::OnReceived(const Net::ReceiveResult& received) {
    {
        std::lock_guard report(reportMutex);
        if (!reported && !cancelled.load()) {
            std::int64_t sentAt;
            {
                std::lock_guard lock(mutex);
                sentAt = pingDuration;
            }
            if (!received.Ok()) {
                Report(NTPState::ErrorReceive, received.error);
            } else if (received.bytes.empty()) {
                Report(NTPState::ErrorReceiveNoData, "");
            } else if (received.bytes.size() < BufferSize) {
                Report(NTPState::ErrorReceive, "answer of " + std::to_string(received.bytes.size()) +
                                                   " bytes is shorter than " + std::to_string(BufferSize));
            } else {
                std::span<const std::uint8_t, BufferSize> answer(received.bytes.data(), BufferSize);
                std::string invalid = CheckAnswer(answer);
                if (!invalid.empty()) {
                    Report(NTPState::ErrorReceive, invalid);
                } else {
                    // The transmit timestamp: big-endian seconds and fraction at byte 40.
                    std::uint32_t seconds = 0, fraction = 0;
                    Base::ByteReader transmit(answer.subspan<40>());
                    transmit.ReadUInt32BE(seconds);
                    transmit.ReadUInt32BE(fraction);
                    // Request-to-answer time in ticks of 100 ns, whole seconds apart so that a long wait
                    // cannot overflow.
                    std::int64_t elapsed = Base::Clock::HighResolutionTicks() - sentAt;
                    std::int64_t frequency = Base::Clock::HighResolutionFrequency();
                    std::int64_t roundTrip = elapsed / frequency * TicksPerSecond +
                                             elapsed % frequency * TicksPerSecond / frequency;
                    try {
                        DateTime serverTime(TimestampToTicks(seconds, fraction) + roundTrip / 2);
                        Report(NTPState::NoError, "", serverTime);
                    } catch (const std::exception& e) {
                        Report(NTPState::ErrorReceive, e.what());
                    }
                }
            }
        }
    }
    ReleaseSocket();
}

void NTP::Query::Report(NTPState state, std::string error, std::optional<DateTime> time) {
    std::lock_guard lock(reportMutex);
    if (reported || cancelled.load())
        return;
    reported = true;
    if (callback)
        callback(NTPResultData{state, std::move(error), time ? *time : DateTime::UtcNow()});
}

void NTP::Query::ReleaseSocket() {
    std::shared_ptr<Net::UdpSocket> closing;
    {
        std::lock_guard lock(mutex);
        closing = std::move(socket);
    }
    // Closed outside the lock: the receive it ends reports, and that report takes the lock.
    if (closing)
        closing->Close();
}

void NTP::Query::Cancel() {
    {
        std::lock_guard lock(reportMutex);
        cancelled.store(true);
    }
    { std::lock_guard work(workMutex); }  // waits for a send in progress
    ReleaseSocket();                      // the last owner: waits for the receive thread
}

NTP::NTP() : NTP(Engine::Settings::GetString("ntpHost", "pool.ntp.org"), PORT) {
    int port = Engine::Settings::GetInt("ntpPort", PORT);
    if (port > 0 && port <= 65535)
        port_ = static_cast<std::uint16_t>(port);
}

NTP::NTP(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}

NTP::~NTP() {
    if (query_)
        query_->Cancel();
}

void NTP::Start(ResultCallback myResultCallBack) {
    if (query_)
        query_->Cancel();
    query_ = std::make_shared<Query>(host_, port_, std::move(myResultCallBack));
    query_->Begin();
}

void NTP::DoReleaseSocket() {
    if (query_)
        query_->ReleaseSocket();
}

std::string NTP::CheckAnswer(std::span<const std::uint8_t, BufferSize> answer) {
    int leap = answer[0] >> 6;
    int mode = answer[0] & 0x07;
    int stratum = answer[1];
    if (mode != 4)
        return "not a server answer (mode " + std::to_string(mode) + ")";
    if (stratum < 1 || stratum > 15)
        return "server stratum " + std::to_string(stratum) + " is not 1 to 15";
    if (leap == 3)
        return "server clock is not synchronised (leap indicator 3)";
    bool zero = true;
    for (std::size_t i = 40; i < BufferSize; ++i)
        zero = zero && answer[i] == 0;
    if (zero)
        return "answer without a transmit time";
    return "";
}

std::int64_t NTP::TimestampToTicks(std::uint32_t seconds, std::uint32_t fraction) {
    std::int64_t wholeSeconds = seconds;
    if ((seconds & 0x8000'0000u) == 0)
        wholeSeconds += std::int64_t{1} << 32;
    std::int64_t fractionTicks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(fraction) * TicksPerSecond) >> 32);
    return TicksTo1900 + wholeSeconds * TicksPerSecond + fractionTicks;
}

}  // namespace Brimlow::Utils
