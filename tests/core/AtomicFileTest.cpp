/*
 * Tests that replacing a file leaves either its old content or its new content in place, even when
 * the write is cut off. The crash test uses FileFaults to stop WriteFileAtomic at one step after
 * another and reads the file after each stop. The other tests cover the file's mode, a writer that
 * is dropped or finished under another name, and the error codes of failed reads and writes. Each
 * works in its own temporary folder.
 */
#include "core/AtomicFile.h"

#include "core/FileFaults.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace zorvan {
namespace {

// Turns a failed read into text, so a comparison fails with the reason in view. ReadFile runs
// before the argument of value_or is built, so the message is that of this read.
std::string Read(const std::filesystem::path& path) {
    std::error_code error;
    return ReadFile(path, error).value_or("<unreadable: " + error.message() + ">");
}

TEST(AtomicFile, WritesReplacesAndKeepsTheMode) {
    testing::TempFolder folder;
    std::error_code error;
    auto path = folder / "prefs.json";
    ASSERT_TRUE(WriteFileAtomic(path, "first", error)) << error.message();
    ASSERT_TRUE(WriteFileAtomic(path, std::string(200000, 'x'), error, 0600)) << error.message();
    EXPECT_EQ(Read(path), std::string(200000, 'x'));
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
    // Empty content is a valid write and leaves an empty file.
    ASSERT_TRUE(WriteFileAtomic(path, "", error));
    EXPECT_EQ(Read(path), "");
}

TEST(AtomicFile, ACrashAtAnyStepLeavesTheOldOrTheNewContent) {
    testing::TempFolder folder;
    auto path = folder / "state.json";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(path, "old content", error));
    bool sawTempLeftBehind = false;
    int step = 1;
    // Each round crashes one step later than the last, until a write gets through without reaching
    // the fault.
    for (;; ++step) {
        FileFaults::CrashAt(step);
        bool written = WriteFileAtomic(path, "new content, longer than the old", error);
        // Ask before Clear, which must come before the read and the restoring write so that
        // neither runs with the fault still set.
        bool crashed = FileFaults::Crashed();
        FileFaults::Clear();
        std::string now = Read(path);
        if (!crashed) {
            ASSERT_TRUE(written) << error.message();
            EXPECT_EQ(now, "new content, longer than the old");
            break;
        }
        EXPECT_FALSE(written) << "step " << step;
        EXPECT_TRUE(now == "old content" || now == "new content, longer than the old")
            << "step " << step << ": " << now;
        if (std::filesystem::exists(folder / "state.json.tmp")) {
            sawTempLeftBehind = true;
            // A temporary file that is still there means the rename has not happened, so the
            // target must hold the old content.
            EXPECT_EQ(now, "old content") << "step " << step;
        }
        // The restarted program writes again over whatever the crash left.
        ASSERT_TRUE(WriteFileAtomic(path, "old content", error)) << "step " << step;
    }
    EXPECT_GE(step, 6); // open, write, sync, close, rename, folder sync
    // Without this the check on the leftover file could pass by never having run.
    EXPECT_TRUE(sawTempLeftBehind);
    EXPECT_FALSE(std::filesystem::exists(folder / "state.json.tmp"));
}

TEST(AtomicFile, WriterCanStopOrSwapLater) {
    testing::TempFolder folder;
    auto path = folder / "master.db";
    std::error_code error;
    ASSERT_TRUE(WriteFileAtomic(path, "v1", error));
    {
        // The inner scope is what drops the writer: its destructor has to remove the temporary
        // file and leave the target alone.
        auto writer = AtomicFileWriter::Open(path, error);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->Write("half of v2", error));
        // Dropped without commit: the download was cut.
    }
    EXPECT_EQ(Read(path), "v1");
    EXPECT_FALSE(std::filesystem::exists(folder / "master.db.tmp"));

    // With a path of its own the writer can finish without touching the target: v2 waits in
    // incoming while readers still see v1, until ReplaceFile moves it over.
    auto writer = AtomicFileWriter::Open(path, error, folder / "incoming");
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->Write("v2", error));
    ASSERT_TRUE(writer->Finish(error));
    EXPECT_EQ(Read(path), "v1");
    EXPECT_EQ(Read(folder / "incoming"), "v2");
    ASSERT_TRUE(ReplaceFile(folder / "incoming", path, error));
    EXPECT_EQ(Read(path), "v2");
    EXPECT_FALSE(std::filesystem::exists(folder / "incoming"));
}

TEST(AtomicFile, ReadErrorsAreReported) {
    testing::TempFolder folder;
    std::error_code error;
    EXPECT_FALSE(ReadFile(folder / "missing", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(ReadFile(folder.path, error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    // Missing parent folders are an error; the write does not create them.
    EXPECT_FALSE(WriteFileAtomic(folder / "no" / "such" / "folder", "x", error));
    EXPECT_TRUE(error);
}

} // namespace
} // namespace zorvan
