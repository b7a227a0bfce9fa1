#include "server/content/HttpListener.h"

#include <httplib.h>

#include <chrono>

namespace zorvan {

void HttpListener::Start() {
    thread = std::thread([this] { server.listen_after_bind(); });
    // The loop fails at once only when the socket is gone; otherwise it is running within a few milliseconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HttpListener::Stop() {
    if (thread.joinable()) {
        server.stop();
        thread.join();
    }
}

} // namespace zorvan
