/*
 * Feeds accepted and refused names to the path checks, and compares escaped text with exact
 * results.
 */
#include "core/SafePath.h"

#include "core/UrlEscape.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(SafePath, RefusesNamesThatLeaveTheirFolder) {
    for (const char* good : {"BGM01", "BGM01.acb", "Sound/BGM01.awb", "a..b", ".hidden", "日本語.acb"}) {
        EXPECT_TRUE(SafePath::IsSafeRelative(good)) << good;
    }
    for (const char* bad :
         {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a//b", "a/", "a\\..\\b", "a\nb", "tab\there"}) {
        EXPECT_FALSE(SafePath::IsSafeRelative(bad)) << bad;
    }
    // The explicit length keeps the null byte in the view; built from the bare literal, it would
    // end after "a".
    EXPECT_FALSE(SafePath::IsSafeRelative(std::string_view("a\0b", 3)));
    EXPECT_EQ(SafePath::Join("/data/Sound", "BGM01.acb"), std::filesystem::path("/data/Sound/BGM01.acb"));
    // The result converts to false when the name is refused, so callers must test it before use.
    EXPECT_FALSE(SafePath::Join("/data/Sound", "../ZorvanMasterData.db"));
}

TEST(UrlEscape, EncodesEverythingThatCouldChangeTheAddress) {
    EXPECT_EQ(UrlEscape::Component("12 3/../?a=b#c&d"), "12%203%2F..%2F%3Fa%3Db%23c%26d");
    EXPECT_EQ(UrlEscape::Component("Az09-._~"), "Az09-._~");
    // One character becomes three escapes, one for each UTF-8 byte.
    EXPECT_EQ(UrlEscape::Component("艦"), "%E8%89%A6");
    EXPECT_EQ(UrlEscape::Path("sound/BGM 01.acb"), "sound/BGM%2001.acb");
}

} // namespace
} // namespace zorvan
