#pragma once

#include "platform/HttpRequest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorvan {

/// One request in flight or done. Progress may be read at any time; the response once `IsDone`.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}

    const HttpRequest& Request() const { return request; }

    /// Stops the transfer. Unless it had already finished, its completion reports `cancelled`. Any thread.
    void Cancel();

    /// 0 to 1: the share of the body received when its size is known, else 0; 1 once done.
    double Progress() const;
    std::int64_t BytesReceived() const { return received.load(std::memory_order_relaxed); }
    std::optional<std::int64_t> BytesExpected() const;

    /// True on the game thread from the moment the completion runs.
    bool IsDone() const { return done; }
    const HttpResponse& Response() const { return response; }

private:
    friend class HttpClient;

    HttpRequest request;
    HttpResponse response;
    std::atomic<bool> cancelRequested{false};
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> expected{-1};
    bool done = false;
    /// Counted among the requests in flight until its completion has run or its client has gone.
    std::atomic<bool> counted{false};
    std::function<void()> wake;
};

/// HTTP and HTTPS over libcurl on one worker thread, many requests at once. Redirects are followed (at most 5,
/// HTTP and HTTPS only); certificates are checked against the system's roots. Each completion runs on the game
/// thread through the main queue, exactly once per request. Requests still running when the client is destroyed
/// end without a completion.
class HttpClient {
public:
    using Completion = std::function<void(HttpTransfer&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request, Completion onDone);

    /// The requests of every client whose completion has not run yet; a client that goes stops counting its own.
    static int InFlight();

private:
    struct Worker;
    std::shared_ptr<Worker> worker;
};

} // namespace zorvan
