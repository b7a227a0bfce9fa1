#pragma once

#include "server/content/ContentLayout.h"
#include "server/content/FileTags.h"
#include "server/content/HttpListener.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace zorvan {

class Faults;
class Notices;
class ReceiptSigner;
class ServerClock;

/// The HTTP server that stands in for the content delivery network, the notice host, the web page host and the
/// weather service. A notice that is up (`Notices`) is served in place of the notice file. GET and HEAD answer with
/// "Content-Length" and a strong "ETag"; a request whose "If-None-Match" names the current tag gets 304. A "Range" of
/// one byte range gets 206 with that part (`ByteRange`), one that starts past the end 416 with "Content-Range:
/// bytes */{length}", and one that does not read is ignored. Every address that `ContentLayout` does not resolve is
/// 404. A slow client holds up no other
/// (`NewHttpServer`). With a store's signer it also stands in for the app store: POST "/store/purchase" sells as
/// `StoreCounter` does (400 for a request that is not one).
class ContentNode {
public:
    ContentNode(ContentLayout layout, ServerClock& clock, Faults& faults, Notices& notices,
                const ReceiptSigner* store = nullptr);
    ~ContentNode();
    ContentNode(const ContentNode&) = delete;
    ContentNode& operator=(const ContentNode&) = delete;

    /// Binds `host:port` (0 picks a free port) and starts serving on a thread of its own. Returns the bound port;
    /// throws when the address cannot be bound.
    int Start(const std::string& host, int port);
    void Stop();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    void ServeFile(const httplib::Request& request, httplib::Response& response, bool cut);
    void ServeWeather(const httplib::Request& request, httplib::Response& response);
    void Sell(const httplib::Request& request, httplib::Response& response);

    ContentLayout layout;
    ServerClock& clock;
    Faults& faults;
    Notices& notices;
    const ReceiptSigner* store;
    FileTags tags;
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<HttpListener> listener;
};

} // namespace zorvan
