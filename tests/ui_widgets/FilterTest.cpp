/*
 * Builds a complete filter popup with a sort row, a ship type row and a fleet row, and taps its
 * toggles to check the rule that links the all-toggle with the single ones. In the two filter
 * rows, either the all-toggle or some of the single toggles are on. FilterUtility turns a row into
 * a combined flag or a list of values, and ShipFilter writes the result to its param when OK is
 * pressed. SetUp finishes with a reset, so each test starts from the popup's defaults.
 */
#include "WidgetFixture.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/text/Label.h"
#include "ui/widgets/FilterPopupBase.h"
#include "ui/widgets/FilterToggles.h"
#include "ui/widgets/FilterUtility.h"

namespace zorvan {
namespace {

/// The popup content of a ship list filter, as a feature screen would write it.
class ShipFilter : public FilterPopupBase {
public:
    // It starts at Level, which differs from the default sort, so the Rarity expected after OK can
    // only come from OnClickOK having written it.
    PlayerTempData::FilterParam param{PlayerTempData::eSort::Level};
    void OnClickOK() override {
        // Rarity is the fallback when no sort toggle is on. The first one found on ends the loop,
        // which is enough because the sort toggles share a ToggleGroup.
        PlayerTempData::eSort sort = PlayerTempData::eSort::Rarity;
        for (const Ref<Toggle>& toggle : _sortToggleList) {
            if (toggle->IsOn()) {
                sort = toggle->GetComponent<ToggleShipSort>()->sort;
                break;
            }
        }
        param.SetShipFilter(
            sort, FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList),
            FilterUtility::GetFilterFlag<FleetTypeFlag, ToggleFleet>(*_fleetAll, _fleetFilterToggleList));
    }
    void Init() override {}
};

struct FilterTest : testing::WidgetFixture {
    ShipFilter* popup = nullptr;
    // The position in this list is also the index for TypePoint and for the popup's toggle list,
    // so reordering it changes which type each tap hits.
    std::vector<ShipTypeFlag> types{ShipTypeFlag::DD, ShipTypeFlag::CL, ShipTypeFlag::CA,
                                    ShipTypeFlag::BC, ShipTypeFlag::BB, ShipTypeFlag::CV};

    void SetUp() override {
        WidgetFixture::SetUp();
        Object& root = canvas->GetObject().CreateChild("Popup");
        root.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
        popup = &root.AddComponent<ShipFilter>();

        Object& sortRow = root.CreateChild("Sort");
        // Each row spans the full 1920 by 1080 around the centre, so the positions given to its
        // toggles are the same coordinates that Tap uses.
        sortRow.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
        auto& sortGroup = sortRow.AddComponent<ToggleGroup>();
        popup->_sortToggleGroup = Ref<ToggleGroup>(&sortGroup);
        for (int i = 0; i < 4; ++i) {
            Toggle& toggle = AddToggle(sortRow, "Sort" + std::to_string(i), {-300.0f + 200 * i, 400});
            // The sort values are numbered from 1, hence i + 1: the toggle at x = -300 gets value
            // 1 and the one at x = 300 gets value 4.
            toggle.GetObject().AddComponent<ToggleShipSort>().sort = static_cast<PlayerTempData::eSort>(i + 1);
            toggle.SetGroup(&sortGroup);
            popup->_sortToggleList.emplace_back(&toggle);
        }

        Object& typeRow = root.CreateChild("Types");
        typeRow.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
        Toggle& allTypes = AddToggle(typeRow, "All", {-700, 0});
        allTypes.GetObject().AddComponent<ToggleShipType>().filterType = ShipTypeFlag::All;
        popup->_shipTypeAll = Ref<Toggle>(&allTypes);
        for (size_t i = 0; i < types.size(); ++i) {
            Toggle& toggle = AddToggle(typeRow, "Type" + std::to_string(i), TypePoint(i));
            toggle.GetObject().AddComponent<ToggleShipType>().filterType = types[i];
            popup->_shipTypeFilterToggleList.emplace_back(&toggle);
        }

        Object& fleetRow = root.CreateChild("Fleets");
        fleetRow.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
        Toggle& allFleets = AddToggle(fleetRow, "All", {-700, -300});
        allFleets.GetObject().AddComponent<ToggleFleet>().filterType = FleetTypeFlag::All;
        popup->_fleetAll = Ref<Toggle>(&allFleets);
        const FleetTypeFlag fleets[] = {FleetTypeFlag::NoFleet, FleetTypeFlag::Fleet1, FleetTypeFlag::Fleet2};
        for (int i = 0; i < 3; ++i) {
            // The fleet toggles sit at x = -400, -200 and 0, so a tap at (-200, -300) means
            // Fleet1.
            Toggle& toggle = AddToggle(fleetRow, "Fleet" + std::to_string(i), {-400.0f + 200 * i, -300});
            toggle.GetObject().AddComponent<ToggleFleet>().filterType = fleets[i];
            popup->_fleetFilterToggleList.emplace_back(&toggle);
        }
        // The reset needs every toggle and list entry in place, as it puts them into their default
        // state. Sounds are cleared last, so a test sees just those caused by its own taps.
        popup->OnClickReset();
        Frames();
        sounds.clear();
    }

    Toggle& AddToggle(Object& row, const std::string& name, glm::vec2 at) {
        Object& object = AddBox(name, at, {160, 96}, &row);
        Object& text = object.CreateChild("Label");
        text.AddComponent<RectTransform>();
        // The label covers part of the box; with its raycast off, a tap on the text still reaches
        // the toggle.
        text.AddComponent<Label>().raycastTarget = false;
        return object.AddComponent<Toggle>();
    }
    // Toggles stand 200 apart from x = -400, so index 4 is at x = 400 and the sixth at x = 600.
    static glm::vec2 TypePoint(size_t i) { return {-400.0f + 200 * static_cast<float>(i), 0}; }
    // The flag is returned as a number so that the tests can compare it with sums of bits, such as
    // 2 | 32 for DD and BB.
    int TypeFlag() const {
        return static_cast<int>(FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(
            *popup->_shipTypeAll, popup->_shipTypeFilterToggleList));
    }
    std::vector<ShipTypeFlag> TypeList() const {
        return FilterUtility::GetFilterList<ShipTypeFlag, ToggleShipType>(*popup->_shipTypeAll,
                                                                          popup->_shipTypeFilterToggleList);
    }
    bool AllOn() const { return popup->_shipTypeAll->IsOn(); }
};

TEST_F(FilterTest, TheAllToggleRuleNeverLeavesARowEmpty) {
    Tap(TypePoint(0));
    EXPECT_FALSE(AllOn());
    EXPECT_EQ(TypeFlag(), 2) << "DD alone";
    EXPECT_EQ(TypeList(), std::vector<ShipTypeFlag>{ShipTypeFlag::DD});
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::ClickOK});
    Tap(TypePoint(4));
    EXPECT_EQ(TypeFlag(), 2 | 32);

    // BB goes off first and leaves DD on. Switching DD off as well would empty the row, and at
    // that point the all-toggle comes back on.
    Tap(TypePoint(4));
    Tap(TypePoint(0));
    EXPECT_TRUE(AllOn()) << "the last single toggle off switches the all-toggle back on";
    // With all on, the flag holds the bits of all six types: 2 + 4 + 8 + 16 + 32 + 64 = 126. The
    // list form, by contrast, is empty, so callers must read an empty list as "no restriction".
    EXPECT_EQ(TypeFlag(), 126);
    EXPECT_TRUE(TypeList().empty()) << "all on is no restriction, never the list of every value";

    Tap({-700, 0});
    EXPECT_TRUE(AllOn()) << "the all-toggle cannot be tapped off";

    // The first of the six taps switches the all-toggle off and the next four add to the choice.
    // The sixth completes the set, which turns back into all on with every single toggle off.
    for (size_t i = 0; i < types.size(); ++i) {
        Tap(TypePoint(i));
    }
    EXPECT_TRUE(AllOn()) << "every kind chosen is the same as all";
    for (const Ref<Toggle>& toggle : popup->_shipTypeFilterToggleList) {
        EXPECT_FALSE(toggle->IsOn());
    }

    Tap(TypePoint(2));
    Tap({-700, 0});
    EXPECT_TRUE(AllOn());
    EXPECT_EQ(TypeFlag(), 126) << "tapping all switches the single toggles off";
}

TEST_F(FilterTest, ShipTypeLabelsShowTheirStateAndResetGivesTheDefaults) {
    // Index 1 is CL, the toggle that the tap on TypePoint(1) switches on below.
    Label* label = popup->_shipTypeFilterToggleList[1]->GetObject().Find("Label")->GetComponent<Label>();
    EXPECT_EQ(label->color, (Color{1, 1, 1, 1}));
    // One tap in each row, on CL, Fleet1 and the second sort toggle, gives the reset something to
    // undo everywhere.
    Tap(TypePoint(1));
    Tap({-200, -300});
    Tap({-100, 400});
    Frames();
    EXPECT_EQ(label->color, ToggleShipType::_selectedColor);

    popup->OnClickReset();
    Frames();
    EXPECT_EQ(label->color, (Color{1, 1, 1, 1}));
    // The param changes when OK is pressed, so OnClickOK has to run before the reset state can be
    // read from it.
    popup->OnClickOK();
    EXPECT_EQ(popup->param.sort, PlayerTempData::eSort::Rarity);
    EXPECT_EQ(popup->param.shipTypeFlag, ShipTypeFlag::All);
    EXPECT_EQ(popup->param.fleetTypeFlag, FleetTypeFlag::All);
}

} // namespace
} // namespace zorvan
