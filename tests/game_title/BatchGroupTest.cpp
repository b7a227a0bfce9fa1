// The start-up downloads: totals over the groups, and the order and compression of the download stage.

#include "core/TempFolder.h"
#include "framework/loader/LoaderServices.h"
#include "game/title/TitleBatchGroup.h"
#include "platform/PackageCache.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvan {
namespace {

/// A file of a known size that records when it downloads and whether the cache compresses at that moment.
class FakeFile : public J::Downloader {
public:
    // The log is kept by reference, so the vector has to outlive the file. The tests pass the
    // fixture's log, which lives until their local groups are gone.
    FakeFile(std::string name, int64_t size, std::vector<std::string>& log, bool fails = false)
        : name(std::move(name)), size(size), log(log), fails(fails) {}

    // The size passed to the constructor is published in Size only here, which is why a group's
    // total stays 0 until its heads have been fetched.
    Observable<RequestPtr> FetchHead(J::ProgressPtr) override {
        Size = size;
        OnHeadFetched(nullptr);
        return ReturnNull();
    }
    Observable<RequestPtr> Download(J::ProgressPtr progress) override {
        // The flag is read when the download is called, not when the file is built, so each log
        // entry shows the setting in force at that step.
        bool compress = J::LoaderServices::Cache()->Compressing();
        log.push_back(name + (compress ? " compressed" : " plain"));
        // Failing comes after the log entry and before OnDownloaded: the file shows up as
        // attempted but still counts as pending.
        if (fails) {
            return Rx::Throw<RequestPtr>(std::make_exception_ptr(std::runtime_error("cut")));
        }
        // Two of the tests download with a null progress, so it is checked before use.
        if (progress) {
            progress->Report(1);
        }
        OnDownloaded(nullptr);
        return ReturnNull();
    }

private:
    std::string name;
    int64_t size;
    std::vector<std::string>& log;
    bool fails;
};

class BatchGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageCache::Options options;
        options.folder = folder / "Parcels";
        // Compression starts switched on, so a "plain" entry in the log means that the download
        // stage turned it off.
        options.compress = true;
        cache = std::make_shared<PackageCache>(options);
        J::LoaderServices::SetPackageCache(cache);
    }
    // The cache is registered globally, so it is taken out again and cannot reach the next test.
    void TearDown() override { J::LoaderServices::SetPackageCache(nullptr); }

    // Builds a batch whose files all write to the fixture's log. `failing` names the file whose
    // download throws; null lets them all succeed.
    TitleScreen::BatchGroup::Batch Batch(std::initializer_list<std::pair<const char*, int64_t>> files,
                                         const char* failing = nullptr) {
        auto batch = std::make_shared<J::BatchDownloader>();
        for (const auto& [name, size] : files) {
            batch->Add(std::make_shared<FakeFile>(name, size, log, failing && std::string(failing) == name));
        }
        return batch;
    }

    testing::TempFolder folder;
    std::shared_ptr<PackageCache> cache;
    std::vector<std::string> log;
};

TEST_F(BatchGroupTest, TotalsAreLearnedFromTheHeadsAndTheBarMovesByBytes) {
    TitleScreen::BatchGroup group;
    group.Resource = Batch({{"ui", 3 << 20}, {"icons", 1 << 20}});
    group.Audio = Batch({{"voice", 4 << 20}});
    EXPECT_EQ(group.All().size(), 2u) << "absent groups are left out";
    EXPECT_EQ(group.TotalCount(), 3);
    EXPECT_EQ(group.TotalSize(), 0u) << "no size is known before the heads";

    bool fetched = false;
    // The fakes finish during Subscribe, so the flag can be asserted on the next line without
    // running a loop.
    group.FetchHead(nullptr).Subscribe([&](const Signal&) { fetched = true; });
    ASSERT_TRUE(fetched);
    EXPECT_EQ(group.TotalSize(), uint64_t{8} << 20);

    std::vector<float> bar;
    auto progress = J::ProgressCallback::Make([&](float value) { bar.push_back(value); });
    bool done = false;
    group.Download(progress).Subscribe([&](const Signal&) { done = true; });
    ASSERT_TRUE(done);
    // The count covers only what is still to be downloaded: 3 before, 0 now.
    EXPECT_EQ(group.TotalCount(), 0);
    ASSERT_FALSE(bar.empty());
    EXPECT_NEAR(bar.back(), 1.0f, 1e-5);
    // Resource holds 3 + 1 of the 8 MiB, so the bar must pass 0.5 when it ends. Weighted by files
    // it would stand at 2/3 there.
    EXPECT_TRUE(std::find_if(bar.begin(), bar.end(), [](float v) { return std::abs(v - 0.5f) < 1e-4; }) != bar.end())
        << "the resource batch is half of the bytes";
}

TEST_F(BatchGroupTest, VideosComeFirstAndAloneUncompressed) {
    TitleScreen::BatchGroup group;
    group.Resource = Batch({{"ui", 10}});
    group.Ship = Batch({{"ship", 10}});
    group.Video = Batch({{"clip", 10}});
    group.Audio = Batch({{"voice", 10}});
    group.FetchHead(nullptr).Subscribe();
    group.Download(nullptr).Subscribe();
    // Video is assigned third yet downloads first, so the order comes from the download stage. The
    // other three keep the order resource, ship, audio.
    EXPECT_EQ(log, (std::vector<std::string>{"clip plain", "ui compressed", "ship compressed", "voice compressed"}));
    EXPECT_TRUE(cache->Compressing());
}

TEST_F(BatchGroupTest, ACutVideoDownloadFailsAndTheCacheCompressesAgain) {
    TitleScreen::BatchGroup group;
    group.Video = Batch({{"clip", 10}}, "clip");
    group.Resource = Batch({{"ui", 10}});
    group.FetchHead(nullptr).Subscribe();
    bool failed = false;
    group.Download(nullptr).Subscribe(nullptr, [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(log, (std::vector<std::string>{"clip plain"})) << "nothing after the failure";
    EXPECT_TRUE(cache->Compressing());
    // The two are the clip that failed and the ui file that was never started.
    EXPECT_EQ(group.TotalCount(), 2) << "what is still pending is downloaded next time";
}

} // namespace
} // namespace zorvan
