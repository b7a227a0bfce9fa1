#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace zorvan {

/// Runs a bound HTTP server's listen loop on a thread of its own. `Start` returns once the loop is listening: a stop
/// that came before the loop began would be lost, and the loop would then listen for ever.
class HttpListener {
public:
    explicit HttpListener(httplib::Server& server) : server(server) {}
    ~HttpListener() { Stop(); }
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    void Start();
    void Stop();

private:
    httplib::Server& server;
    std::thread thread;
};

} // namespace zorvan
