#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/DownloadHandler.h"

namespace Net {

/// How a finished request failed.
enum class RequestError {
    None,     ///< success
    Network,  ///< no complete answer: refused, unreachable, dropped, cut short, timed out, TLS failure
    Http,     ///< the server answered with a status outside 200-299 (`ResponseCode` holds it)
    Other,    ///< refused before sending, aborted, or the body failed its handler (write, size, digest)
};

/// One HTTP(S) or file:// request, performed by the engine's `HttpClient` over the following frames and
/// read on the main thread. Redirects are not followed, TLS peers are verified, and the addresses are
/// those `AddressPolicy` allows. The connect and stall time-outs are the settings
/// "httpConnectTimeoutSeconds" and "httpStallTimeoutSeconds"; both fail the request as a network error.
/// Destroying a request that is still running aborts it.
class WebRequest {
public:
    /// A GET whose body goes to the handler (kept in memory when none is given).
    static std::shared_ptr<WebRequest> Get(std::string url,
                                           std::unique_ptr<DownloadHandler> handler = nullptr);
    /// A POST of a JSON text ("Content-Type: application/json"); the answer is kept in memory.
    static std::shared_ptr<WebRequest> PostJson(std::string url, std::string json);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// A limit on the whole request, before `Send` (none by default); reaching it is a network error.
    void SetTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }

    /// Starts the request (once). An address the policy refuses finishes it at once as `Other`.
    void Send();
    /// Stops a running request; it finishes as `Other` ("Request aborted") and its handler drops the body.
    void Abort();

    const std::string& Url() const { return url_; }
    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }
    RequestError Error() const { return error_; }
    /// Why it failed; empty on success.
    const std::string& ErrorText() const { return errorText_; }
    /// The HTTP status of the answer (0 before one came, and for file:// addresses).
    long ResponseCode() const { return responseCode_; }
    /// Body bytes received so far.
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    /// The answer's Content-Length, once its headers are in and when it has one.
    std::optional<std::uint64_t> AnnouncedBytes() const { return announcedBytes_; }
    /// 0 to 1: the share of the announced length received (0 while unknown), 1 once done successfully.
    float DownloadProgress() const;

    DownloadHandler& Handler() const { return *handler_; }
    /// The body kept in memory (when the handler is a `DownloadHandlerBuffer`); empty otherwise.
    const std::vector<std::uint8_t>& Body() const;
    std::string BodyText() const;

private:
    friend class HttpClient;
    enum class Method { Get, Post };

    WebRequest(Method method, std::string url, std::unique_ptr<DownloadHandler> handler, std::string body);

    /// Prepares the transfer handle; false (with the failure recorded) when it cannot be set up.
    bool Prepare();
    void Finish(RequestError error, std::string text);
    /// Called by the client when the transfer ends with the transport's result code.
    void OnTransferDone(int code);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    bool IsSuccessStatus() const;
    /// True once nothing has arrived for the stall time-out; the client then fails the request.
    bool HasStalled(std::chrono::steady_clock::time_point now) const;
    void FailStalled();

    Method method_;
    std::string url_;
    std::string scheme_;
    std::unique_ptr<DownloadHandler> handler_;
    std::string body_;
    int timeoutSeconds_ = 0;
    int stallSeconds_ = 0;
    std::chrono::steady_clock::time_point lastActivity_;

    void* easy_ = nullptr;
    void* headers_ = nullptr;
    std::vector<char> errorBuffer_;
    bool sent_ = false;
    bool done_ = false;
    bool handlerBegun_ = false;
    std::optional<Base::Status> handlerFailure_;
    std::string statusLine_;
    RequestError error_ = RequestError::None;
    std::string errorText_;
    long responseCode_ = 0;
    std::uint64_t downloadedBytes_ = 0;
    std::optional<std::uint64_t> announcedBytes_;
};

}  // namespace Net
