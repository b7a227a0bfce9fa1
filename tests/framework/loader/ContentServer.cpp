/*
 * Runs a small HTTP server on its own thread and answers from files held in memory. The handler
 * set up in the constructor runs on the library's worker threads, while a test changes files,
 * delays and failures from its own. The maps are therefore shared under one mutex, and the
 * in-flight numbers, delay and forced status are atomics. Each request is counted first, then
 * delayed, then failed or looked up.
 */
#include "ContentServer.h"

#include <httplib.h>

#include <chrono>

namespace zorvan::testing {

ContentServer::ContentServer() : server(std::make_unique<httplib::Server>()) {
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        int now = ++inFlight;
        // A failed exchange reloads `seen`, so the loop ends once the stored maximum is no longer
        // below `now`. With `now` 5 and another thread raising the maximum from 3 to 6, `seen`
        // becomes 6 and nothing is lowered.
        for (int seen = maxInFlight; now > seen && !maxInFlight.compare_exchange_weak(seen, now);) {
        }
        // The destructor lowers the count on each way out of the handler: forced status, 404, cut
        // or full body.
        struct Leave {
            std::atomic<int>& count;
            ~Leave() { --count; }
        } leave{inFlight};
        {
            std::lock_guard lock(mutex);
            // Counted before the outcome is known, so 404 answers and forced failures are
            // included.
            counts[{request.method, request.path}] += 1;
        }
        if (delay > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        }
        if (failStatus != 0) {
            response.status = failStatus;
            return;
        }
        File file;
        bool cutThis = false;
        {
            std::lock_guard lock(mutex);
            auto found = files.find(request.path);
            if (found == files.end()) {
                response.status = 404;
                return;
            }
            file = found->second;
            // A HEAD leaves the cut pending, so a client that asks for the header first still gets
            // its following GET cut. Reading and clearing under the same lock lets just one
            // request take it.
            if (request.method != "HEAD") {
                cutThis = cut[request.path];
                cut[request.path] = false;
            }
        }
        if (file.tag) {
            response.set_header("ETag", *file.tag);
        }
        if (request.method == "HEAD" || !cutThis) {
            response.set_content(file.bytes, "application/octet-stream");
            return;
        }
        size_t end = file.bytes.size() / 2;
        // The provider runs after this handler has returned, so the bytes must be owned by the
        // closure and not by the local `file`.
        auto bytes = std::make_shared<std::string>(std::move(file.bytes));
        response.set_content_provider(bytes->size(), "application/octet-stream",
                                      [bytes, end](size_t offset, size_t, httplib::DataSink& sink) {
                                          // For 100000 bytes, the first call sends 50000; the next
                                          // arrives at offset 50000 and returns false, which makes
                                          // the library drop the connection short of the announced
                                          // length.
                                          if (offset >= end) {
                                              return false;
                                          }
                                          return sink.write(bytes->data() + offset, end - offset);
                                      });
    };
    // One request per connection, so that stopping never waits for an idle connection to time out.
    server->set_keep_alive_max_count(1);
    // The library also routes HEAD requests to GET handlers, which is why `serve` checks the
    // method.
    server->Get(".*", serve);
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
}

ContentServer::~ContentServer() {
    // Stopping makes `listen_after_bind` return, so it must come before the join.
    server->stop();
    thread.join();
}

std::string ContentServer::Root() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void ContentServer::Put(const std::string& path, std::string bytes, std::optional<std::string> tag) {
    std::lock_guard lock(mutex);
    files[path] = {std::move(bytes), std::move(tag)};
}

void ContentServer::Remove(const std::string& path) {
    std::lock_guard lock(mutex);
    files.erase(path);
}

void ContentServer::CutNext(const std::string& path) {
    std::lock_guard lock(mutex);
    cut[path] = true;
}

int ContentServer::Count(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex);
    auto found = counts.find({method, path});
    return found == counts.end() ? 0 : found->second;
}

int ContentServer::CountUnder(const std::string& method, const std::string& prefix) const {
    std::lock_guard lock(mutex);
    int total = 0;
    for (const auto& [key, count] : counts) {
        if (key.first == method && key.second.starts_with(prefix)) {
            total += count;
        }
    }
    return total;
}

void ContentServer::ResetCounts() {
    std::lock_guard lock(mutex);
    counts.clear();
    // `inFlight` is not reset, because a request still running will lower it when it leaves.
    maxInFlight = 0;
}

} // namespace zorvan::testing
