/*
 * Checks how a text id becomes a caption: the built-in table, its replacement by an asset, the
 * fallback for missing ids and the component that fills a label. The text table and the game
 * settings are shared by the whole process, so the fixture puts both back after each test.
 */
#include "data/UILanguage.h"

#include "data/UILanguageHelper.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using ZorvanUtility::GetUILanuage;

class UILanguageTest : public ::testing::Test {
protected:
    // Takes a full copy, because `StaticText()` returns the live table that a test may replace.
    void SetUp() override { saved = UILanguage::StaticText(); }
    void TearDown() override {
        UILanguage::StaticText() = saved;
        // Empty settings remove the `Environment` value a test may have set.
        GameDefine::Configure(MemorySettings());
    }
    std::unordered_map<std::string, std::string> saved;
};

TEST_F(UILanguageTest, BuiltInTexts) {
    EXPECT_EQ(GetUILanuage(TextId::common0001), "はい");
    EXPECT_EQ(GetUILanuage(TextId::error0050),
              "お客様のアカウントにて利用規約違反を\n確認したため、利用停止処置を行いました");
    EXPECT_EQ(GetUILanuage(TextId::map9004), "全員戦闘復帰、耐久回復しました");
    EXPECT_EQ(UILanguage::StaticText().size(), 493u);
    // The error texts follow 153 other ids, so error0053 is number 206.
    EXPECT_EQ(static_cast<int>(TextId::error0053), 153 + 53);
    EXPECT_EQ(UILanguage::Key(TextId::gacha0014), "gacha0014");
}

TEST_F(UILanguageTest, AssetReplacesTheTable) {
    UILanguageContainer asset;
    // The key common0003 appears twice, and the later entry wins.
    asset.data = {{"common0003", "first"}, {"common0001", "yes"}, {"common0003", "second"}};
    UILanguage::LoadUILanguage(asset);
    EXPECT_EQ(GetUILanuage(TextId::common0003), "second");
    EXPECT_EQ(GetUILanuage(TextId::common0001), "yes");

    GameDefine::Configure(MemorySettings{{"Environment", "Production"}});
    // Present in the built-in ids but not in the asset, which shows that loading replaces the
    // table and does not merge into it. Production hides the gap with an empty text; the
    // development setting below shows the key, or the bare number for an id without a name.
    EXPECT_EQ(GetUILanuage(TextId::error0001), "");
    EXPECT_EQ(GetUILanuage(static_cast<TextId>(900)), "");
    GameDefine::Configure(MemorySettings{{"Environment", "Develop"}});
    EXPECT_EQ(GetUILanuage(TextId::error0001), "error0001");
    EXPECT_EQ(GetUILanuage(static_cast<TextId>(900)), "900");
    EXPECT_EQ(UILanguage::StaticText().count("error0001"), 0u); // a miss stores nothing
}

TEST_F(UILanguageTest, ParsesTextIdNames) {
    EXPECT_EQ(UILanguage::ParseTextId("menu0024"), TextId::menu0024);
    // Digits are taken as the id's number: 153 + 1 is error0001.
    EXPECT_EQ(UILanguage::ParseTextId("154"), TextId::error0001);
    // Names are case-sensitive, and an unknown one falls back to the first id without an error.
    EXPECT_EQ(UILanguage::ParseTextId("Menu0024"), TextId::common0001);
    EXPECT_EQ(UILanguage::ParseTextId("commmon0002"), TextId::common0001);
}

// A caption named in a template is filled when its component starts and again on `Set`; a misspelled name shows
// the first text.
TEST_F(UILanguageTest, AHelperFillsItsLabel) {
    ManualClock clock;
    World world{clock};
    Object& object = world.CreateObject("Caption");
    Label& label = object.AddComponent<Label>();
    UILanguageHelper& helper = object.AddComponent<UILanguageHelper>();
    helper.textId = "common0006";
    // The first frame starts the component, which finds the label on its own object and fills it.
    world.RunFrame();
    EXPECT_EQ(label.text, "戻る");
    // Has the letter O in place of a zero. Assigning the name does not change the label; `Set()`
    // does.
    helper.textId = "common0O03";
    helper.Set();
    EXPECT_EQ(label.text, "はい");
}

} // namespace
} // namespace zorvan
