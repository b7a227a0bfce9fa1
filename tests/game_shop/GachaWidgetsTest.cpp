// The gacha screens' small parts: the count toggles, the banner tabs and the rates page's address.

#include "game/shop/GachaWidgets.h"

#include "data/state/StateFixture.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "game/shop/GachaPopupManager.h"
#include "ui/widgets/KerzoToggle.h"

namespace zorvan {
namespace {

using GachaWidgets = StateFixture;

TEST_F(GachaWidgets, ACountToggleReportsItsCountAndTheScreenDecidesWhetherItIsOn) {
    Object& object = world->CreateObject("Ten");
    object.AddComponent<RectTransform>();
    auto& toggle = object.AddComponent<TimesToggle>();
    // The toggle is never handed this label, so it has to find it by itself among its object's
    // children.
    Object& text = world->CreateObject("Label", &object);
    auto& label = text.AddComponent<Label>();
    Frame();
    std::vector<int> clicked;
    toggle.Init(10, [&](int times) { clicked.push_back(times); });
    // Entry 4 of the font colours marks a toggle that is off and entry 6 one that is on; Init
    // alone already paints the off colour.
    EXPECT_EQ(label.color.Vec4(), GameDefine::FontColors().at(4));
    PointerEvent click;
    toggle.OnPointerClick(click);
    EXPECT_EQ(clicked, (std::vector<int>{10}));
    EXPECT_FALSE(toggle.IsOn()) << "a tap does not flip it";
    toggle.SetIsOn(true);
    EXPECT_EQ(label.color.Vec4(), GameDefine::FontColors().at(6));
    toggle.SetIsOn(false);
    EXPECT_EQ(label.color.Vec4(), GameDefine::FontColors().at(4));
}

TEST_F(GachaWidgets, BannerTabsBeyondTheListAreHidden) {
    Object& strip = world->CreateObject("Banners");
    // Four tabs stand in the strip but two entries are given, so the tabs at indexes 2 and 3 are
    // left over.
    for (int i = 0; i < 4; ++i) {
        world->CreateObject("Tab" + std::to_string(i), &strip).AddComponent<Kerzo::KerzoToggle>();
    }
    auto& group = strip.AddComponent<BannerSwitchButtonGroup>();
    Frame();
    std::vector<Build::eGachaType> chosen;
    auto pick = [&](Build::eGachaType type) { chosen.push_back(type); };
    group.GenerateButtons({{Build::eGachaType::Chara1, pick}, {Build::eGachaType::Chara2, pick}});
    // Tabs left over stay in the list, hidden, and the assertion stops the test before an index
    // could run past a shorter list.
    ASSERT_EQ(group.contents.size(), 4u);
    EXPECT_TRUE(group.contents[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(group.contents[2]->GetObject().ActiveSelf());
    EXPECT_FALSE(group.contents[3]->GetObject().ActiveSelf());
    // Both entries share one callback, so only the type it receives shows that the second tab is
    // tied to the second entry.
    group.contents[1]->onValueChanged.OnNext(group.contents[1].Get());
    EXPECT_EQ(chosen, (std::vector<Build::eGachaType>{Build::eGachaType::Chara2}));
}

TEST(GachaRates, ThePageOfAGachaIsNamedByItsTableId) {
    // True picks the ship page and false the equip page; the id becomes the file's name, without
    // padding.
    EXPECT_EQ(GachaPopupManager::RateUrl("https://web.test", true, 12),
              "https://web.test/ship_gacha_rate_forgame/12.html");
    EXPECT_EQ(GachaPopupManager::RateUrl("https://web.test", false, 3),
              "https://web.test/equip_gacha_rate_forgame/3.html");
}

} // namespace
} // namespace zorvan
