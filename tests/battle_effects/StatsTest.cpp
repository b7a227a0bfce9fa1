/*
 * Checks the damage panel from its number formatting to its taps. The fixture gives the player two
 * ships, and the test starts the battle before building the panel, which then makes an item per
 * ship. Figures are written straight into the battle's own counts, so the panel's order, bars and
 * shares can be worked out by hand.
 */
#include "EffectsFixture.h"
#include "battle/units/BattleStats.h"
#include "battle/view/effects/DamageStats.h"
#include "battle/view/effects/DamageStatsItem.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"

namespace zorvan {
namespace {

// The names are part of the contract: ModeText refers to the child Mode, and the items are looked
// up under Root.
constexpr const char* Panel = R"(<Templates>
  <Template name="Battle/Core/DamageStatsItem">
    <Object name="Item"><DamageStatsItem/>
      <Object name="NameText"><RectTransform/><Label/></Object>
      <Object name="BarBg"><Object name="Bar"><RectTransform/><Image type="Filled"/></Object></Object>
      <Object name="DamageText"><RectTransform/><Label/></Object>
    </Object>
  </Template>
  <Template name="Panel">
    <Object name="Panel"><RectTransform/><DamageStats ModeText="Mode"/><Object name="Mode"><RectTransform/><Label/></Object>
      <Object name="Root"/>
    </Object>
  </Template>
</Templates>)";

class Stats : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Ships, ShipRow(2, ShipType::BB));
        // The deck must be filled before a test starts the session that is built from it.
        game->PlayerDeck = {Unit(1, 1, 0), Unit(2, 1, 2)};
        AddTemplates(Panel);
    }
};

TEST_F(Stats, FiguresReadAsWholeNumbersWithTheirShares) {
    // F0 rounds to a whole number and P0 shows a fraction as a percentage, so 0.75 reads 75%.
    EXPECT_EQ(FormatFigures("{0:F0}  <b>{1:P0}</b>", 300.4, 0.75), "300  <b>75%</b>");
    EXPECT_EQ(FormatFigures("{0:F1}s", 12.34, 0), "12.3s");
    // An index past the two values, or a format that is not known, stays in the text as it was
    // written.
    EXPECT_EQ(FormatFigures("{2:F0} {0:X1}", 1, 1), "{2:F0} {0:X1}");
}

TEST_F(Stats, ThePanelShowsTheBattlesOwnCountsLargestFirstAndTapsThroughTheFigures) {
    Session().Start();
    Object* panel = templates.Instantiate(world, "Panel");
    ASSERT_TRUE(panel);
    auto* stats = panel->GetComponent<DamageStats>();
    stats->Init();
    ASSERT_EQ(stats->Items().size(), 2u);
    BattleStats& counts = Manager().Stats;
    // The same object and not a copy, which is why the values written below reach the panel.
    ASSERT_EQ(stats->Counts(), &counts);
    const auto& fleet = Manager().PlayerCache;
    counts.DamageDoneDict[fleet[0]->UnitId] = FixedPoint(100);
    counts.DamageDoneDict[fleet[1]->UnitId] = FixedPoint(300);
    Frames(1);
    ASSERT_TRUE(panel->ActiveSelf());
    // Bars and shares use different scales. The bar is measured against the largest figure, 100 /
    // 300 = 1/3, and the share against the sum, 100 / 400 = 25%.
    stats->UpdateBars();
    const DamageStatsItem* top = panel->Find("Root")->Child(0)->GetComponent<DamageStatsItem>();
    const DamageStatsItem* second = panel->Find("Root")->Child(1)->GetComponent<DamageStatsItem>();
    EXPECT_EQ(top->Unit, fleet[1]);
    EXPECT_FLOAT_EQ(top->Bar->fillAmount, 1);
    EXPECT_NEAR(second->Bar->fillAmount, 1.0f / 3, 1e-5);
    EXPECT_EQ(top->DamageText->text.substr(0, 3), "300");
    EXPECT_NE(top->DamageText->text.find("75%"), std::string::npos);
    EXPECT_NE(second->DamageText->text.find("25%"), std::string::npos);
    // With every figure 0, every bar is empty and every share 0.
    PointerEvent tap;
    for (DamageStatsMode mode : {DamageStatsMode::HealDone, DamageStatsMode::DamageTaken,
                                 DamageStatsMode::PotentialDamageTaken, DamageStatsMode::DamageDone}) {
        // A second passes before each of these taps, while the taps around the drag below come
        // with no time in between.
        clock.Advance(1);
        Render();
        stats->OnPointerClick(tap);
        EXPECT_EQ(stats->CurrentMode(), mode);
        if (mode == DamageStatsMode::HealDone) {
            EXPECT_EQ(top->Bar->fillAmount, 0);
            EXPECT_NE(top->DamageText->text.find("0%"), std::string::npos);
        }
    }
    // A tap during a drag or just after it does nothing.
    stats->OnBeginDrag(tap);
    stats->OnPointerClick(tap);
    stats->OnEndDrag(tap);
    stats->OnPointerClick(tap);
    // Had either tap counted, the mode would have moved on from DamageDone.
    EXPECT_EQ(stats->CurrentMode(), DamageStatsMode::DamageDone);
}

} // namespace
} // namespace zorvan
