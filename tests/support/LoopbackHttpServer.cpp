/*
 * Runs a small HTTP server on the loopback interface that serves stored bodies or files and can
 * spoil its answers on purpose. One thread accepts connections and gives each a thread of its own,
 * which reads one request, records it, looks up a fault rule and a body, answers and closes. The
 * mutex guards the bodies, rules, request log and thread list shared by these threads and the
 * test. Stop ends the accepting thread first and then waits for the connections, including those
 * stalled on purpose.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {
namespace {

// Checked before each read, so the buffer can exceed it by at most one read of 4096 bytes.
constexpr std::size_t MaxHead = 64 * 1024;
// Limits each single wait for data, not the request as a whole.
constexpr int IoTimeoutMs = 5000;

bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return; otherwise SIGPIPE could end the test process.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SendAll(int fd, const std::string& text) {
    return SendAll(fd, text.data(), text.size());
}

// The count must not exceed the vector's size. A smaller one sends less than the head announced,
// which two of the faults rely on.
bool SendAll(int fd, const std::vector<std::uint8_t>& bytes, std::size_t count) {
    return SendAll(fd, reinterpret_cast<const char*>(bytes.data()), count);
}

std::string Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string Head(int status, std::size_t length) {
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("loopback server: no socket");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers running side by side don't collide;
    // getsockname reads the choice back below.
    address.sin_port = 0;
    // The destructor doesn't run when a constructor throws, so the socket is closed by hand on
    // this path.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("loopback server: cannot listen");
    }
    socklen_t size = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is listening and the port is known.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::ServeDirectory(std::filesystem::path root) {
    std::lock_guard lock(mutex_);
    root_ = std::move(root);
}

void LoopbackHttpServer::Put(const std::string& path, std::vector<std::uint8_t> body) {
    std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
}

void LoopbackHttpServer::Put(const std::string& path, const std::string& body) {
    Put(path, std::vector<std::uint8_t>(body.begin(), body.end()));
}

// Matches the path without its query and stays until replaced or cleared; it is not used up by a
// request.
void LoopbackHttpServer::SetFault(const std::string& path, Fault fault, int status) {
    std::lock_guard lock(mutex_);
    rules_[path] = Rule{fault, status};
}

void LoopbackHttpServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    rules_.clear();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackHttpServer::CountRequests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.path == path; }));
}

void LoopbackHttpServer::Stop() {
    // The exchange lets one caller through, so the destructor can follow an explicit Stop.
    if (stopping_.exchange(true))
        return;
    ::shutdown(listenFd_, SHUT_RDWR);
    stopped_.notify_all();
    if (acceptor_.joinable())
        acceptor_.join();
    ::close(listenFd_);
    std::vector<std::thread> connections;
    {
        // The acceptor has ended, so no more threads are added. They are moved out under the lock
        // but joined outside it, because a connection may need the mutex to finish.
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // Needed besides the first call: a waiter may have checked stopping_ just before it was set
    // and missed that notification. Having held the mutex since then, this thread knows such a
    // waiter is asleep by now and can be woken.
    stopped_.notify_all();
    for (auto& t : connections)
        t.join();
}

void LoopbackHttpServer::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even if no connection arrives.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        // Stop may have begun during the accept; such a connection is closed unanswered.
        if (stopping_) {
            ::close(fd);
            break;
        }
        connections_.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
        });
    }
}

bool LoopbackHttpServer::ReadRequest(int fd, Request& request) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    char buffer[4096];
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > MaxHead)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, IoTimeoutMs) <= 0)
            return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    // A read can run past the blank line, so what follows it is already the start of the request
    // body.
    std::string rest = data.substr(headEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    std::string line = head.substr(0, lineEnd);
    std::size_t sp1 = line.find(' ');
    std::size_t sp2 = line.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos)
        return false;
    // For "GET /a.bin?v=2 HTTP/1.1" the spaces are at 3 and 14, which gives the target
    // "/a.bin?v=2", split into the path "/a.bin" and the query "v=2".
    request.method = line.substr(0, sp1);
    std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos)
        request.query = target.substr(question + 1);
    std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        std::size_t end = head.find("\r\n", pos);
        if (end == std::string::npos)
            end = head.size();
        std::string header = head.substr(pos, end - pos);
        std::size_t colon = header.find(':');
        // Names are stored in lower case for lookups regardless of case; a repeated header
        // replaces the earlier one.
        if (colon != std::string::npos)
            request.headers[Lower(header.substr(0, colon))] = Trim(header.substr(colon + 1));
        pos = end + 2;
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        length = std::stoul(it->second);
    while (rest.size() < length) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, IoTimeoutMs) <= 0)
            return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        rest.append(buffer, static_cast<std::size_t>(n));
    }
    // Cuts off bytes beyond the announced length; without a Content-Length the body is empty.
    request.body = rest.substr(0, length);
    return true;
}

// The caller must hold the mutex, as Serve does. A body stored with Put wins over a file of the
// same path.
bool LoopbackHttpServer::FindBody(const std::string& path, std::vector<std::uint8_t>& body) const {
    if (auto it = bodies_.find(path); it != bodies_.end()) {
        body = it->second;
        return true;
    }
    if (root_.empty() || path.find("..") != std::string::npos || !path.starts_with('/'))
        return false;
    // The leading slash has to go: joining an absolute path would replace root_ instead of
    // extending it.
    std::filesystem::path file = root_ / path.substr(1);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    std::ifstream in(file, std::ios::binary);
    body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void LoopbackHttpServer::WaitForStop() {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so other connections are still served during a stall.
    stopped_.wait(lock, [this] { return stopping_.load(); });
}

void LoopbackHttpServer::Serve(int fd) {
    Request request;
    if (!ReadRequest(fd, request))
        return;
    Rule rule;
    std::vector<std::uint8_t> body;
    bool found = false;
    {
        // Requests are logged before a fault applies, so dropped ones count too. The body is
        // copied here, which keeps slow sends outside the lock.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (auto it = rules_.find(request.path); it != rules_.end())
            rule = it->second;
        found = FindBody(request.path, body);
    }
    if (rule.fault == Fault::Drop)
        return;
    // Decided before the lookup result, so an error status also works for a path without a body;
    // the faults further down need one and otherwise give 404.
    if (rule.fault == Fault::Status) {
        std::string text = "error " + std::to_string(rule.status);
        SendAll(fd, Head(rule.status, text.size()) + text);
        return;
    }
    if (!found) {
        std::string text = "not found";
        SendAll(fd, Head(404, text.size()) + text);
        return;
    }
    switch (rule.fault) {
        case Fault::Stall:
            // Announces the full length, sends half (5 of 10 bytes) and keeps the connection open
            // until Stop. ShortBody sends the same but closes at once.
            if (SendAll(fd, Head(200, body.size())) && SendAll(fd, body, body.size() / 2))
                WaitForStop();
            return;
        case Fault::ShortBody:
            SendAll(fd, Head(200, body.size()));
            SendAll(fd, body, body.size() / 2);
            return;
        // The head is built from the shortened body, so the response is complete in itself and
        // just one byte smaller than the stored one.
        case Fault::WrongSize:
            if (!body.empty())
                body.pop_back();
            break;
        case Fault::WrongDigest:
            // Changes one byte in the middle and keeps the length, so only a comparison of the
            // content can notice it.
            if (!body.empty())
                body[body.size() / 2] ^= 0x5A;
            break;
        default:
            break;
    }
    if (request.method == "HEAD") {
        SendAll(fd, Head(200, body.size()));
        return;
    }
    SendAll(fd, Head(200, body.size()));
    SendAll(fd, body, body.size());
}

}  // namespace TestSupport
