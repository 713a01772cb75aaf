/*
 * Carries one request from address check to final result on a libcurl easy handle. Send checks the
 * address, Prepare configures the handle and HttpClient takes over; libcurl then calls OnHeader
 * and OnBody as data arrives, and OnTransferDone turns transport code, status and handler outcome
 * into one result. Finish records that result, and its first call wins. The handler sees Begin,
 * Receive and Finish in that order, or Discard when the request fails.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/net/AddressPolicy.h"
#include "platform/net/DownloadHandlerBuffer.h"
#include "platform/net/HttpClient.h"

namespace Net {
namespace {

constexpr int DefaultConnectTimeoutSeconds = 15;
constexpr int DefaultStallTimeoutSeconds = 20;
// Cap on the status line kept from the peer, because that line can become the error text of the
// request.
constexpr std::size_t MaxStatusLine = 256;

/// Transport results that are not a failure to reach or hear the peer.
bool IsLocalFailure(CURLcode code) {
    // The codes listed end as RequestError::Other in OnTransferDone; the rest, time-outs included,
    // count as Network. CURLE_WRITE_ERROR is what libcurl reports when OnBody accepts fewer bytes
    // than it was given.
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_OUT_OF_MEMORY:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_NOT_BUILT_IN:
        case CURLE_FAILED_INIT:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_FILESIZE_EXCEEDED:
            return true;
        default:
            return false;
    }
}

const std::vector<std::uint8_t>& EmptyBody() {
    // Static, so the reference that Body returns stays valid after the call.
    static const std::vector<std::uint8_t> empty;
    return empty;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::unique_ptr<DownloadHandler> handler) {
    // Plain new, since make_shared cannot reach the private constructor.
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), std::move(handler), {}));
}

std::shared_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::Post, std::move(url), nullptr, std::move(json)));
}

WebRequest::WebRequest(Method method, std::string url, std::unique_ptr<DownloadHandler> handler,
                       std::string body)
    : method_(method), url_(std::move(url)), handler_(std::move(handler)), body_(std::move(body)) {
    // handler_ is never null after this, which Finish, Handler and the destructor rely on.
    if (!handler_)
        handler_ = std::make_unique<DownloadHandlerBuffer>();
}

WebRequest::~WebRequest() {
    // The client was given a raw pointer in Add, so it has to let go before the handle and this
    // object disappear.
    if (sent_ && !done_)
        HttpClient::Instance().Remove(this);
    // A finished request has either discarded its body already or succeeded, and then the body
    // must stay.
    if (!done_)
        handler_->Discard();
    if (easy_)
        curl_easy_cleanup(static_cast<CURL*>(easy_));
    // libcurl does not copy the header list, so it is freed only after the handle that uses it.
    if (headers_)
        curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

float WebRequest::DownloadProgress() const {
    if (done_ && error_ == RequestError::None)
        return 1.0f;
    // An unknown or zero length leaves nothing to divide by.
    if (!announcedBytes_ || *announcedBytes_ == 0)
        return 0.0f;
    // For example, 300 bytes of an announced 1200 give 0.25.
    double share = static_cast<double>(downloadedBytes_) / static_cast<double>(*announcedBytes_);
    return static_cast<float>(std::min(share, 1.0));
}

const std::vector<std::uint8_t>& WebRequest::Body() const {
    if (auto* buffer = dynamic_cast<const DownloadHandlerBuffer*>(handler_.get()))
        return buffer->Data();
    return EmptyBody();
}

std::string WebRequest::BodyText() const {
    const auto& body = Body();
    return std::string(body.begin(), body.end());
}

void WebRequest::Send() {
    // An Abort before Send also sets done_, so such a request never starts.
    if (sent_ || done_)
        return;
    sent_ = true;
    auto uri = Uri::Parse(url_);
    if (!uri) {
        Finish(RequestError::Other, "Refused address: " + uri.Message());
        return;
    }
    if (Base::Status allowed = AddressPolicy::Check(uri.Value()); !allowed) {
        Finish(RequestError::Other, allowed.Message());
        return;
    }
    // Needed before Prepare, which picks the protocol and proxy options by it, and later by
    // IsSuccessStatus.
    scheme_ = uri.Value().Scheme();
    if (!Prepare())
        return;
    HttpClient::Instance().Add(this);
}

bool WebRequest::Prepare() {
    CURL* easy = curl_easy_init();
    if (!easy) {
        Finish(RequestError::Other, "Cannot make a transfer");
        return false;
    }
    easy_ = easy;
    // libcurl writes into this buffer during the transfer, so it must not be resized once its
    // address is set. The zero fill makes it read as an empty string if libcurl writes nothing.
    errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the scheme the policy let through, and never another one behind a redirect (none is followed).
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme_.c_str());
    // A 302 therefore comes back as the answer itself and ends as an Http error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (scheme_ == "http") {
        // A loopback server is never reached through a proxy from the environment.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    // Zero or less leaves libcurl's own connect limit in force.
    long connect = Engine::Settings::GetInt("httpConnectTimeoutSeconds", DefaultConnectTimeoutSeconds);
    if (connect > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connect);
    // The stall time-out is watched by the client (no byte for that long), not by libcurl's low-speed
    // check, whose moving average takes seconds more to notice a stall after a burst.
    stallSeconds_ = Engine::Settings::GetInt("httpStallTimeoutSeconds", DefaultStallTimeoutSeconds);
    // The stall clock starts here, before a connection exists, and OnHeader and OnBody renew it.
    lastActivity_ = std::chrono::steady_clock::now();
    if (timeoutSeconds_ > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    // libcurl copies string options, so this local may end with the function.
    std::string agent = "Brimlow/" + Engine::Application::Version();
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 128L * 1024L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (method_ == Method::Post) {
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        // An empty Expect header keeps libcurl from announcing the body with "100-continue" and
        // waiting for an interim answer.
        headers = curl_slist_append(headers, "Expect:");
        headers_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it the copy would end at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body_.c_str());
    }
    return true;
}

void WebRequest::Abort() {
    if (done_)
        return;
    if (sent_)
        HttpClient::Instance().Remove(this);
    sent_ = true;
    Finish(RequestError::Other, "Request aborted");
}

void WebRequest::Finish(RequestError error, std::string text) {
    if (done_)
        return;
    done_ = true;
    error_ = error;
    errorText_ = std::move(text);
    // This can come before any Begin, as with a refused address, so a handler must accept Discard
    // at every stage.
    if (error_ != RequestError::None)
        handler_->Discard();
}

// Reads responseCode_, so OnBody and OnTransferDone store the status before asking.
bool WebRequest::IsSuccessStatus() const {
    // file:// answers carry no status.
    return scheme_ == "file" || (responseCode_ >= 200 && responseCode_ <= 299);
}

bool WebRequest::HasStalled(std::chrono::steady_clock::time_point now) const {
    // Zero or less switches the check off. With 20, a last arrival at second 100 counts as stalled
    // from second 120.
    return stallSeconds_ > 0 && now - lastActivity_ >= std::chrono::seconds(stallSeconds_);
}

void WebRequest::FailStalled() {
    Finish(RequestError::Network, "Timeout: no data received for " + std::to_string(stallSeconds_) + " s");
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t total = size * count;
    request->lastActivity_ = std::chrono::steady_clock::now();
    // The data has no terminating zero, so its length comes from the arguments.
    std::string_view line(data, total);
    if (line.starts_with("HTTP/")) {
        // A new status line (after an interim 1xx answer, for one): keep it, without its line end.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        request->statusLine_ = std::string(line.substr(0, MaxStatusLine));
    }
    return total;
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    auto* easy = static_cast<CURL*>(request->easy_);
    std::size_t total = size * count;
    request->lastActivity_ = std::chrono::steady_clock::now();
    request->downloadedBytes_ += total;
    // Stays true for each chunk of an error answer, whose handler never begins; the same values
    // are then stored again.
    if (!request->handlerBegun_) {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        request->responseCode_ = code;
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 for an unknown length, and announcedBytes_ then stays empty.
        if (length >= 0)
            request->announcedBytes_ = static_cast<std::uint64_t>(length);
    }
    // The body of an error answer is not the content asked for: it is counted and dropped.
    if (!request->IsSuccessStatus())
        return total;
    if (!request->handlerBegun_) {
        request->handlerBegun_ = true;
        if (Base::Status begun = request->handler_->Begin(request->announcedBytes_); !begun) {
            request->handlerFailure_ = begun;
            return 0;
        }
    }
    // The bytes belong to libcurl and last only for this call, so the handler must copy or write
    // what it keeps.
    Base::Status received =
        request->handler_->Receive(std::span(reinterpret_cast<const std::uint8_t*>(data), total));
    if (!received) {
        // Returning 0 makes libcurl stop with a write error; the real reason is kept here for
        // OnTransferDone.
        request->handlerFailure_ = received;
        return 0;
    }
    return total;
}

void WebRequest::OnTransferDone(int result) {
    auto code = static_cast<CURLcode>(result);
    auto* easy = static_cast<CURL*>(easy_);
    long status = 0;
    // Asked again because an answer without a body never passes through OnBody.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    if (!announcedBytes_) {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0)
            announcedBytes_ = static_cast<std::uint64_t>(length);
    }
    // Checked first, as the transport code would only say that writing failed. The transport code
    // comes before the status, so a 404 cut short ends as Network, not Http.
    if (handlerFailure_) {
        Finish(RequestError::Other, handlerFailure_->Message());
        return;
    }
    if (code != CURLE_OK) {
        std::string detail = errorBuffer_.data();
        std::string text = curl_easy_strerror(code);
        if (!detail.empty())
            text += ": " + detail;
        Finish(IsLocalFailure(code) ? RequestError::Other : RequestError::Network, std::move(text));
        return;
    }
    if (!IsSuccessStatus()) {
        Finish(RequestError::Http, statusLine_.empty() ? "HTTP " + std::to_string(status) : statusLine_);
        return;
    }
    // An empty body, as with a 204, never reached OnBody; the handler still gets its Begin before
    // Finish.
    if (!handlerBegun_) {
        handlerBegun_ = true;
        if (Base::Status begun = handler_->Begin(announcedBytes_); !begun) {
            Finish(RequestError::Other, begun.Message());
            return;
        }
    }
    // The handler can still reject the complete body, so success is recorded only after this.
    if (Base::Status finished = handler_->Finish(); !finished) {
        Finish(RequestError::Other, finished.Message());
        return;
    }
    Finish(RequestError::None, {});
}

}  // namespace Net
