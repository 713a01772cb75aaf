/*
 * Turns events and crash-report lines into JSON records and appends them to a local file. LogEvent
 * and CrashLog each build a record with a timestamp, Line makes it a single line of text, and
 * Append opens the file, writes and closes it again. No descriptor is held between calls. A failed
 * open or write is logged as a warning and not passed on to the caller.
 */
#include "platform/sdk/DesktopAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"

namespace Sdk {
namespace {

/// UTC time as "2024-05-01T12:00:00.123Z".
std::string UtcTimestamp() {
    std::int64_t micros = Base::Clock::UtcUnixMicroseconds();
    std::int64_t seconds = micros / 1'000'000;
    std::int64_t millis = (micros % 1'000'000) / 1000;
    // Division truncates towards zero, so times before 1970 can leave a negative remainder: -1500
    // microseconds give 0 seconds and -1 ms, corrected here to -1 seconds and 999 ms.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

/// One record as one line of text; bytes that are not UTF-8 are replaced rather than failing the dump.
std::string Line(const nlohmann::json& record) {
    // An indent of -1 keeps the record on one line, and line breaks inside strings are escaped, so
    // a record can't span two lines.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

std::filesystem::path DesktopAnalytics::File() const {
    // Without a given file, the data directory is looked up again on each call rather than fixed
    // at construction.
    return file_ ? *file_ : Engine::Application::PersistentDataPath() / FileName;
}

void DesktopAnalytics::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus status)> continuation) {
    if (!continuation)
        return;
    // Nothing to check on the desktop; the answer still arrives later, as it does on a device.
    Base::MainThread::Post(
        [continuation = std::move(continuation)] { continuation(DependencyStatus::Available); });
}

void DesktopAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties_.insert_or_assign(std::string(name), std::string(value));
}

void DesktopAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // An array of name/value objects keeps the caller's order and repeated names, which an object
    // keyed by name would not; no parameters gives [].
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : parameters)
        params.push_back({{"name", p.name}, {"value", p.value}});
    Append(Line({{"time", UtcTimestamp()}, {"event", std::string(name)}, {"parameters", params}}));
}

void DesktopAnalytics::CrashLog(std::string_view message) {
    Append(Line({{"time", UtcTimestamp()}, {"crashLog", std::string(message)}}));
}

void DesktopAnalytics::Append(const std::string& line) const {
    // An append-only log: one write per line, so a crash can cut at most the last line short.
    std::filesystem::path path = File();
    std::string text = line + "\n";
    // O_APPEND puts each write at the file's current end, and O_CLOEXEC keeps the descriptor out
    // of programs started through exec.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Base::Log::Warning("Analytics: cannot open " + path.string() + ": " + std::strerror(errno));
        return;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    // write may accept only part of the data: if 60 of 100 bytes go out, the next pass sends the
    // remaining 40 from offset 60.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR)
                continue;
            Base::Log::Warning("Analytics: cannot write " + path.string() + ": " + std::strerror(errno));
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace Sdk
