#include "tools/content-server/ContentServer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/bundles/SafePath.h"

namespace ContentServer {
namespace {

std::string ContentTypeOf(const std::filesystem::path& file) {
    return file.extension() == ".json" ? "application/json" : "application/octet-stream";
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path root) : server_(std::make_unique<httplib::Server>()) {
    std::error_code ec;
    root_ = std::filesystem::weakly_canonical(root, ec);
    if (ec)
        root_ = std::move(root);
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        std::string relative = request.path.starts_with('/') ? request.path.substr(1) : std::string();
        std::error_code error;
        std::filesystem::path file = root_ / relative;
        std::filesystem::path real = std::filesystem::canonical(file, error);
        // The file must be a plain name under the root, and stay there once links are followed.
        bool inside = !error && std::mismatch(root_.begin(), root_.end(), real.begin(), real.end()).first ==
                                    root_.end();
        if (!Bundles::SafePath::IsSafeRelativePath(relative) || !inside ||
            !std::filesystem::is_regular_file(real, error)) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        auto size = static_cast<std::size_t>(std::filesystem::file_size(real, error));
        auto stream = std::make_shared<std::ifstream>(real, std::ios::binary);
        response.set_content_provider(
            size, ContentTypeOf(real),
            [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::vector<char> block(std::min<std::size_t>(length, 1 << 16));
                stream->seekg(static_cast<std::streamoff>(offset));
                stream->read(block.data(), static_cast<std::streamsize>(block.size()));
                std::streamsize got = stream->gcount();
                if (got <= 0)
                    return false;
                return sink.write(block.data(), static_cast<std::size_t>(got));
            });
    };
    server_->Get(".*", serve);
    // An idle kept-alive connection holds a worker (and a stop) for this long.
    server_->set_keep_alive_timeout(1);
    // An answer's headers and body go out as separate writes: held back until the headers are acknowledged,
    // the body of an answer on a kept-alive connection waits out the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
}

ContentServer::~ContentServer() {
    Stop();
}

Base::Status ContentServer::Bind(int port) {
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            return Base::Status::Fail("Cannot bind 127.0.0.1");
        return Base::Status::Ok();
    }
    if (!server_->bind_to_port("127.0.0.1", port))
        return Base::Status::Fail("Cannot bind 127.0.0.1:" + std::to_string(port));
    port_ = port;
    return Base::Status::Ok();
}

void ContentServer::Listen() {
    server_->listen_after_bind();
}

void ContentServer::Stop() {
    server_->stop();
}

}  // namespace ContentServer
