/*
 * Keeps one process-wide registry of sinks and two switches, and passes written lines to stderr
 * and to the sinks. Writing copies the sink list under the mutex and calls the copies after
 * releasing it, so a sink may itself log, or add and remove sinks, without deadlock. The capture
 * type uses the same public calls: it registers a sink on construction, removes it on destruction,
 * and guards its recorded lines with a mutex of their own.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace Base {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    // Atomic, so the switches are read and set without taking the mutex that guards the list.
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
};

Registry& GetRegistry() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static Registry registry;
    return registry;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view category, std::string_view text) {
    Registry& r = GetRegistry();
    if (!r.enabled.load()) {
        return;
    }
    LogLine line{level, std::string(category), std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(r.mutex);
        for (auto& [id, sink] : r.sinks) {
            // A sink removed after this copy can still receive the current line.
            sinks.push_back(sink);
        }
    }
    if (r.console.load()) {
        if (line.category.empty()) {
            std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s: %s\n", ToString(level), line.category.c_str(), line.text.c_str());
        }
    }
    for (auto& sink : sinks) {
        sink(line);
    }
}

void Log::SetEnabled(bool enabled) {
    GetRegistry().enabled = enabled;
}
bool Log::IsEnabled() {
    return GetRegistry().enabled;
}
void Log::SetConsoleEnabled(bool enabled) {
    GetRegistry().console = enabled;
}

int Log::AddSink(Sink sink) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Ids count up from 1 and are not handed out again on removal, so an old id does not reach a
    // newer sink.
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& entry) { return entry.first == id; });
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The sink holds its own share of the state instead of `this`: a write that copied the sink
    // before the destructor ran still appends to live memory.
    auto state = state_;
    sinkId_ = Log::AddSink([state](const LogLine& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& line : state_->lines) {
        // An empty search text matches the first recorded line; with nothing recorded the answer
        // is still false.
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& line : state_->lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    for (const auto& line : state_->lines) {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace Base
