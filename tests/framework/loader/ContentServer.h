#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zorvan::testing {

/// An HTTP content node on loopback that serves files held in memory, each with an entity tag of its own. It counts
/// the requests it answers by method and path, and the most it was answering at once.
class ContentServer {
public:
    ContentServer();
    ~ContentServer();

    /// The address of the server's root, without a trailing slash.
    std::string Root() const;

    /// Serves `bytes` at `path` ("/cdn0/..."); `tag` of none sends no ETag header.
    void Put(const std::string& path, std::string bytes, std::optional<std::string> tag);
    void Remove(const std::string& path);
    /// The next answer for `path` promises the whole body but stops after half of it.
    void CutNext(const std::string& path);
    /// Every answer waits this long before it is sent.
    void SetDelay(int milliseconds) { delay = milliseconds; }
    /// Answers with this status instead, while set (0: off).
    void FailWith(int status) { failStatus = status; }

    int Count(const std::string& method, const std::string& path) const;
    /// Requests of `method` whose path starts with `prefix`.
    int CountUnder(const std::string& method, const std::string& prefix) const;
    int MaxInFlight() const { return maxInFlight; }
    void ResetCounts();

private:
    struct File {
        std::string bytes;
        std::optional<std::string> tag;
    };

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, File> files;
    std::map<std::string, bool> cut;
    std::map<std::pair<std::string, std::string>, int> counts;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    std::atomic<int> delay{0};
    std::atomic<int> failStatus{0};
};

} // namespace zorvan::testing
