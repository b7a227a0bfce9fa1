/*
 * Reads the shipped text files from the source tree and checks them against the tables compiled
 * into the program. Files pass through the same typed asset reader for each test, and whatever the
 * reader reports becomes a test failure. The language file must match the list of text ids one for
 * one, because the tests pair the two by position.
 */
#include "data/DataTypes.h"
#include "data/Tips.h"
#include "data/UILanguage.h"
#include "data/UILanguageTexts.h"
#include "engine/scene/DataAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace zorvan {
namespace {

std::string ReadText(const std::string& name) {
    // CTest names the source tree; run by hand, the test assumes it runs from there.
    const char* root = std::getenv("ZORVAN_SOURCE_DIR");
    // Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an
    // empty string here, not an exception.
    std::ifstream in(std::filesystem::path(root ? root : ".") / "content" / "text" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename T>
std::shared_ptr<T> ReadAsset(const std::string& name) {
    // Runs on each read, so registering the same types again must do no harm.
    RegisterDataTypes(TypeRegistry::Instance());
    std::vector<Diagnostic> diagnostics;
    auto asset = ReadDataAssetAs<T>(ReadText(name), name, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        // Marks the test as failed but carries on, so all diagnostics are shown; the caller still
        // has to check the returned pointer.
        ADD_FAILURE() << diagnostic.Text();
    }
    return asset;
}

// The format holes of a text, such as "{0}" and "{1:00}", sorted.
std::vector<std::string> Holes(std::string_view text) {
    // Matches "{0}" and "{1:00}" but not "{name}", since a hole must begin with a digit.
    static const std::regex hole(R"(\{[0-9]+(:[^{}]*)?\})");
    std::vector<std::string> holes;
    // The match iterators point into this string, so it has to stay alive and unchanged through
    // the loop.
    std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), hole); it != std::sregex_iterator(); ++it) {
        holes.push_back(it->str());
    }
    // Sorting lets a text use its holes in another order: "{1} {0}" equals "{0} {1}", while a
    // missing or repeated hole still differs.
    std::sort(holes.begin(), holes.end());
    return holes;
}

TEST(UILanguageAssetTest, HoldsEveryKeyOnceInOrderWithARealText) {
    auto asset = ReadAsset<UILanguageContainer>("UILanguageJP.xml");
    ASSERT_TRUE(asset);
    // Stops the test here on a wrong size, since the loop below indexes up to `TextIdCount`.
    ASSERT_EQ(asset->data.size(), static_cast<size_t>(TextIdCount));
    for (int32_t i = 0; i < TextIdCount; ++i) {
        const UILanguageItem& item = asset->data[i];
        EXPECT_EQ(item.key, UILanguage::Key(static_cast<TextId>(i))) << "entry " << i;
        EXPECT_FALSE(item.value.empty()) << item.key;
        // A value equal to its key would mean that no text was written for it.
        EXPECT_NE(item.value, item.key);
        EXPECT_EQ(item.value.find("placeholder"), std::string::npos) << item.key;
    }
}

TEST(UILanguageAssetTest, KeepsTheFormatHolesOfTheBuiltInTexts) {
    auto asset = ReadAsset<UILanguageContainer>("UILanguageJP.xml");
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->data.size(), static_cast<size_t>(TextIdCount));
    // Indexed by text id like the asset, so the same index means the same key in both.
    const auto& builtIn = BuiltInTexts();
    for (int32_t i = 0; i < TextIdCount; ++i) {
        if (builtIn[i].text == builtIn[i].key) {
            continue; // the built-in table has no text of its own for this key
        }
        EXPECT_EQ(Holes(asset->data[i].value), Holes(builtIn[i].text)) << builtIn[i].key;
    }
    // Line breaks arrive as real line breaks, and rich-text tags survive the escaping.
    EXPECT_EQ(asset->data[static_cast<int>(TextId::error0050)].value,
              builtIn[static_cast<int>(TextId::error0050)].text);
    EXPECT_EQ(asset->data[static_cast<int>(TextId::shop0016)].value, builtIn[static_cast<int>(TextId::shop0016)].text);
}

TEST(UILanguageAssetTest, TipsHaveTitlesAndContents) {
    auto tips = ReadAsset<Tips>("Tips.xml");
    ASSERT_TRUE(tips);
    // A lower bound, so tips can be added without touching the test.
    EXPECT_GE(tips->tips.size(), 20u);
    for (const Tip& tip : tips->tips) {
        EXPECT_FALSE(tip.title.empty());
        EXPECT_FALSE(tip.content.empty()) << tip.title;
    }
}

} // namespace
} // namespace zorvan
