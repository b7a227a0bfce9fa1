/*
 * Runs HttpClient against a small loopback server, so statuses, headers, downloads, cancelling and
 * timeouts go over real sockets. Each test has its own server, client and folder. Completions are
 * delivered through the main queue, so a test must drain it while it waits, which the Wait helper
 * does. Downloads to a path are written to a temporary file first, and several tests check that an
 * older file at the target survives until the new one is complete.
 */
#include "platform/HttpClient.h"

#include "core/AtomicFile.h"
#include "core/MainQueue.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace zorvan {
namespace {

using namespace std::chrono_literals;

// With 10 ms of sleep before each chunk, /slow sends 500000 bytes over at least half a second,
// long enough to watch progress or to cancel.
constexpr std::size_t SlowChunks = 50;
constexpr std::size_t ChunkBytes = 10000;

// A loopback server on a free port, with one route per behaviour under test.
class TestServer {
public:
    TestServer() {
        server.Get("/file", [](const httplib::Request& request, httplib::Response& response) {
            // Set before the tag is compared, so the 304 answer carries it as well.
            response.set_header("ETag", "\"v1\"");
            if (request.get_header_value("If-None-Match") == "\"v1\"") {
                response.status = 304;
                return;
            }
            response.set_content("content v1", "text/plain");
        });
        server.Get("/noetag", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("x", "text/plain");
        });
        server.Get("/emptyetag", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("ETag", "");
            response.set_content("x", "text/plain");
        });
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Zorvan-Test"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.Get("/redirect",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/file"); });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(SlowChunks * ChunkBytes, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(10ms);
                                              // The letter follows from the offset: 0 gives 'a',
                                              // 10000 gives 'b'. A lost or misplaced chunk
                                              // therefore shows in the content.
                                              std::string chunk(ChunkBytes,
                                                                static_cast<char>('a' + offset / ChunkBytes % 26));
                                              return sink.write(chunk.data(), chunk.size());
                                          });
        });
        server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            // Promises twice what it sends, then hangs up.
            response.set_content_provider(2 * ChunkBytes, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= ChunkBytes) {
                                                  // Returning false makes httplib drop the connection
                                                  // after 10000 of the 20000 announced bytes.
                                                  return false;
                                              }
                                              std::string chunk(ChunkBytes, 'n');
                                              return sink.write(chunk.data(), chunk.size());
                                          });
        });
        server.Get("/stall", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the one-second timeout in TimesOut and than the 2.4 seconds that test
            // allows.
            std::this_thread::sleep_for(2500ms);
            response.set_content("late", "text/plain");
        });
        // Binding happens here and not on the thread, so the port is known before any test asks
        // for a Url.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the loop listens is lost, and the loop then never ends.
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~TestServer() {
        // The thread uses the server, so it must end before the members are destroyed, and join
        // would never return without the stop.
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Drains the main queue, as the frame loop does, until the transfer is done.
HttpTransfer& Wait(const std::shared_ptr<HttpTransfer>& transfer, std::chrono::seconds limit = 15s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!transfer->IsDone() && std::chrono::steady_clock::now() < end) {
        MainQueue::Instance().Drain();
        std::this_thread::sleep_for(2ms);
    }
    // When the limit runs out the test is marked as failed, but the function still returns and the
    // test goes on.
    EXPECT_TRUE(transfer->IsDone()) << transfer->Request().url;
    // The reference points into the transfer, so the caller has to keep its shared_ptr while using
    // it.
    return *transfer;
}

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

std::string Read(const std::filesystem::path& path) {
    std::error_code error;
    // The marker text tells an absent file from an empty one.
    return ReadFile(path, error).value_or("<missing>");
}

// Members are destroyed from the last to the first, so the server still runs while the client is
// torn down.
class Http : public ::testing::Test {
protected:
    TestServer server;
    HttpClient client;
    testing::TempFolder folder;

    // Sends and waits; the response is a copy, free of the transfer's lifetime.
    HttpResponse Send(HttpRequest request) {
        int calls = 0;
        auto transfer = client.Send(std::move(request), [&calls](HttpTransfer&) { ++calls; });
        Wait(transfer);
        // Each request that goes through this helper must complete exactly once, including those
        // that fail or are refused.
        EXPECT_EQ(calls, 1);
        return transfer->Response();
    }
};

TEST_F(Http, GetAndHead) {
    HttpResponse get = Send(Get(server.Url("/file")));
    EXPECT_TRUE(get.Succeeded());
    EXPECT_EQ(get.code, 200);
    EXPECT_EQ(get.body, "content v1");
    // The quotes belong to the tag and are kept as the server sent them.
    EXPECT_EQ(get.ETag(), "\"v1\"");
    EXPECT_EQ(get.ContentLength(), 10);
    // The lookup ignores case: the server's header is spelled Content-Type.
    EXPECT_EQ(get.headers.Get("content-type"), "text/plain");

    HttpRequest head = Get(server.Url("/file"));
    // httplib answers HEAD from the GET route with the headers alone, so the length of 10 below
    // can only come from Content-Length, not from the empty body.
    head.method = HttpMethod::Head;
    HttpResponse reply = Send(head);
    EXPECT_EQ(reply.code, 200);
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(reply.ETag(), "\"v1\"");
    EXPECT_EQ(reply.ContentLength(), 10);
}

TEST_F(Http, HeadersTagsAndStatuses) {
    HttpRequest echo = Get(server.Url("/echo"));
    echo.headers.Add("X-Zorvan-Test", "hello");
    EXPECT_EQ(Send(echo).body, "hello");

    // Absent and empty tags differ.
    EXPECT_EQ(Send(Get(server.Url("/noetag"))).ETag(), std::nullopt);
    EXPECT_EQ(Send(Get(server.Url("/emptyetag"))).ETag(), "");

    HttpResponse missing = Send(Get(server.Url("/missing")));
    EXPECT_EQ(missing.code, 404);
    // A 404 is an answer from the server, so it is no network error, yet it is no success either.
    EXPECT_FALSE(missing.networkError);
    EXPECT_FALSE(missing.Succeeded());

    HttpResponse moved = Send(Get(server.Url("/redirect")));
    // The redirect is followed, and code, body and tag are those of the last answer.
    EXPECT_EQ(moved.code, 200);
    EXPECT_EQ(moved.body, "content v1");
    EXPECT_EQ(moved.ETag(), "\"v1\"");

    HttpRequest injected = Get(server.Url("/echo"));
    // The line break would end this header and begin a second one, X-Other. The request is refused
    // as a whole, and code stays 0 because no answer came.
    injected.headers.Add("X-Zorvan-Test", "a\r\nX-Other: b");
    HttpResponse refused = Send(injected);
    EXPECT_TRUE(refused.networkError);
    EXPECT_EQ(refused.code, 0);

    // Nothing normally listens on port 1, so the connection itself fails.
    HttpResponse nobody = Send(Get("http://127.0.0.1:1/"));
    EXPECT_TRUE(nobody.networkError);
    EXPECT_FALSE(nobody.Succeeded());
    EXPECT_FALSE(Send(Get("file:///etc/passwd")).Succeeded());
}

TEST_F(Http, NotModifiedIsSuccessAndLeavesTheFile) {
    auto path = folder / "ZorvanMasterData.db";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    HttpRequest request = Get(server.Url("/file"));
    request.headers.Add("If-None-Match", "\"v1\"");
    request.saveTo = path;
    HttpResponse response = Send(request);
    EXPECT_EQ(response.code, 304);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(Read(path), "old");
    // No temporary file may be left behind when there was nothing to download.
    EXPECT_FALSE(std::filesystem::exists(request.TempPath()));

    // An HTTP error does not touch it either.
    request = Get(server.Url("/missing"));
    request.saveTo = path;
    EXPECT_FALSE(Send(request).Succeeded());
    // The body of the 404 page must not end up in the file.
    EXPECT_EQ(Read(path), "old");
}

TEST_F(Http, StreamsToAFileWithProgress) {
    auto path = folder / "BGM01.acb";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));
    HttpRequest request = Get(server.Url("/slow"));
    request.saveTo = path;
    // Sent directly and not through the helper, because the transfer has to be watched while it
    // runs. No completion is needed, so the function is empty.
    auto transfer = client.Send(request, {});
    bool sawPartial = false;
    bool oldWhileRunning = true;
    while (!transfer->IsDone()) {
        MainQueue::Instance().Drain();
        double progress = transfer->Progress();
        EXPECT_GE(progress, 0);
        EXPECT_LE(progress, 1);
        // Strictly between 0 and 1 the download is under way, and the target must still hold the
        // old content at that point.
        if (progress > 0 && progress < 1) {
            sawPartial = true;
            // A single wrong read leaves the flag false for the rest of the loop.
            oldWhileRunning = oldWhileRunning && Read(path) == "old";
        }
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_TRUE(oldWhileRunning);
    EXPECT_EQ(transfer->Progress(), 1);
    EXPECT_TRUE(transfer->Response().Succeeded()) << transfer->Response().error;
    EXPECT_EQ(transfer->BytesExpected(), static_cast<std::int64_t>(SlowChunks * ChunkBytes));
    std::string content = Read(path);
    ASSERT_EQ(content.size(), SlowChunks * ChunkBytes);
    // The first chunk is all 'a' and the second starts at byte 10000 with 'b', which shows that
    // order and chunk borders are right.
    EXPECT_EQ(content.substr(0, 3), "aaa");
    EXPECT_EQ(content.substr(ChunkBytes, 3), "bbb");
    // What goes to a file is not kept in memory as well.
    EXPECT_EQ(transfer->Response().body, "");
    // Without a tempPath of its own, a request uses the target's name with .tmp added.
    EXPECT_FALSE(std::filesystem::exists(folder / "BGM01.acb.tmp"));
}

TEST_F(Http, TheCallerCanSwapTheFileItself) {
    auto path = folder / "ZorvanMasterData.db";
    HttpRequest request = Get(server.Url("/file"));
    request.saveTo = path;
    request.tempPath = folder / "download.part";
    // The finished download stays under tempPath, and moving it to saveTo is left to the caller.
    request.replaceOnSuccess = false;
    EXPECT_TRUE(Send(request).Succeeded());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Read(folder / "download.part"), "content v1");
}

TEST_F(Http, CancelAndCutDownloadsLeaveTheOldFileUsable) {
    auto path = folder / "parcel.bin";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", error));

    HttpRequest request = Get(server.Url("/slow"));
    request.saveTo = path;
    int calls = 0;
    auto transfer = client.Send(request, [&](HttpTransfer&) { ++calls; });
    // Waiting for the first bytes makes sure the cancel meets a running transfer. The count rises
    // without the main queue being drained.
    while (transfer->BytesReceived() == 0) {
        std::this_thread::sleep_for(2ms);
    }
    transfer->Cancel();
    Wait(transfer);
    // A cancelled transfer still completes, once.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(transfer->Response().cancelled);
    EXPECT_FALSE(transfer->Response().Succeeded());
    EXPECT_EQ(Read(path), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "parcel.bin.tmp"));

    request = Get(server.Url("/cut"));
    request.saveTo = path;
    HttpResponse cut = Send(request);
    // The body ended at half its announced length, so the short download counts as a network error
    // and does not replace the file.
    EXPECT_TRUE(cut.networkError);
    EXPECT_FALSE(cut.Succeeded());
    EXPECT_EQ(Read(path), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "parcel.bin.tmp"));
}

TEST_F(Http, TimesOut) {
    HttpRequest request = Get(server.Url("/stall"));
    request.timeoutSeconds = 1;
    auto started = std::chrono::steady_clock::now();
    HttpResponse response = Send(request);
    EXPECT_TRUE(response.timedOut);
    EXPECT_TRUE(response.networkError);
    // The server would answer after 2.5 seconds, so ending earlier proves that the client gave up
    // by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2400ms);
}

TEST_F(Http, ManyAtOnce) {
    // All 16 are sent before the first is waited for, so they overlap. Each carries its own
    // number, and a mixed-up answer would show as a wrong body.
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    for (int i = 0; i < 16; ++i) {
        HttpRequest request = Get(server.Url("/echo"));
        request.headers.Add("X-Zorvan-Test", std::to_string(i));
        transfers.push_back(client.Send(request, {}));
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Wait(transfers[i]).Response().body, std::to_string(i));
    }
}

TEST_F(Http, CountsInFlightUntilTheCompletionRunsOrTheClientGoes) {
    // The count is shared by all clients in the process, so the test compares with the starting
    // value and not with 0.
    const int before = HttpClient::InFlight();
    auto quick = client.Send(Get(server.Url("/file")), [&](HttpTransfer&) {
        // The request no longer counts by the time its completion runs.
        EXPECT_EQ(HttpClient::InFlight(), before);
    });
    // The main queue has not been drained yet, so the request still counts even if the server has
    // already answered.
    EXPECT_EQ(HttpClient::InFlight(), before + 1);
    Wait(quick);
    EXPECT_EQ(HttpClient::InFlight(), before);

    {
        // Destroyed at the end of the block, while both requests still wait for the stalled route.
        HttpClient other;
        other.Send(Get(server.Url("/stall")), {});
        other.Send(Get(server.Url("/stall")), {});
        EXPECT_EQ(HttpClient::InFlight(), before + 2);
    }
    // Requests that a client took with it never complete, and count no more.
    EXPECT_EQ(HttpClient::InFlight(), before);
}

} // namespace
} // namespace zorvan
