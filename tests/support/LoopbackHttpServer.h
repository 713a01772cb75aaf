#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

/// A small HTTP/1.1 server on 127.0.0.1 (a port of its own), one thread per connection, one answer per
/// connection. It serves files from a directory and bodies put in memory, by request path (the query is
/// ignored), and breaks the answers of chosen paths on purpose.
class LoopbackHttpServer {
public:
    enum class Fault {
        None,
        Status,       ///< answers with the given status and a short text body
        Stall,        ///< sends the headers and half the body, then nothing until the server stops
        Drop,         ///< reads the request and closes the connection without a word
        ShortBody,    ///< announces the whole length, sends half the body and closes
        WrongSize,    ///< a consistent answer whose body lacks its last byte
        WrongDigest,  ///< a consistent answer of the right size with one byte changed
    };

    /// One request as it arrived.
    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::map<std::string, std::string> headers;  ///< names in lower case
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    /// Serves the files under `root` ("/a/b" is root/a/b); bodies put in memory come first.
    void ServeDirectory(std::filesystem::path root);
    void Put(const std::string& path, std::vector<std::uint8_t> body);
    void Put(const std::string& path, const std::string& body);
    void SetFault(const std::string& path, Fault fault, int status = 0);
    void ClearFaults();

    std::vector<Request> Requests() const;
    int CountRequests(const std::string& path) const;

    /// Stops accepting, ends the stalls and waits for every connection.
    void Stop();

private:
    struct Rule {
        Fault fault = Fault::None;
        int status = 0;
    };

    void AcceptLoop();
    void Serve(int fd);
    bool ReadRequest(int fd, Request& request);
    bool FindBody(const std::string& path, std::vector<std::uint8_t>& body) const;
    void WaitForStop();

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::thread> connections_;
    std::filesystem::path root_;
    std::map<std::string, std::vector<std::uint8_t>> bodies_;
    std::map<std::string, Rule> rules_;
    std::vector<Request> requests_;
};

}  // namespace TestSupport
