/*
 * Checks the device layer on the running system: memory size, the id kept in a file, and the
 * opening of web addresses. Ids live in a temporary folder, and a script placed first on PATH
 * takes the place of the real opener. PATH belongs to the whole process, so the test that changes
 * it puts it back at its end.
 */
#include "platform/Device.h"

#include "core/AtomicFile.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zorvan {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::error_code error;
    return ReadFile(path, error).value_or("");
}

TEST(Device, MemoryAndIds) {
    EXPECT_GT(Device::MemorySizeMb(), 64);

    testing::TempFolder folder;
    std::string id = Device::UniqueId(folder / "one");
    EXPECT_EQ(id.size(), 32u);
    // The id must come back from the folder's file, while a second folder counts as another
    // device.
    EXPECT_EQ(Device::UniqueId(folder / "one"), id);
    EXPECT_NE(Device::UniqueId(folder / "two"), id);
    struct stat info {};
    ASSERT_EQ(stat((folder / "one" / "device-id").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::error_code error;
    // Content that is no id is replaced, and the replacement must be stored too, or the two calls
    // below would differ.
    ASSERT_TRUE(WriteFileAtomic(folder / "one" / "device-id", "not an id", error));
    std::string fresh = Device::UniqueId(folder / "one");
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(Device::UniqueId(folder / "one"), fresh);
}

TEST(Device, OpenUrlPassesTheAddressAsOneArgumentAndRefusesOthers) {
    testing::TempFolder folder;
    // A stand-in for xdg-open that writes down how many arguments it got and the first.
    std::error_code error;
    auto script = folder / "xdg-open";
    // The script writes to a .tmp name and then renames it, so the waiting loop never reads a
    // half-written result.
    ASSERT_TRUE(WriteFileAtomic(script,
                                "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + (folder / "seen").string() +
                                    ".tmp\"\nmv \"" + (folder / "seen").string() + ".tmp\" \"" +
                                    (folder / "seen").string() + "\"\n",
                                error, 0755));
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.path.string() + ":" + oldPath).c_str(), 1);

    // Were it given to a shell, this address would make a file.
    const std::string url = "https://example.invalid/news?a=1&b=$(touch${IFS}" + (folder / "pwned").string() + ");c|d";
    EXPECT_TRUE(Device::OpenUrl(url));
    // The script runs as its own process and may finish after OpenUrl returns; the limit ends the
    // wait if it never ran.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(folder / "seen") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Read(folder / "seen"), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://a b", "ftp://x", "https://x\n--y"}) {
        EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
    }
    // The checks since the change of PATH use EXPECT, so a failed one still reaches this line.
    setenv("PATH", oldPath.c_str(), 1);
}

} // namespace
} // namespace zorvan
