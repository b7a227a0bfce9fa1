// The content node over HTTP: the client's addresses, entity tags, HEAD, and nothing outside the folder.

#include "ServerFixture.h"
#include "platform/Package.h"
#include "server/base/Versions.h"
#include "server/content/ContentLayout.h"
#include "server/content/HttpListener.h"
#include "server/content/HttpServer.h"
#include "server/content/PackageRelease.h"
#include "server/content/WorkerPool.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvan::testing_server {
namespace {

// Lays small files into the content folder of a running server and asks for them through a real
// HTTP client, so that addresses, tags, byte ranges, faults and package releases are judged by
// what a client receives. Several tests change files while the server runs and expect the very
// next request to show the change. Two tests do without the fixture: one drives the worker pool
// directly, the other a listener with a one-second request deadline. Slow connections for the
// deadline test, and for the test that other requests still get through, come from the raw sockets
// of Trickle.
void Write(const std::filesystem::path& file, const std::string& text) {
    // An output stream creates the file but not its folders. The stream below is a temporary, so
    // it is flushed and closed before the function returns and the next request can read the whole
    // text.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ContentNodeTest : public ServerTest {
protected:
    void SetUp() override {
        // The base goes first, since the client at the end needs the port of a server that is
        // already running.
        ServerTest::SetUp();
        content = options.content;
        Write(content / "Bundle/Parcels", "manifest");
        // Tests compare sizes against these 5000 bytes, among them the one that looks for a body
        // cut short.
        Write(content / "Bundle/ui/baseui_0123", std::string(5000, 'x'));
        Write(content / "Sound/Voice/1.acb", "cue sheet");
        Write(content / "Web/news_forgame.html", "<p>news</p>");
        // This file must really exist: a 404 for an address that climbs out of the folder would
        // prove nothing if there were no file to reach.
        Write(folder.Path() / "secret.txt", "outside");
        client = std::make_unique<httplib::Client>("127.0.0.1", server->ContentPort());
    }

    // Maps a path under the Bundle folder to the address a client uses, which has three more
    // segments than the folder: content/Bundle/Parcels is asked for as
    // /cdn0/Bundle/Production/<app version>/Android/Parcels. The path may carry a query.
    std::string Bundle(const std::string& path) {
        return "/cdn0/Bundle/Production/" + std::string(Versions::DefaultAppVersion) + "/Android/" + path;
    }

    std::filesystem::path content;
    std::unique_ptr<httplib::Client> client;
};

/// Loopback connections that each begin a request and then send one more header line now and then, never ending
/// it, as a slow client or an attacker does.
class Trickle {
public:
    // A connection that fails ends the loop early but leaves a complete object, so the destructor
    // still closes those opened before it. The failure is added without a fatal assertion because
    // those return from the function, which a constructor does not allow.
    Trickle(int port, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ADD_FAILURE() << "no loopback connection";
                // This descriptor is not in the list yet, so the destructor would not close it.
                if (fd >= 0) {
                    ::close(fd);
                }
                return;
            }
            sockets.push_back(fd);
            // The text ends after a header line, without the blank line that would end the
            // headers, so the server has to go on waiting for more.
            closed.push_back(!Send(fd, "GET /web/news_forgame.html HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
            // Spaced a little, so that the server's short queue of connections not yet accepted never overflows.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Trickle() {
        for (int fd : sockets) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptors a second time, by when the numbers may belong to
    // other files.
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;

    /// Sends a line on each connection every `interval` until `until`; returns how many the server had closed by
    /// then.
    size_t Until(std::chrono::steady_clock::time_point until, std::chrono::milliseconds interval) {
        // Another round starts only if a whole interval still fits. With 2500 ms to go and an
        // interval of 300 ms, lines go out at about 300, 600 and so on up to 2400 ms, eight in
        // all, and the rest is slept away below.
        for (int line = 0; std::chrono::steady_clock::now() + interval < until; ++line) {
            std::this_thread::sleep_for(interval);
            for (size_t i = 0; i < sockets.size(); ++i) {
                // A connection once seen closed stays counted and is neither read nor written
                // again. Reading comes before sending, because a send can still succeed just after
                // the other side has closed.
                closed[i] =
                    closed[i] || Ended(sockets[i]) || !Send(sockets[i], fmt::format("X-Slow-{}: {}\r\n", line, line));
            }
        }
        std::this_thread::sleep_until(until);
        size_t count = 0;
        for (size_t i = 0; i < sockets.size(); ++i) {
            // Looks once more, to catch connections that were closed after the last line was sent.
            closed[i] = closed[i] || Ended(sockets[i]);
            count += closed[i] ? 1 : 0;
        }
        return count;
    }

private:
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test program. Here it is just a failed send.
    static bool Send(int fd, std::string_view text) {
        return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    /// Whatever the server answered before it closed, the connection then reads as its end.
    static bool Ended(int fd) {
        char bytes[512];
        ssize_t read = 0;
        // Reads away any waiting answer first, since the end of the connection shows only after
        // the last byte. MSG_DONTWAIT keeps a quiet but open connection from blocking the loop
        // over the others.
        while ((read = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        // Zero is an orderly close. EAGAIN or EWOULDBLOCK means open with nothing to read, and any
        // other error, such as a reset, counts as ended.
        return read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    std::vector<int> sockets;
    // Runs parallel to sockets: closed[i] tells of sockets[i], so both grow together in the
    // constructor.
    std::vector<bool> closed;
};

TEST_F(ContentNodeTest, ServesTheClientsAddresses) {
    // Found files answer under either cdn host prefix and with any query. The refusals differ from
    // a good address in one respect each: an old version, another environment, a folder instead of
    // a file, an empty segment, or a climb out of the folder written plainly or percent-encoded.
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {"/cdn0/Master/Production/" + DataVersion() + "/ZorvanMasterData.db", 200},
        {"/cdn1/Master/Production/" + DataVersion() + "/ZorvanMasterData.db", 200},
        {"/cdn0/Master/Production/old/ZorvanMasterData.db", 404},
        {"/cdn0/Master/Staging/" + DataVersion() + "/ZorvanMasterData.db", 404},
        {Bundle("Parcels?t=28333333"), 200},
        {Bundle("ui/baseui_0123"), 200},
        {"/cdn0/Bundle/Production/0.9.0/Android/Parcels", 404},
        {"/cdn1/Sound/Voice/1.acb?v=1700000000", 200},
        {"/web/news_forgame.html", 200},
        {"/notice/maintenance.txt?t=1", 404},
        {"/notice/review_android.txt?t=1", 404},
        {"/cdn0/Sound/Voice", 404},
        {"/cdn0/Sound/../../secret.txt", 404},
        {"/cdn0/Sound/%2e%2e/%2e%2e/secret.txt", 404},
        {"/web/..%2F..%2Fsecret.txt", 404},
        {"/web//news_forgame.html", 404},
        {"/secret.txt", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        httplib::Result result = client->Get(c.path);
        // A result without a response converts to false and must not be dereferenced.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
    // The same address gave 404 in the table above, so this also shows that a missing file is not
    // remembered as missing. The text must come back byte for byte.
    Write(content / "Notice/maintenance.txt", "本日メンテナンス中です");
    EXPECT_EQ(client->Get("/notice/maintenance.txt?t=2")->body, "本日メンテナンス中です");
}

TEST_F(ContentNodeTest, LinksOutOfTheFolderAreNotFollowed) {
    // The address itself has nothing suspicious in it, no dots and no odd encoding. Only resolving
    // the link shows that its target lies outside.
    std::filesystem::create_symlink(folder.Path() / "secret.txt", content / "Web/link.html");
    EXPECT_EQ(client->Get("/web/link.html")->status, 404);
}

TEST_F(ContentNodeTest, AnswersHeadAndTagsWithEntityTags) {
    httplib::Result get = client->Get(Bundle("ui/baseui_0123"));
    ASSERT_TRUE(get);
    std::string tag = get->get_header_value("ETag");
    // Two quotation marks around 32 characters. The quotes belong to the tag and are sent back
    // with it in If-None-Match below.
    ASSERT_EQ(tag.size(), 34u);
    EXPECT_EQ(tag.front(), '"');
    EXPECT_EQ(get->body.size(), 5000u);
    EXPECT_EQ(get->get_header_value("Content-Length"), "5000");

    // HEAD must tell the same length and tag as GET while sending no body.
    httplib::Result head = client->Head(Bundle("ui/baseui_0123"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "5000");
    EXPECT_EQ(head->get_header_value("ETag"), tag);
    EXPECT_TRUE(head->body.empty());

    httplib::Result same = client->Get(Bundle("ui/baseui_0123"), {{"If-None-Match", tag}});
    EXPECT_EQ(same->status, 304);
    EXPECT_TRUE(same->body.empty());
    // If-None-Match may hold a list, and one matching tag in it is enough for a 304.
    EXPECT_EQ(client->Get(Bundle("ui/baseui_0123"), {{"If-None-Match", "\"other\", " + tag}})->status, 304);
    EXPECT_EQ(client->Get(Bundle("ui/baseui_0123"), {{"If-None-Match", "\"other\""}})->status, 200);

    // Replaced under the same name, the file must get a new tag. If the old one were kept, clients
    // would be told 304 and stay with the old bytes.
    Write(content / "Bundle/ui/baseui_0123", std::string(6000, 'y'));
    httplib::Result changed = client->Get(Bundle("ui/baseui_0123"), {{"If-None-Match", tag}});
    EXPECT_EQ(changed->status, 200);
    EXPECT_NE(changed->get_header_value("ETag"), tag);
    EXPECT_EQ(changed->body, std::string(6000, 'y'));
}

TEST_F(ContentNodeTest, TestFaultsFailStallAndCutDownloads) {
    Faults& faults = server->Game().faults;
    // The target is the beginning of an address, and the fault is used up by one request: the
    // first download fails and the second is served.
    faults.Set("/cdn0/Bundle", Fault{Fault::Kind::Fail, 503});
    EXPECT_EQ(client->Get(Bundle("Parcels"))->status, 503);
    EXPECT_EQ(client->Get(Bundle("Parcels"))->status, 200);

    faults.Set("/cdn0/Bundle", Fault{Fault::Kind::Cut});
    httplib::Result cut = client->Get(Bundle("ui/baseui_0123"));
    // A download that breaks off may reach the caller as no result at all or as a short body, so
    // either is accepted.
    EXPECT_TRUE(!cut || cut->body.size() < 5000u);

    faults.Set("/web/", Fault{Fault::Kind::Stall, 0, 1500});
    // Zero seconds and 300000 microseconds, that is 0.3 s. The client gives up before the stalled
    // answer comes, so the result is empty.
    client->set_read_timeout(0, 300000);
    EXPECT_FALSE(client->Get("/web/news_forgame.html"));
}

TEST_F(ContentNodeTest, SlowConnectionsHoldUpNoOtherRequest) {
    // More connections than a pool of one worker per core would have, each sending a header line well within the
    // time allowed between two reads.
    Trickle slow(server->ContentPort(), 48);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(6000);
    // Until blocks for the whole six seconds, so it needs a thread of its own while the main one
    // asks for a file.
    std::thread trickling([&] { slow.Until(until, std::chrono::milliseconds(700)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A request held up by the slow ones would wait at least until they stop sending, and so would have no answer
    // while they still send; a busy machine may answer slowly, but within the seconds that are left.
    auto asked = std::chrono::steady_clock::now();
    // The client waits just as long as the slow connections go on sending, about 5500 ms after the
    // pause above.
    client->set_read_timeout(std::chrono::duration_cast<std::chrono::milliseconds>(until - asked));
    httplib::Result list = client->Get(Bundle("Parcels"));
    // Taken before the join, which itself lasts until that moment and would make the comparison
    // fail every time.
    bool answeredInTime = std::chrono::steady_clock::now() < until;
    // Must come before the assertion, which leaves the test on failure: destroying a thread that
    // was not joined terminates the program.
    trickling.join();
    ASSERT_TRUE(list) << "no answer while the slow connections still sent: " << httplib::to_string(list.error());
    EXPECT_EQ(list->status, 200);
    EXPECT_TRUE(answeredInTime);
}

TEST(WorkerPool, AJobStartsWhileEveryEarlierOneStillRuns) {
    // Jobs that hold their thread, queued as fast as connections can come, and then one more: it must start while
    // they all still run. A new thread that took the last idle place before its starter had counted it once left
    // the pool without a thread to come, so that a job waited for one of the others to end.
    for (int round = 0; round < 20; ++round) {
        WorkerPool pool(256);
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        for (int i = 0; i < 40; ++i) {
            pool.enqueue([&] {
                std::unique_lock lock(mutex);
                released.wait(lock, [&] { return release; });
            });
        }
        std::promise<void> started;
        pool.enqueue([&] { started.set_value(); });
        // The outcome is kept and asserted only at the end of the round, so that the waiting jobs
        // are let go even if the last one never started.
        bool ran = started.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        {
            // Set under the mutex, since a job could otherwise check the flag, find it false and
            // miss the notification before it begins to wait.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        // The jobs refer to the mutex, the condition and the flag of this round. These are
        // declared after the pool and so destroyed before it, which means the pool must be
        // finished with its jobs first.
        pool.shutdown();
        ASSERT_TRUE(ran) << "round " << round;
    }
}

TEST(HttpServer, DropsARequestThatTricklesInPastItsDeadline) {
    // The deadline is for the whole request. Each line below comes 300 ms after the last, so a
    // limit on the pause between two reads of the same length would never end these connections.
    std::unique_ptr<httplib::Server> server = NewHttpServer({.request = std::chrono::seconds(1)});
    server->Get(".*",
                [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
    int port = server->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Declared after the server it refers to, and therefore destroyed before it.
    HttpListener listener(*server);
    listener.Start();
    Trickle slow(port, 4);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    // After 2.5 s all four are well past the one second. The ordinary request that follows shows
    // that the server still answers others.
    EXPECT_EQ(slow.Until(until, std::chrono::milliseconds(300)), 4u);
    httplib::Client client("127.0.0.1", port);
    httplib::Result answer = client.Get("/");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "ok");
}

TEST_F(ContentNodeTest, ANewReleaseOfOnePackageRenamesItAndItsUsesAndKeepsTheContentFolder) {
    const std::string manifest = R"(<ParcelManifest>
  <Parcel name="ui/baseui_0123" hash="0123"><Dependency name="ui/icons_ab9f"/></Parcel>
  <Parcel name="ui/icons_ab9f" hash="ab9f"/>
</ParcelManifest>)";
    PackageWriter writer;
    writer.Add("parcelmanifest.manifest", manifest);
    std::string error;
    // Replaces the plain text from SetUp with a real package, because a release has to read the
    // manifest inside it.
    ASSERT_TRUE(writer.Write(content / "Bundle/Parcels", error)) << error;
    Write(content / "Bundle/ui/icons_ab9f", "icons");
    const std::string before = client->Get(Bundle("Parcels"))->get_header_value("ETag");

    // Releases go to a folder apart from the content, and the running server is expected to serve
    // them without a restart.
    PackageRelease releases(content, options.data / "releases");
    // The name is given without its hash and in any case of letters. Each hex digit of the hash
    // moves up by one and f wraps to 0: ab9f becomes bca0, and the second release further down
    // makes that cdb1.
    EXPECT_EQ(releases.Release("UI/Icons"), "ui/icons_bca0");
    httplib::Result renamed = client->Get(Bundle("ui/icons_bca0"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->status, 200);
    EXPECT_EQ(renamed->body, "icons");
    httplib::Result listed = client->Get(Bundle("Parcels"));
    ASSERT_TRUE(listed);
    EXPECT_NE(listed->get_header_value("ETag"), before) << "the list itself is new";
    std::optional<Package> served =
        Package::FromBytes(std::make_shared<const std::string>(listed->body), "Parcels", error);
    ASSERT_TRUE(served) << error;
    // If the entry cannot be read, the text is empty and the searches below fail with a message.
    std::string text = served->Read("parcelmanifest.manifest", error).value_or("");
    // The pattern stops after the hash, so further attributes on the element would not break the
    // test.
    EXPECT_NE(text.find(R"(<Parcel name="ui/icons_bca0" hash="bca0")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<Dependency name="ui/icons_bca0")"), std::string::npos) << "its users need it anew";
    EXPECT_NE(text.find(R"(<Parcel name="ui/baseui_0123" hash="0123")"), std::string::npos) << "others stay";
    EXPECT_EQ(releases.Release("ui/icons"), "ui/icons_cdb1") << "a second release builds on the first";
    EXPECT_EQ(client->Get(Bundle("ui/icons_cdb1"))->status, 200);
    EXPECT_EQ(client->Get(Bundle("ui/icons_ab9f"))->status, 200) << "the content folder is left as it was";
    // An unknown package, a path that climbs out and an empty name are refused by an exception.
    for (const char* bad : {"ui/none", "../ui/icons", ""}) {
        EXPECT_THROW(releases.Release(bad), std::runtime_error) << bad;
    }
}

TEST_F(ContentNodeTest, AnswersTheWeatherQuery) {
    httplib::Result weather =
        client->Get("/data/2.5/weather?lat=35.7&lon=139.77&APPID=0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(weather);
    ASSERT_EQ(weather->status, 200);
    nlohmann::json reply = nlohmann::json::parse(weather->body);
    EXPECT_TRUE(reply["weather"][0]["id"].is_number_integer());
    // Wide bounds for an air temperature in kelvin, from about -43 to 47 degrees Celsius.
    EXPECT_GT(reply["main"]["temp"].get<double>(), 230.0);
    EXPECT_LT(reply["main"]["temp"].get<double>(), 320.0);
    EXPECT_GE(reply["wind"]["speed"].get<double>(), 0.0);
    // The same report again; only its time of reading may have moved on to the next second.
    nlohmann::json again = nlohmann::json::parse(
        client->Get("/data/2.5/weather?lat=35.7&lon=139.77&APPID=0123456789abcdef0123456789abcdef")->body);
    EXPECT_LE(again["dt"].get<int64_t>() - reply["dt"].get<int64_t>(), 1);
    again.erase("dt");
    reply.erase("dt");
    EXPECT_EQ(again, reply);
    EXPECT_EQ(client->Get("/data/2.5/weather?lat=35.7&lon=139.77")->status, 401);
    // NaN needs its own cases, as every comparison with it is false and a plain check for too
    // small or too large lets it through. The others are infinite, overflow a double, or lie just
    // beyond 90 and 180 degrees.
    for (const char* place : {"lat=north&lon=139.77", "lat=nan&lon=139.77", "lat=35.7&lon=-nan", "lat=inf&lon=0",
                              "lat=35.7&lon=-infinity", "lat=90.5&lon=0", "lat=0&lon=180.01", "lat=1e999&lon=0"}) {
        // A key is given, so that the refusal is about the place and not the 401 for a missing
        // key.
        httplib::Result refused = client->Get(std::string("/data/2.5/weather?") + place + "&APPID=k");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << place;
        EXPECT_EQ(nlohmann::json::parse(refused->body)["message"], "wrong latitude or longitude") << place;
    }
}

TEST_F(ContentNodeTest, AnswersByteRangesAsHttpDoes) {
    const std::string text = "The quick brown fox jumps over the lazy dog, twice over."; // 56 bytes
    Write(content / "Web/range.txt", text);
    // Ends are inclusive and clipped to the last byte, 55: a start of 50 gives six bytes, and so
    // does a suffix of 6, since 56 - 6 = 50. A start of 56 or a suffix of 0 selects nothing and
    // gives 416. Several ranges at once are answered with the whole file.
    const struct {
        std::string range;
        int status;
        std::string contentRange;
        std::string body;
    } cases[] = {
        {"bytes=0-2", 206, "bytes 0-2/56", "The"},
        {"bytes=4-8", 206, "bytes 4-8/56", "quick"},
        {"bytes=50-", 206, "bytes 50-55/56", " over."},
        {"bytes=50-9999", 206, "bytes 50-55/56", " over."},
        {"bytes=-6", 206, "bytes 50-55/56", " over."},
        {"bytes=-9999", 206, "bytes 0-55/56", text},
        {"bytes=55-55", 206, "bytes 55-55/56", "."},
        {"bytes=56-", 416, "bytes */56", ""},
        {"bytes=1000-2000", 416, "bytes */56", ""},
        {"bytes=-0", 416, "bytes */56", ""},
        {"bytes=99999999999999999999-", 416, "bytes */56", ""},
        {"bytes=0-1,4-8", 200, "", text},
        // Ranges that the HTTP library itself cannot read are ignored, or read as HTTP reads them.
        {"bytes=5-3", 200, "", text},
        {"bytes=0-1,5-3", 200, "", text},
        {"bytes=0-99999999999999999999", 206, "bytes 0-55/56", text},
        {"bytes=-99999999999999999999", 206, "bytes 0-55/56", text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        httplib::Result result = client->Get("/web/range.txt", {{"Range", c.range}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        // A header that is absent reads as an empty string, so the empty entries in the table mean
        // that there must be no Content-Range.
        EXPECT_EQ(result->get_header_value("Content-Range"), c.contentRange);
        EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(c.body.size()));
        EXPECT_EQ(result->body, c.body);
    }
    // HEAD follows the same rule: a range that runs backwards is ignored and the full length told.
    httplib::Result head = client->Head("/web/range.txt", {{"Range", "bytes=5-3"}});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "56");
    httplib::Result missing = client->Get("/web/none.txt", {{"Range", "bytes=0-3"}});
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "Not Found") << "a refusal's text is not cut by the range";
}

} // namespace
} // namespace zorvan::testing_server
