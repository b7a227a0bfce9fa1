// The title's small pieces: the texts it composes, the progress display, the names the downloads check and the
// page view's geometry and text.

#include "core/Log.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "game/title/CoreAssetList.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TitleScreen.h"
#include "ui/WebViewController.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(TitleTexts, VersionShowsTheEnvironmentOutsideProduction) {
    GameDefine::Configure(MemorySettings{{"Environment", "QA"}});
    EXPECT_EQ(TitleScreen::VersionText("1.4.0"), "QA  Ver  1.4.0");
    // The settings are global and VersionText follows the latest Configure call, so each
    // expectation comes directly after its own configuration.
    GameDefine::Configure(MemorySettings{{"Environment", "Production"}});
    EXPECT_EQ(TitleScreen::VersionText("1.4.0"), "Ver  1.4.0");
    EXPECT_NE(TitleScreen::LongDateText(2026, 12, 28), TitleScreen::LongDateText(2026, 12, 29));
}

TEST(TitleProgress, PercentWithTwoDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.12341 is 12.341 percent and loses its third decimal. 0.6f is slightly more than 0.6 as a
    // float, which two decimals hide.
    for (Case c : {Case{0, "0.00%"}, Case{0.12341f, "12.34%"}, Case{0.6f, "60.00%"}, Case{1, "100.00%"}}) {
        EXPECT_EQ(ProgressIndicator::PercentText(c.value), c.text);
    }
}

TEST(TitleProgress, TheIndicatorHidesItsListWhileItShows) {
    ManualClock clock;
    World world(clock);
    Object& root = world.CreateObject("Title");
    Object& start = world.CreateObject("Start", &root);
    Object& menu = world.CreateObject("Menu", &root);
    Object& shown = world.CreateObject("Indicator", &root);
    auto& indicator = shown.AddComponent<ProgressIndicator>();
    auto& bar = world.CreateObject("Bar", &shown).AddComponent<Image>();
    auto& percent = world.CreateObject("Percent", &shown).AddComponent<Label>();
    indicator.ProgressBar = Ref<Image>(&bar);
    indicator.ProgressText = Ref<Label>(&percent);
    // The listed objects are siblings of the indicator, not its children, so hiding them leaves
    // the bar and the percentage visible.
    indicator.HideList = {Ref<Object>(&start), Ref<Object>(&menu)};

    indicator.SetActive(true);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(start.ActiveSelf());
    indicator.Report(0.25f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
    EXPECT_EQ(percent.text, "25.00%");
    // With false as the second argument the indicator goes away but its list stays hidden; Dispose
    // is what brings the listed objects back.
    indicator.SetActive(false, false);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(menu.ActiveSelf()) << "the tap hides both";
    indicator.Dispose();
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_TRUE(menu.ActiveSelf());
}

TEST(TitleDownloads, WhichManifestNamesBelongToWhichGroup) {
    struct Case {
        const char* name;
        bool resource;
        bool video;
    };
    // The cases pin the edges of the matching. "Videos/Splash" with a capital belongs to both
    // groups, while "videos/gacha_ssr" is video only. "shipyard/crane" stays a resource although
    // it begins with "ship", and "shared/fonts" belongs to neither group.
    for (Case c : {Case{"ui/common", true, false}, Case{"videos/gacha_ssr", false, true},
                   Case{"Videos/Splash", true, true}, Case{"ship/1/chara00", false, false},
                   Case{"shipyard/crane", true, false}, Case{"shared/fonts", false, false}}) {
        EXPECT_EQ(CoreAssetList::IsResourceName(c.name), c.resource) << c.name;
        EXPECT_EQ(CoreAssetList::IsVideoName(c.name), c.video) << c.name;
    }
}

TEST(TitlePages, TheFrameFollowsTheScreen) {
    // At scale 1 the page is simply centred: (1920 - 1000) / 2 = 460 and (1080 - 600) / 2 = 240.
    // On the 2400 wide screen the scale still follows the height, so only x changes, to (2400 -
    // 1000) / 2 = 700.
    EXPECT_EQ(WebViewController::FrameOnScreen(1920, 1080, 1000, 600, 0, 0), glm::vec4(460, 240, 1000, 600));
    EXPECT_EQ(WebViewController::FrameOnScreen(2400, 1080, 1000, 600, 0, 0), glm::vec4(700, 240, 1000, 600))
        << "the width beyond 16:9 is left out";
    // The scale is 540 / 1080 = 0.5, so the page measures 640 by 250 and x is (960 - 640) / 2 =
    // 160. Centred, y would be 145; the offset of -50 scales to 25 and moves it down to 170.
    EXPECT_EQ(WebViewController::FrameOnScreen(960, 540, 1280, 500, 0, -50), glm::vec4(160, 170, 640, 250))
        << "y counts upward: a page below the centre starts lower";
}

TEST(TitlePages, OnlyTheReadableTextOfAPage) {
    std::string page = "<html><head><title>x</title><style>p{}</style></head><body><h1>お知らせ</h1>"
                       "<p>A &amp; B &lt; C</p><script>alert(1)</script><p>two\n  lines</p></body></html>";
    // Title, style and script contents are dropped, the heading becomes bold and coloured, and a
    // blank line separates the blocks. The line break inside "two lines" shrinks to one space. An
    // escaped "<" comes out as "‹", which cannot be mistaken for the start of one of the markup
    // tags in the result.
    EXPECT_EQ(WebViewController::PageText(page), "<b><color=#FFE696>お知らせ</color></b>\n\nA & B ‹ C\n\ntwo lines");
}

} // namespace
} // namespace zorvan
