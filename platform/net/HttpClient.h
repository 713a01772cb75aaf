#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Routine.h"

namespace Net {

class WebRequest;

/// The engine's transfer pump: every running `WebRequest` is one transfer of a libcurl multi handle, moved
/// on by `Poll` on the main thread. While transfers run, a per-frame routine polls once per frame (the
/// first poll happens inside the `Send` that starts it).
class HttpClient {
public:
    static HttpClient& Instance();

    /// Moves every running transfer on and finishes those that ended.
    void Poll();
    std::size_t RunningCount() const { return running_.size(); }

private:
    friend class WebRequest;
    HttpClient();

    void Add(WebRequest* request);
    void Remove(WebRequest* request);
    void EnsurePolling();

    void* multi_ = nullptr;
    std::vector<WebRequest*> running_;
    Engine::Coroutine poller_;
};

}  // namespace Net
