// content-server: serves a content-server tree on 127.0.0.1 for playing over HTTP by hand.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "tools/content-server/ContentServer.h"

namespace {

// The type that the language lets a signal handler write; a handler may do little more than set
// such a flag.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

const char* const Usage =
    "usage: content-server --root DIR [--port N]\n"
    "  --root DIR  the content-server tree to serve (the folder holding \"Brimlow\")\n"
    "  --port N    the port on 127.0.0.1 (default 8080; 0 picks a free one)\n";

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // An option given last, without its value, falls through to the unknown argument message
        // below.
        if ((arg == "--root" || arg == "--port") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--root") {
                root = value;
                continue;
            }
            try {
                // stoi stops at the first character that is not a digit: "80x" gives 80 with used
                // at 2 of 3 characters, and is refused. Throwing for that and for the range sends
                // them to the same handler as stoi's own failures.
                std::size_t used = 0;
                port = std::stoi(value, &used);
                if (used != value.size() || port < 0 || port > 65535)
                    throw std::out_of_range(value);
            } catch (const std::exception&) {
                std::fprintf(stderr, "content-server: bad port '%s'\n%s", value.c_str(), Usage);
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "content-server: unknown argument '%s'\n%s", arg.c_str(), Usage);
        return 2;
    }
    if (root.empty()) {
        std::fprintf(stderr, "content-server: --root is required\n%s", Usage);
        return 2;
    }
    ContentServer::ContentServer server(root);
    if (Base::Status bound = server.Bind(port); !bound) {
        std::fprintf(stderr, "content-server: %s\n", bound.Message().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Printed after Bind, because with port 0 the real port is known only then. The flush matters
    // when stdout is a pipe or a file, where the line would otherwise sit in the buffer while the
    // server runs.
    std::printf("Serving %s on http://127.0.0.1:%d/\n", root.c_str(), server.Port());
    std::fflush(stdout);
    // The signal only raises a flag; stopping the server is left to an ordinary thread.
    std::atomic<bool> served{false};
    std::thread watcher([&] {
        while (!served && !stopRequested)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
    });
    server.Listen();
    // Lets the watcher end when Listen returns without a signal; otherwise the join would wait for
    // one.
    served = true;
    watcher.join();
    return 0;
}
