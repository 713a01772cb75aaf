#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "game/core/clock/NTPResultData.h"
#include "game/core/clock/TimeSpan.h"

namespace Brimlow::Utils {

/// A one-shot SNTP client: sends one client request over UDP to the time server and reports the server's
/// transmit time, corrected by half the request-to-answer time, to a result callback.
///
/// Name resolution, the send and the receive all run on worker threads, so `Start` never blocks its caller;
/// the callback runs once, on one of those threads. The socket takes datagrams from the server's own address
/// and port only; those of anyone else are dropped unseen while the query waits. An answer counts only when
/// it is a full 48-byte datagram in server mode, with a stratum of 1 to 15, a leap indicator other than 3
/// and a non-zero transmit time; any other answer ends the query with an error state.
class NTP {
public:
    static constexpr std::int32_t DaysTo1900 = 693595;
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr std::int64_t TicksTo1900 = DaysTo1900 * TicksPerDay;
    static constexpr std::int32_t PORT = 123;
    static constexpr std::size_t BufferSize = 48;

    using ResultCallback = std::function<void(const NTPResultData&)>;

    /// A query of the time server the settings name: "ntpHost" (default "pool.ntp.org") and "ntpPort"
    /// (default 123). Reads the settings, so make it on the main thread.
    NTP();
    NTP(std::string host, std::uint16_t port);
    /// Ends the query: once it returns, the callback is not running and is never called again.
    ~NTP();
    NTP(const NTP&) = delete;
    NTP& operator=(const NTP&) = delete;

    const std::string& NTPHost() const { return host_; }
    std::uint16_t Port() const { return port_; }

    /// Starts the query; the callback gets exactly one result. Starting again abandons the earlier query.
    void Start(ResultCallback myResultCallBack);
    /// Closes the socket if one is open; a receive still waiting then ends with `ErrorReceive`.
    void DoReleaseSocket();

    /// Why a 48-byte answer is not a usable server reply, or empty when it is.
    static std::string CheckAnswer(std::span<const std::uint8_t, BufferSize> answer);
    /// Ticks since 0001-01-01 of an NTP timestamp. Seconds with the top bit clear belong to the era that
    /// starts in 2036, so the rollover reads right until 2104.
    static std::int64_t TimestampToTicks(std::uint32_t seconds, std::uint32_t fraction);

private:
    struct Query;

    std::string host_;
    std::uint16_t port_;
    std::shared_ptr<Query> query_;
};

}  // namespace Brimlow::Utils
