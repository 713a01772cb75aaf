/*
 * Drives HTTP transfers from a per-frame coroutine. Adding a request puts its easy handle on the
 * shared multi handle and starts the coroutine if none is running; each poll then advances the
 * transfers, reports the finished ones and fails the stalled ones. The coroutine ends once
 * running_ is empty, and the next added request starts a new one. running_ holds plain pointers,
 * so a request must be removed before it is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/engine/Routine.h"
#include "platform/net/WebRequest.h"

namespace Net {
namespace {

Engine::Routine PollEachFrame() {
    HttpClient& client = HttpClient::Instance();
    while (client.RunningCount() > 0) {
        client.Poll();
        co_await Engine::NextFrame{};
    }
}

}  // namespace

HttpClient& HttpClient::Instance() {
    // Never destroyed: requests may outlive static destruction order, and the process ends with it anyway.
    static HttpClient* client = new HttpClient();
    return *client;
}

// A throw here leaves the static in Instance uninitialised, so the next call to Instance tries
// again.
HttpClient::HttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("libcurl cannot start");
    multi_ = curl_multi_init();
    if (!multi_)
        throw std::runtime_error("libcurl cannot make a transfer pump");
}

void HttpClient::Add(WebRequest* request) {
    curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
    // Must come before EnsurePolling: the routine's loop ends at once while RunningCount is 0.
    running_.push_back(request);
    EnsurePolling();
}

// Does nothing for a request that is not running, so removing one twice is harmless.
void HttpClient::Remove(WebRequest* request) {
    auto it = std::find(running_.begin(), running_.end(), request);
    if (it == running_.end())
        return;
    running_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
}

void HttpClient::EnsurePolling() {
    if (poller_.IsRunning())
        return;
    poller_ = Engine::StartServiceRoutine(PollEachFrame(), "HttpClient.Poll");
}

void HttpClient::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    int still = 0;
    curl_multi_perform(multi, &still);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both fields are copied out now because curl_multi_remove_handle, called through Remove,
        // invalidates the message.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto it = std::find_if(running_.begin(), running_.end(),
                               [easy](const WebRequest* r) { return r->easy_ == easy; });
        if (it == running_.end())
            continue;
        WebRequest* request = *it;
        Remove(request);
        request->OnTransferDone(static_cast<int>(code));
    }
    auto now = std::chrono::steady_clock::now();
    // Collected first because Remove erases from running_, which would upset the loop over it.
    std::vector<WebRequest*> stalled;
    for (WebRequest* request : running_) {
        if (request->HasStalled(now))
            stalled.push_back(request);
    }
    for (WebRequest* request : stalled) {
        Remove(request);
        request->FailStalled();
    }
}

}  // namespace Net
