#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace zorvan {

/// How long an HTTP server waits on a client, and how many clients it serves at once.
struct HttpLimits {
    /// The whole of one request, from its first byte to the end of its body: a client that sends it slower is cut
    /// off, however often it sends a little.
    std::chrono::milliseconds request{10000};
    /// The longest wait for the next byte of a request, for room to send the next piece of an answer, and for the
    /// next request on a kept connection.
    std::chrono::milliseconds idle{5000};
    /// Connections served at the same time; a connection beyond them waits for one to end.
    size_t workers = 256;
};

/// An HTTP server whose slow clients hold up no other: each connection is served by a worker of its own, from a
/// pool that grows up to `limits.workers`, and a request that does not arrive within `limits.request` is dropped.
std::unique_ptr<httplib::Server> NewHttpServer(HttpLimits limits = {});

} // namespace zorvan
