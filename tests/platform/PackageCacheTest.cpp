/*
 * Checks the package cache on disk, which finds an entry by its key name together with a 128-bit
 * version. Several tests store through one cache object and then build another over the same
 * folder, as a new run of the program would, so that the second knows only what the files tell it.
 * Damage is done to the files directly, to see that a bad entry is dropped and can be stored
 * again.
 */
#include "platform/PackageCache.h"

#include "core/TempFolder.h"
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace zorvan {
namespace {

// Only the last word is set, so different numbers give different versions.
Hash128 Version(uint32_t n) {
    Hash128 hash;
    hash.words[3] = n;
    return hash;
}

std::string PackageBytes(const std::string& text) {
    PackageWriter writer;
    writer.Add("note.txt", text);
    return writer.Finish();
}

TEST(PackageCache, KeyIsTheNameWithoutHostOrQuery) {
    struct Case {
        const char* address;
        const char* root;
        const char* key;
    };
    // In the third case address and root name different hosts, yet the root's path /x/ is still
    // cut off, so an entry keeps its key whichever host served it. Query, fragment and letter case
    // have no part in the key.
    const Case cases[] = {
        {"http://127.0.0.1:5/cdn0/Bundle/P/1/Android/Parcels?t=28333", "", "cdn0/bundle/p/1/android/parcels"},
        {"http://127.0.0.1:5/cdn0/Bundle/P/1/Android/Parcels?t=28334", "http://127.0.0.1:5/cdn0/Bundle/P/1/Android/",
         "parcels"},
        {"https://cdn-b.example/x/Ship/1/Chara00_ab", "https://cdn-a.example/x/", "ship/1/chara00_ab"},
        {"ship/1/Chara00_ab#frag", "", "ship/1/chara00_ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackageCache::KeyName(c.address, c.root), c.key) << c.address;
    }
}

TEST(PackageCache, HoldsVersionsByNameAndHashAcrossRuns) {
    testing::TempFolder folder;
    std::string bytes = PackageBytes("version one");
    std::string error;
    {
        // The block ends this cache before the next one opens the folder.
        PackageCache cache({folder.path});
        ASSERT_TRUE(cache.IsReady());
        EXPECT_FALSE(cache.Has("parcels", Version(1)));
        ASSERT_TRUE(
            cache.Store(PackageCache::KeyName("http://a:1/r/Parcels?t=1", "http://a:1/r/"), Version(1), bytes, error))
            << error;
    }
    PackageCache cache({folder.path});
    // Asked for through another node and another minute's query.
    EXPECT_TRUE(cache.Has(PackageCache::KeyName("http://b:2/r/Parcels?t=2", "http://b:2/r/"), Version(1)));
    EXPECT_TRUE(cache.Has("PARCELS", Version(1)));
    // The version is part of the identity: the same name with another hash is a miss.
    EXPECT_FALSE(cache.Has("parcels", Version(2)));
    std::optional<Package> package = cache.Open("parcels", Version(1), error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->Read("note.txt", error), "version one");
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(PackageCache, ADamagedEntryIsDroppedSoItIsFetchedAgain) {
    testing::TempFolder folder;
    std::string bytes = PackageBytes("whole");
    std::string error;
    {
        PackageCache cache({folder.path});
        ASSERT_TRUE(cache.Store("ship/1", Version(3), bytes, error)) << error;
        ASSERT_TRUE(cache.Store("ship/2", Version(3), bytes, error)) << error;
    }
    std::vector<std::filesystem::path> files;
    // The listing comes in no fixed order, so the test cannot tell which entry gets which damage;
    // both have to be dropped.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        files.push_back(entry.path());
    }
    // Each entry is one file, and nothing else, such as an index, lies beside them.
    ASSERT_EQ(files.size(), 2u);
    {
        // One entry changes a byte of its package, the other loses its end.
        std::fstream changed(files[0], std::ios::in | std::ios::out | std::ios::binary);
        changed.seekp(10);
        changed.put('\x7f');
        std::filesystem::resize_file(files[1], std::filesystem::file_size(files[1]) - 3);
    }
    PackageCache cache({folder.path});
    EXPECT_FALSE(cache.Has("ship/1", Version(3)));
    EXPECT_FALSE(cache.Has("ship/2", Version(3)));
    EXPECT_FALSE(cache.Load("ship/1", Version(3), error));
    EXPECT_EQ(cache.Count(), 0u);
    // A damaged entry's file is removed as well, not just forgotten.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));

    ASSERT_TRUE(cache.Store("ship/1", Version(3), bytes, error)) << error;
    EXPECT_TRUE(cache.Has("ship/1", Version(3)));
}

TEST(PackageCache, DamageAfterTheFirstCheckIsFoundAtLoad) {
    testing::TempFolder folder;
    PackageCache cache({folder.path});
    std::string error;
    ASSERT_TRUE(cache.Store("a", Version(1), PackageBytes("a"), error));
    // The entry passes while it is whole, so Load below cannot rely on this result and has to
    // check the bytes again.
    ASSERT_TRUE(cache.Has("a", Version(1)));
    auto file = std::filesystem::directory_iterator(folder.path)->path();
    {
        std::fstream changed(file, std::ios::in | std::ios::out | std::ios::binary);
        changed.seekp(4);
        changed.put('\x01');
    }
    EXPECT_FALSE(cache.Load("a", Version(1), error));
    EXPECT_NE(error.find("damaged"), std::string::npos);
    // The failed Load dropped the entry, so the earlier good answer must not be remembered.
    EXPECT_FALSE(cache.Has("a", Version(1)));
}

TEST(PackageCache, CompressesAndChecksContentWhenAsked) {
    testing::TempFolder folder;
    PackageCache cache({folder.path, 0, true});
    PackageWriter writer;
    // Added without compression, so the package stays above 100000 bytes and the small size on
    // disk can only come from the cache.
    writer.Add("plain.txt", std::string(100000, 'z'), false);
    std::string bytes = writer.Finish();
    std::string error;
    ASSERT_TRUE(cache.Store("big", Crypto::ContentHash(bytes), bytes, error, true)) << error;
    EXPECT_LT(cache.BytesOnDisk(), bytes.size() / 10);
    std::shared_ptr<const std::string> back = cache.Load("big", Crypto::ContentHash(bytes), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, bytes);

    // With the last argument set, the version must be the hash of the bytes. The other tests leave
    // it out and may use made-up versions.
    EXPECT_FALSE(cache.Store("big", Version(9), bytes, error, true));
    EXPECT_NE(error.find("do not match"), std::string::npos);
    EXPECT_FALSE(cache.Has("big", Version(9)));

    std::filesystem::path download = folder.path / "download.bin";
    // The unnamed stream closes at the end of this statement, so StoreFile finds the file
    // complete.
    std::ofstream(download, std::ios::binary) << bytes;
    ASSERT_TRUE(cache.StoreFile("file", Version(1), download, error)) << error;
    EXPECT_EQ(*cache.Load("file", Version(1), error), bytes);
}

TEST(PackageCache, BoundDropsTheLeastRecentlyUsed) {
    testing::TempFolder folder;
    std::string bytes(4000, 'x');
    std::string error;
    uint64_t one;
    {
        // Measures what one entry takes on disk, including anything stored beside the 4000 bytes.
        // The keys are all one letter long, so a bound of three times this holds exactly three
        // entries.
        PackageCache probe({folder / "probe"});
        probe.Store("a", Version(1), bytes, error);
        one = probe.BytesOnDisk();
    }
    PackageCache cache({folder / "cache", one * 3});
    ASSERT_TRUE(cache.Store("a", Version(1), bytes, error));
    ASSERT_TRUE(cache.Store("b", Version(1), bytes, error));
    ASSERT_TRUE(cache.Store("c", Version(1), bytes, error));
    // Sets the load clearly later than the three stores.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Loading counts as use: the order from oldest to newest becomes b, c, a, so storing d pushes
    // out b.
    ASSERT_TRUE(cache.Load("a", Version(1), error));
    ASSERT_TRUE(cache.Store("d", Version(1), bytes, error));
    EXPECT_TRUE(cache.Has("a", Version(1)));
    EXPECT_FALSE(cache.Has("b", Version(1)));
    EXPECT_TRUE(cache.Has("c", Version(1)));
    EXPECT_TRUE(cache.Has("d", Version(1)));
    EXPECT_LE(cache.BytesOnDisk(), one * 3);

    // The order survives a restart, through the files' times.
    PackageCache again({folder / "cache", one * 3});
    // The order is now c, a, d, so e pushes out c. The Has calls above must not count as use, or a
    // would be the oldest.
    ASSERT_TRUE(again.Store("e", Version(1), bytes, error));
    EXPECT_FALSE(again.Has("c", Version(1)));
    EXPECT_TRUE(again.Has("a", Version(1)));
}

TEST(PackageCache, NotReadyWithoutAUsableFolder) {
    testing::TempFolder folder;
    // A plain file stands where the folder should be, so the cache cannot use it and must refuse
    // to store.
    std::ofstream(folder / "file") << "x";
    PackageCache cache({folder / "file"});
    EXPECT_FALSE(cache.IsReady());
    std::string error;
    EXPECT_FALSE(cache.Store("a", Version(1), "x", error));
}

} // namespace
} // namespace zorvan
