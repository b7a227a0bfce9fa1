/*
 * Checks counting, cutting, decoding and encoding of UTF-8 by character, including damaged input.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan {
namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
    const std::string name = "戦艦ヤマトシロガネ"; // 9 characters, 27 bytes
    EXPECT_EQ(name.size(), 27u);
    EXPECT_EQ(Utf8::Length(name), 9u);
    EXPECT_EQ(Utf8::Prefix(name, 7), "戦艦ヤマトシロ");
    EXPECT_EQ(Utf8::Prefix(name, 9), name);
    EXPECT_EQ(Utf8::Prefix(name, 20), name);
    EXPECT_EQ(Utf8::Prefix(name, 0), "");
    EXPECT_EQ(Utf8::Substring(name, 2, 3), "ヤマト");
    EXPECT_EQ(Utf8::Substring(name, 8, 5), "ネ");
    // A start past the end gives an empty string, where `std::string::substr` would throw.
    EXPECT_EQ(Utf8::Substring(name, 30, 1), "");
    // The emoji takes four bytes but counts as one character.
    EXPECT_EQ(Utf8::Length("a😀b"), 3u);
    EXPECT_EQ(Utf8::Prefix("a😀b", 2), "a😀");
}

TEST(Utf8, DamagedBytesCountOneEachAndNeverSplitACharacter) {
    const std::string cut = std::string("艦").substr(0, 2); // a character missing its last byte
    EXPECT_FALSE(Utf8::IsValid(cut));
    EXPECT_EQ(Utf8::Length(cut), 2u);
    EXPECT_EQ(Utf8::Length("\xC0\xAF"), 2u);     // an overlong form
    EXPECT_EQ(Utf8::Length("\xED\xA0\x80"), 3u); // a surrogate
    // The two stray bytes use up the count of 2, and the whole character after them is left out,
    // not cut.
    EXPECT_EQ(Utf8::Prefix(cut + "艦", 2), cut);
    std::size_t offset = 0;
    // The literal is split because a hex escape takes in all hex digits that follow, and "a" is
    // one. The bad byte yields the replacement character and moves `offset` by one, so the next
    // call reads the "a".
    EXPECT_EQ(Utf8::Next("\xFF"
                         "a",
                         offset),
              U'\uFFFD');
    EXPECT_EQ(Utf8::Next("\xFF"
                         "a",
                         offset),
              U'a');
    EXPECT_TRUE(Utf8::IsValid("日本語 text"));
}

TEST(Utf8, AppendWritesScalarsAndReplacesTheRest) {
    std::string out;
    // The last two are a surrogate and the number after U+10FFFF; neither is a valid scalar, so
    // each becomes U+FFFD.
    for (char32_t c : {U'A', U'é', U'艦', U'😀', static_cast<char32_t>(0xD800), static_cast<char32_t>(0x110000)}) {
        Utf8::Append(out, c);
    }
    EXPECT_EQ(out, "Aé艦😀\uFFFD\uFFFD");
    std::size_t offset = 0;
    std::u32string back;
    while (offset < out.size()) {
        back += Utf8::Next(out, offset);
    }
    EXPECT_EQ(back, U"Aé艦😀\uFFFD\uFFFD");
}

} // namespace
} // namespace zorvan
