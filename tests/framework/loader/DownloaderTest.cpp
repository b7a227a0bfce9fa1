/*
 * Checks the downloaders and the request helpers against a real loopback server, and the batch
 * bookkeeping against scripted downloaders that need no network. The server-backed tests put files
 * on the content node, run a stream to its end with `Await`, then compare the values delivered,
 * the files on disk and the requests the node counted. The batch tests add downloaders, run the
 * header task and then the download task, and watch counts, sizes and weights change as the
 * downloaders raise their events.
 */
#include "LoaderFixture.h"
#include "core/AtomicFile.h"
#include "framework/loader/BatchDownloader.h"
#include "framework/loader/FileDownloader.h"
#include "framework/loader/NetworkException.h"
#include "framework/loader/ParcelDownloader.h"
#include "framework/loader/RequestExtensions.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace J;
using testing::What;
using RequestPtr = std::shared_ptr<WebRequest>;

struct DownloaderTest : testing::LoaderFixture {
    std::string Read(const std::filesystem::path& path) {
        std::error_code error;
        // An unreadable file gives a marker text, so a missing file shows up in the comparison
        // instead of passing for an empty one.
        return ReadFile(path, error).value_or("<missing>");
    }
    // The save path and the URL are the same for each downloader made here; only the stored tag
    // varies, which is what decides whether a GET follows the HEAD.
    std::shared_ptr<FileDownloader> MasterData(std::optional<std::string> tag) {
        auto downloader = FileDownloader::Make();
        downloader->Url = server.Root() + "/cdn0/Master/ZorvanMasterData.db";
        downloader->SavePath = folder / "ZorvanMasterData.db";
        downloader->ETag = std::move(tag);
        return downloader;
    }
};

TEST_F(DownloaderTest, FileIsFetchedOnlyWhenItsTagDiffers) {
    // The quotes are part of an entity tag, so the stored tags in the table carry them as well.
    server.Put("/cdn0/Master/ZorvanMasterData.db", "version 2", "\"v2\"");
    const struct {
        const char* name;
        std::optional<std::string> stored;
        bool fetched;
    } cases[] = {
        {"the same tag", "\"v2\"", false},
        {"another tag", "\"v1\"", true},
        {"no tag stored", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Removing the file makes a fetch visible by its return. In the same-tag case it stays
        // missing, yet the downloader still ends as downloaded: the tag decides, not the presence
        // of the file. The first pass has nothing to remove, hence the ignored error.
        std::filesystem::remove(folder / "ZorvanMasterData.db", ignored);
        server.ResetCounts();
        auto downloader = MasterData(c.stored);
        std::vector<std::string> saved;
        downloader->AfterSave = [&](const FileDownloader::CallbackParam& param) {
            saved.push_back(ExtensionMethods::GetETag(param.Request).value_or(""));
        };
        std::vector<RequestPtr> delivered = Await(downloader->Download(nullptr));
        ASSERT_EQ(delivered.size(), 1u);
        // The stream delivers one value in both cases; a null request means that nothing had to be
        // fetched.
        EXPECT_EQ(delivered[0] == nullptr, !c.fetched);
        EXPECT_TRUE(downloader->IsDownloaded);
        EXPECT_EQ(server.Count("GET", "/cdn0/Master/ZorvanMasterData.db"), c.fetched ? 1 : 0);
        // The HEAD is sent even when no tag is stored, so the third case also costs two requests.
        EXPECT_EQ(server.Count("HEAD", "/cdn0/Master/ZorvanMasterData.db"), 1);
        EXPECT_EQ(saved.size(), c.fetched ? 1u : 0u);
        if (c.fetched) {
            EXPECT_EQ(Read(folder / "ZorvanMasterData.db"), "version 2");
            EXPECT_EQ(saved[0], "\"v2\"");
            // After a successful save the temporary file next to the target must be gone.
            EXPECT_FALSE(std::filesystem::exists(folder / "ZorvanMasterData.db.tmp"));
        }
    }

    // Neither side having a tag is no proof that the file is current.
    server.Put("/cdn0/Master/ZorvanMasterData.db", "untagged", std::nullopt);
    auto untagged = MasterData(std::nullopt);
    Await(untagged->Download(nullptr));
    EXPECT_EQ(Read(folder / "ZorvanMasterData.db"), "untagged");
}

TEST_F(DownloaderTest, ACutDownloadLeavesTheOldFileUsable) {
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(folder / "ZorvanMasterData.db", "old data", error));
    // The new tag differs from the stored "v2", so the download goes past the header check to the
    // GET, which breaks off after 50000 of the 100000 bytes.
    server.Put("/cdn0/Master/ZorvanMasterData.db", std::string(100000, 'n'), "\"v3\"");
    server.CutNext("/cdn0/Master/ZorvanMasterData.db");
    auto downloader = MasterData("\"v2\"");
    int beforeSave = 0;
    downloader->BeforeSave = [&](const FileDownloader::CallbackParam&) { ++beforeSave; };
    std::exception_ptr failure;
    // Passing `failure` hands the error to the test; without it, `Await` would report the error as
    // a test failure.
    Await(downloader->Download(nullptr), &failure);
    ASSERT_TRUE(failure);
    EXPECT_NE(What(failure).find("[GET] " + downloader->Url), std::string::npos) << What(failure);
    // The save step must not begin on an incomplete body, since that is what keeps the old file
    // intact.
    EXPECT_EQ(beforeSave, 0);
    EXPECT_FALSE(downloader->IsDownloaded);
    EXPECT_EQ(Read(folder / "ZorvanMasterData.db"), "old data");

    // The same downloader tries again.
    Await(downloader->Download(nullptr));
    // The cut applied to one GET only, so the second attempt receives the whole body. A repeated
    // error would fail here, as `Await` is given no place to put it.
    EXPECT_EQ(Read(folder / "ZorvanMasterData.db"), std::string(100000, 'n'));
}

TEST_F(DownloaderTest, RequestErrorsAndHeaders) {
    server.Put("/cdn0/a.txt", "hello", "\"a\"");
    std::vector<RequestPtr> ok =
        Await(ExtensionMethods::SendAsObservable(WebRequest::Get(server.Root() + "/cdn0/a.txt")));
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0]->Text(), "hello");
    // The length comes from the reply's header: 5 for "hello". The server's handler sets no
    // Last-Modified, so the date below has to be empty, not an error.
    EXPECT_EQ(ExtensionMethods::GetContentLengthNum(ok[0]), 5);
    EXPECT_EQ(ExtensionMethods::GetLastModified(ok[0]), std::nullopt);

    std::exception_ptr missing;
    Await(ExtensionMethods::SendAsObservable(WebRequest::Get(server.Root() + "/cdn0/none")), &missing);
    EXPECT_EQ(What(missing), "HTTP404 [GET] " + server.Root() + "/cdn0/none");
    // Told not to, an error reply is delivered.
    auto quiet = Await(ExtensionMethods::SendAsObservable(WebRequest::Get(server.Root() + "/cdn0/none"), nullptr,
                                                          std::nullopt, std::nullopt, true, false));
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_EQ(quiet[0]->ResponseCode(), 404);

    // The forced status replaces the answer before the file lookup, so the existing file does not
    // matter here. Unlike the 404 above, 304 must be delivered as a value with default arguments.
    server.FailWith(304);
    auto unchanged = Await(ExtensionMethods::SendAsObservable(WebRequest::Get(server.Root() + "/cdn0/a.txt")));
    EXPECT_EQ(unchanged.size(), 1u) << "304 never fails";
    server.FailWith(0);

    std::exception_ptr refused;
    // Relies on nothing listening on port 1 of this machine, so the connection itself fails and
    // there is no HTTP status to report. The error must still carry the method and the URL.
    Await(ExtensionMethods::SendAsObservable(WebRequest::Get("http://127.0.0.1:1/x")), &refused);
    try {
        std::rethrow_exception(refused);
    } catch (const NetworkException& network) {
        EXPECT_EQ(network.Method, "GET");
        EXPECT_EQ(network.Url, "http://127.0.0.1:1/x");
    } catch (...) {
        ADD_FAILURE() << What(refused);
    }
    std::exception_ptr absent;
    // A null request has to be reported through the stream's error, not thrown from the call.
    Await(ExtensionMethods::SendAsObservable(nullptr), &absent);
    EXPECT_NE(What(absent).find("request"), std::string::npos);
}

/// A downloader whose header and body the test decides.
class Scripted : public Downloader {
public:
    explicit Scripted(std::optional<std::int64_t> size) : size(size) {}
    Observable<RequestPtr> FetchHead(ProgressPtr) override {
        // The size is set before the event is raised, so a listener to the header event already
        // finds it.
        Size = size;
        OnHeadFetched(nullptr);
        return ReturnNull();
    }
    Observable<RequestPtr> Download(ProgressPtr) override {
        OnDownloaded(nullptr);
        return ReturnNull();
    }
    // Raises the download event without anyone having asked for the download, as if the body had
    // arrived by another way.
    void Finish() { OnDownloaded(nullptr); }
    // The answer to give, kept apart from the base's `Size`, which stays unset until `FetchHead`
    // runs.
    std::optional<std::int64_t> size;
};

TEST(BatchDownloader, CountsSizesAndWeights) {
    BatchDownloader batch;
    auto big = std::make_shared<Scripted>(300);
    auto empty = std::make_shared<Scripted>(0);
    auto unknown = std::make_shared<Scripted>(std::nullopt);
    batch.Add(big);
    batch.Add(empty);
    batch.Add(unknown);
    // A null downloader is ignored: the count below stays at 3.
    batch.Add(nullptr);
    EXPECT_EQ(batch.Count(), 3);
    EXPECT_EQ(batch.PendingCount, 3);

    std::vector<float> weights;
    for (const auto& pair : batch.DownloadTask().All()) {
        weights.push_back(pair.GetWeightOrDefault());
    }
    EXPECT_EQ(weights, (std::vector<float>{1, 1, 1})) << "nothing fetched yet";

    bool done = false;
    // The scripted streams end while being subscribed to, so the whole task is finished when
    // `Subscribe` returns and no frames are needed.
    batch.FetchHeadTask().ToObservable(nullptr, {}, 8).Subscribe([] {}, {}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(batch.FetchedCount, 3);
    // Only the 300 adds to the sum; a size of 0 and an unknown size both add nothing, though both
    // headers count as fetched.
    EXPECT_EQ(batch.FetchedSize, 300u);
    EXPECT_EQ(batch.PendingSize, 300u);
    // Downloaders whose header is known drop out of the header task, so running it again would not
    // ask twice.
    EXPECT_TRUE(batch.FetchHeadTask().All().empty());
    weights.clear();
    for (const auto& pair : batch.DownloadTask().All()) {
        weights.push_back(pair.GetWeightOrDefault());
    }
    // The unknown size takes 300 bytes / 3 fetched headers = 100, so empty and unknown entries
    // count in the divisor. The empty file gets 1 instead of 0 and so still moves the progress.
    EXPECT_EQ(weights, (std::vector<float>{300, 1, 100})) << "size, at least 1, or the average fetched size";

    big->Finish();
    EXPECT_EQ(batch.PendingCount, 2);
    // The two left are the empty one and the one of unknown size, which add nothing to the pending
    // bytes.
    EXPECT_EQ(batch.PendingSize, 0u);

    // A downloader that is done before its header was asked for counts as fetched first.
    BatchDownloader second;
    auto early = std::make_shared<Scripted>(5);
    std::vector<std::string> order;
    Disposable head = early->HeadFetched().Subscribe([&](Downloader*) { order.push_back("head"); });
    Disposable body = early->Downloaded().Subscribe([&](Downloader*) { order.push_back("body"); });
    second.Add(early);
    // `Finish` raises only the download event; the header event expected before it has to come
    // from the base class. Without it, the batch would have one downloader finished but none
    // fetched.
    early->Finish();
    EXPECT_EQ(order, (std::vector<std::string>{"head", "body"}));
    EXPECT_EQ(second.FetchedCount, 1);
    EXPECT_EQ(second.PendingCount, 0);
}

TEST_F(DownloaderTest, NeverMoreThanEightRequestsRunInAQueue) {
    BatchDownloader batch;
    for (int i = 0; i < 20; ++i) {
        std::string path = "/cdn0/Bundle/p" + std::to_string(i);
        server.Put(path, std::string(1000, 'x'), std::nullopt);
        // The last word of the hash runs from 1 to 20, which keeps the parcels distinct. Parcel p3
        // gets 4, the value used again at the end to find it in the cache.
        batch.Add(ParcelDownloader::Make(server.Root() + path, Hash128{{0, 0, 0, static_cast<std::uint32_t>(i + 1)}}));
    }
    // The delay holds requests open long enough to overlap. Twenty requests at eight a time need
    // at least three rounds, about 180 ms, far below the limit of `Await`.
    server.SetDelay(60);
    Await(batch.FetchHeadTask().ToObservable(nullptr, {}, 8));
    // The upper bound is the rule itself, the limit of 8 passed to the task. The lower bound of 4
    // leaves room for requests that start late.
    EXPECT_LE(server.MaxInFlight(), 8);
    EXPECT_GE(server.MaxInFlight(), 4) << "they do run side by side";
    EXPECT_EQ(batch.FetchedSize, 20000u);
    // Also clears the recorded maximum, so the checks below measure the downloads alone and not
    // the header requests.
    server.ResetCounts();
    std::vector<float> progress;
    Await(batch.DownloadTask().ToObservable(ProgressCallback::Make([&](float v) { progress.push_back(v); }), {}, 8));
    EXPECT_LE(server.MaxInFlight(), 8);
    EXPECT_GE(server.MaxInFlight(), 4) << "they do run side by side";
    EXPECT_EQ(server.CountUnder("GET", "/cdn0/Bundle/"), 20);
    EXPECT_EQ(batch.PendingCount, 0);
    EXPECT_EQ(progress.back(), 1.0f);
    for (size_t i = 1; i < progress.size(); ++i) {
        // The small tolerance allows for rounding when float weights are added up.
        EXPECT_GE(progress[i], progress[i - 1] - 1e-6f) << "progress only grows, by bytes";
    }
    EXPECT_EQ(cache->Count(), 20u);

    // Held in the cache, the next list needs no request at all.
    server.ResetCounts();
    // Same URL and hash as p3 above. Asking for the header alone must already mark it as
    // downloaded, from the cache.
    auto again = ParcelDownloader::Make(server.Root() + "/cdn0/Bundle/p3", Hash128{{0, 0, 0, 4}});
    Await(again->FetchHead(nullptr));
    EXPECT_TRUE(again->IsDownloaded);
    EXPECT_EQ(server.CountUnder("HEAD", "/"), 0);
}

} // namespace
} // namespace zorvan
