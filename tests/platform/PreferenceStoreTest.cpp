/*
 * Checks the preference store in its plain and its protected form, and the folders that hold its
 * files. Tests save through one store and open another on the same path, so values must survive on
 * disk. A file that cannot be read is moved to a numbered .damaged name, and the store starts
 * empty, so a later save never destroys the old data. The folder tests cover separate profiles and
 * the XDG environment variables.
 */
#include "platform/PreferenceStore.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "core/TempFolder.h"
#include "platform/PlatformFolders.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::error_code error;
    return ReadFile(path, error).value_or("");
}

void Write(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(WriteFileAtomic(path, content, error));
}

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture() {
        // The text is copied into a string of its own, since the view need not outlive the call.
        // The sink holds this, so the object must stay where it is.
        Log::SetSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    }
    // Clears the sink, which would otherwise point to a dead object. An earlier sink is not put
    // back, so two captures must not overlap.
    ~LogCapture() { Log::SetSink({}); }
    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& line : lines) {
            // The comparison adds 1 for a match and 0 otherwise.
            n += line.first == level;
        }
        return n;
    }
    bool Mentions(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.second.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST(PreferenceStore, KeepsTypedValuesAcrossRuns) {
    testing::TempFolder folder;
    // The config folder does not exist yet, so the store has to make it.
    auto path = folder / "config" / "preferences.json";
    {
        PreferenceStore store = PreferenceStore::OpenPlain(path);
        EXPECT_EQ(store.GetInt("SHIP_SORT", 1), 1);
        store.SetInt("SHIP_SORT", 3);
        store.SetInt("EQUIPMENT_SORT", -1);
        // Digits stored as text stay text and do not turn into a number on the next run.
        store.SetString("SHOW_GIRL_LAST_UPDATE_TIME", "1709294400");
        store.SetString("CDN_NODE_NAME", "日本");
        store.SetBool("READ_AGREEMENT_KEY", true);
        store.SetInt("GONE", 5);
        store.DeleteKey("GONE");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store = PreferenceStore::OpenPlain(path);
    EXPECT_EQ(store.GetInt("SHIP_SORT"), 3);
    EXPECT_EQ(store.GetInt("EQUIPMENT_SORT"), -1);
    EXPECT_EQ(store.GetString("SHOW_GIRL_LAST_UPDATE_TIME", "0"), "1709294400");
    EXPECT_EQ(store.GetString("CDN_NODE_NAME"), "日本");
    EXPECT_TRUE(store.GetBool("READ_AGREEMENT_KEY"));
    EXPECT_FALSE(store.HasKey("GONE"));
    // Another type than the stored one reads as the default.
    EXPECT_EQ(store.GetInt("SHOW_GIRL_LAST_UPDATE_TIME", 7), 7);
    EXPECT_EQ(store.GetString("SHIP_SORT", "x"), "x");
    // The stored 3 does not pass for true.
    EXPECT_FALSE(store.GetBool("SHIP_SORT"));
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // A third store reads the file again, which shows that the deletion reached the disk.
    EXPECT_FALSE(PreferenceStore::OpenPlain(path).HasKey("SHIP_SORT"));
}

TEST(PreferenceStore, ADamagedFileIsSetAsideAndNeverOverwritten) {
    testing::TempFolder folder;
    auto path = folder / "preferences.json";
    // The first is cut off, the second holds a number that is not whole, and the third is a list
    // where an object belongs.
    const std::string damaged[] = {"{\"version\":1,\"values\":{\"SHIP_SORT\":3", // cut short
                                   "{\"version\":1,\"values\":{\"SHIP_SORT\":1.5}}", "[1,2]"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        Write(path, damaged[i]);
        LogCapture log;
        PreferenceStore store = PreferenceStore::OpenPlain(path);
        EXPECT_EQ(store.GetInt("SHIP_SORT", 1), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // The file is moved away on opening, before anything is saved, so the Save below writes a
        // new one.
        EXPECT_FALSE(std::filesystem::exists(path));
        store.SetInt("SHIP_SORT", 2);
        ASSERT_TRUE(store.Save());
    }
    // Each damaged file is kept whole under its own name.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // Numbers start at 1 and go up with each file set aside, so the first text is in
        // .damaged-1 and the third in .damaged-3.
        EXPECT_EQ(Read(path.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
    EXPECT_EQ(PreferenceStore::OpenPlain(path).GetInt("SHIP_SORT"), 2);
}

TEST(PreferenceStore, ProtectedValuesAreUnreadableOnDiskAndInTheLog) {
    testing::TempFolder folder;
    auto path = folder / "account.sealed";
    auto keyFile = folder / "install.key";
    const std::string token = "tok-5f2b9c1e-secret";
    // Starts before the first store opens, so both openings and the save are covered.
    LogCapture log;
    {
        PreferenceStore store = PreferenceStore::OpenProtected(path, keyFile);
        store.SetString("ACCOUNT_DATA_TOKEN", token);
        store.SetString("ACCOUNT_DATA_ID", "1234567");
        store.SetInt("RES_VERSION", 42);
        ASSERT_TRUE(store.Save());
    }
    std::string disk = Read(path);
    EXPECT_FALSE(disk.empty());
    EXPECT_EQ(disk.find(token), std::string::npos);
    // The names of the values are hidden on disk too, not just their contents.
    EXPECT_EQ(disk.find("ACCOUNT_DATA_TOKEN"), std::string::npos);
    EXPECT_EQ(disk.find("1234567"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The key file holds 32 bytes and only its owner may read or write it.
    EXPECT_EQ(info.st_size, 32);

    PreferenceStore again = PreferenceStore::OpenProtected(path, keyFile);
    EXPECT_EQ(again.GetString("ACCOUNT_DATA_TOKEN"), token);
    EXPECT_EQ(again.GetInt("RES_VERSION"), 42);
    EXPECT_FALSE(log.Mentions(token));
    // Making a new key and opening a whole store are normal events and give no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    // Two installs never share a key: the same values seal differently.
    testing::TempFolder other;
    PreferenceStore copy = PreferenceStore::OpenProtected(other / "account.sealed", other / "install.key");
    copy.SetString("ACCOUNT_DATA_TOKEN", token);
    copy.SetString("ACCOUNT_DATA_ID", "1234567");
    copy.SetInt("RES_VERSION", 42);
    ASSERT_TRUE(copy.Save());
    EXPECT_NE(Read(other / "install.key"), Read(keyFile));
}

TEST(PreferenceStore, ProtectedFileThatCannotBeOpenedIsSetAside) {
    testing::TempFolder folder;
    auto path = folder / "account.sealed";
    auto keyFile = folder / "install.key";
    {
        PreferenceStore store = PreferenceStore::OpenProtected(path, keyFile);
        // No file at all is not the same as an unreadable one, so callers can tell a first start
        // from lost data.
        EXPECT_FALSE(store.Unreadable()) << "a first start has nothing to read";
        store.SetString("ACCOUNT_DATA_TOKEN", "t");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(PreferenceStore::OpenProtected(path, keyFile).Unreadable());
    const std::string sealed = Read(path);

    // One changed byte.
    std::string tampered = sealed;
    // Flips one bit in the middle. The store must then refuse the whole file and not return a part
    // of it.
    tampered[tampered.size() / 2] ^= 0x01;
    Write(path, tampered);
    {
        LogCapture log;
        PreferenceStore store = PreferenceStore::OpenProtected(path, keyFile);
        EXPECT_EQ(store.GetString("ACCOUNT_DATA_TOKEN", "none"), "none");
        EXPECT_TRUE(store.Unreadable());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    EXPECT_EQ(Read(path.string() + ".damaged-1"), tampered);

    // A lost key: a new one is made and the old store can no longer be read.
    Write(path, sealed);
    std::filesystem::remove(keyFile);
    {
        PreferenceStore store = PreferenceStore::OpenProtected(path, keyFile);
        EXPECT_FALSE(store.HasKey("ACCOUNT_DATA_TOKEN"));
        EXPECT_TRUE(store.Unreadable());
    }
    // The sealed file is kept whole under the next number, although the new key cannot open it.
    EXPECT_EQ(Read(path.string() + ".damaged-2"), sealed);

    // A damaged key file is set aside too.
    Write(keyFile, "short");
    PreferenceStore store = PreferenceStore::OpenProtected(path, keyFile);
    EXPECT_EQ(Read(keyFile.string() + ".damaged-1"), "short");
    // A fresh key of full length takes the place of the damaged one, and the store works with it
    // at once.
    EXPECT_EQ(Read(keyFile).size(), 32u);
    store.SetString("ACCOUNT_DATA_TOKEN", "u");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore::OpenProtected(path, keyFile).GetString("ACCOUNT_DATA_TOKEN"), "u");
}

TEST(PlatformFolders, ProfilesAreSeparateDevices) {
    testing::TempFolder folder;
    PlatformFolders one = PlatformFolders::Resolve(folder / "one");
    PlatformFolders two = PlatformFolders::Resolve(folder / "two");
    EXPECT_EQ(one.data, folder / "one" / "data");
    EXPECT_EQ(one.config, folder / "one" / "config");
    std::error_code error;
    ASSERT_TRUE(one.Create(error)) << error.message();
    ASSERT_TRUE(two.Create(error)) << error.message();
    struct stat info {};
    ASSERT_EQ(stat(one.cache.c_str(), &info), 0);
    // The folder is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    {
        Preferences first = Preferences::Open(one);
        first.plain.SetInt("SHIP_SORT", 4);
        first.secure.SetString("ACCOUNT_DATA_ID", "a");
        // The plain and the secure store are separate files, and each needs its own Save.
        ASSERT_TRUE(first.plain.Save() && first.secure.Save());
    }
    Preferences second = Preferences::Open(two);
    EXPECT_EQ(second.plain.GetInt("SHIP_SORT", 1), 1);
    EXPECT_FALSE(second.secure.HasKey("ACCOUNT_DATA_ID"));
    // Opening the first profile again shows that the second one did not disturb it.
    EXPECT_EQ(Preferences::Open(one).secure.GetString("ACCOUNT_DATA_ID"), "a");
}

TEST(PlatformFolders, FollowTheXdgVariables) {
    // The environment belongs to the whole process, so the old values are kept here and restored
    // at the end.
    const char* names[] = {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // An unset variable is saved as nullopt, apart from an empty one, so that it can be unset
        // again.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("HOME", "/home/captain", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    // The XDG rules allow only absolute paths, so this one is ignored and the state folder falls
    // back to the one under HOME.
    setenv("XDG_STATE_HOME", "relative/ignored", 1);
    unsetenv("XDG_CACHE_HOME");
    // An empty value counts as unset, like the cache variable above, and gives the default under
    // HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    PlatformFolders folders = PlatformFolders::Resolve();
    EXPECT_EQ(folders.data, std::filesystem::path("/srv/data/zorvan"));
    EXPECT_EQ(folders.state, std::filesystem::path("/home/captain/.local/state/zorvan"));
    EXPECT_EQ(folders.cache, std::filesystem::path("/home/captain/.cache/zorvan"));
    EXPECT_EQ(folders.config, std::filesystem::path("/home/captain/.config/zorvan"));
    // The checks above use EXPECT, so this loop runs even if one of them fails.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

} // namespace
} // namespace zorvan
