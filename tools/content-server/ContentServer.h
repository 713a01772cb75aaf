#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/Status.h"

namespace httplib {
class Server;
}

namespace ContentServer {

/// Serves a content-server tree over HTTP on 127.0.0.1: a GET or HEAD of "/<path>" answers the file
/// root/<path> with its Content-Length. The query string is ignored; a path that is not a safe relative
/// path (see Bundles::SafePath) or names no file under the root is "404 Not Found"; other methods are
/// refused.
class ContentServer {
public:
    explicit ContentServer(std::filesystem::path root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    /// Binds 127.0.0.1 at the port (0 for any free one).
    Base::Status Bind(int port);
    int Port() const { return port_; }
    /// Serves until `Stop` (blocks the calling thread).
    void Listen();
    /// Safe from any thread and from a signal's aftermath.
    void Stop();

private:
    std::filesystem::path root_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
};

}  // namespace ContentServer
