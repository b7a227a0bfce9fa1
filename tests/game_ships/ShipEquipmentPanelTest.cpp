/*
 * Checks what the equipment panel of a ship writes into its slots. The fixture builds small
 * templates in place of the game's scene, gives ship 1 a fitted first slot and an empty second
 * one, and lets Describe() set the piece's data. The tests then call SetData on the panel, which
 * fills its slots, and compare the labels and the parts that are switched on.
 */
#include "ShipsFixture.h"
#include "core/Format.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "game/ships/ShipDetailEquipSlot.h"
#include "game/ships/ShipDetailEquipmentStatus.h"
#include "game/ships/ShipsTypes.h"

namespace zorvan {
namespace {

/// Ship 1 with a piece fitted in her first slot and her second slot empty, taking main and sub guns; the panel
/// shows her first two slots.
class EquipmentPanel : public ShipsFixture {
protected:
    void SetUp() override {
        ShipsFixture::SetUp();
        // The templates below name these component types, so they are registered before the text
        // is added.
        RegisterShipsTypes(TypeRegistry::Instance());
        // Paths in the attributes, such as "Fitted/Level", lead to the objects nested in the same
        // template. The panel includes the slot template twice, as S0 and S1, so a new field on
        // the slot needs an object here once.
        ASSERT_TRUE(templates.AddText(R"(<Templates>
            <Template name="PanelSlot">
              <Object name="Slot">
                <RectTransform/>
                <ShipDetailEquipSlot slotTypeLabel="Kind" slotTypeENLabel="KindEN" equipIcon="Icon"
                                     defaultTr="Default" equipTr="Fitted" level="Fitted/Level"
                                     levelFrame="Fitted/LevelFrame"
                                     attributes="Fitted/A0;Fitted/A1;Fitted/A2;Fitted/A3"
                                     equipTypeIcon="main, sub, torpedo, air, antiair, other"/>
                <Object name="Kind"><RectTransform/><Label/></Object>
                <Object name="KindEN"><RectTransform/><Label/></Object>
                <Object name="Icon"><RectTransform/><Image/></Object>
                <Object name="Default"><RectTransform/></Object>
                <Object name="Fitted">
                  <RectTransform/>
                  <Object name="Level"><RectTransform/><Label/></Object>
                  <Object name="LevelFrame"><RectTransform/></Object>
                  <Object name="A0"><RectTransform/><Label/></Object>
                  <Object name="A1"><RectTransform/><Label/></Object>
                  <Object name="A2"><RectTransform/><Label/></Object>
                  <Object name="A3"><RectTransform/><Label/></Object>
                </Object>
              </Object>
            </Template>
            <Template name="Panel">
              <Object name="Panel">
                <RectTransform/>
                <ShipDetailEquipmentStatus slots="S0;S1" weight="Weight"/>
                <Include template="PanelSlot" name="S0"/>
                <Include template="PanelSlot" name="S1"/>
                <Object name="Weight"><RectTransform/><Label/></Object>
              </Object>
            </Template>
        </Templates>)",
                                      "panel"));
        Own(1);
        google::protobuf::RepeatedPtrField<proto::EquipmentStatus> pieces;
        proto::EquipmentStatus status;
        status.set_uuid("u1");
        status.set_eid(900);
        status.set_shipid(1);
        // Ship id 1 and position 0 tie the piece to her first slot, so the ship must be owned
        // before the equipment is loaded.
        status.set_pos(0);
        *pieces.Add() = status;
        work->equipmentWorkData->OnLoadEquipmentData(pieces);
        ship = work->shipWorkData->GetShipData(1);
        ASSERT_TRUE(ship);
        ASSERT_GE(ship->slotInfo.size(), 2u);
        // The second slot takes two kinds.
        std::string fitted = ship->equipDict.begin()->second;
        ship->slotInfo[1] = std::make_shared<ShipWorkData::ShipData::SlotInfo>(
            1, static_cast<EquipSlotFlag>(static_cast<int32_t>(EquipSlotFlag::MainGun) |
                                          static_cast<int32_t>(EquipSlotFlag::SubGun)));
        // The dictionary is keyed by plain slot pointers. Replacing slotInfo[1] leaves its old key
        // pointing at a slot that is no longer in use and the new slot without an entry, so it is
        // rebuilt with an entry for each slot; an empty string means nothing is fitted.
        ship->equipDict.clear();
        for (const auto& slot : ship->slotInfo) {
            ship->equipDict.insert({slot.get(), slot == ship->slotInfo[0] ? fitted : std::string()});
        }
    }

    /// An aircraft of weight 7 with a growing gun bonus, none in the second growth, and fixed torpedo and hit.
    void Describe(int level) {
        auto row = std::make_shared<Equipment>();
        row->Id = 900;
        row->Rarity = 4;
        row->Weight = 7;
        row->Type = GameDefine::eEquipType::AirCraft;
        row->GrowthType1 = UnitAttr::GunPower;
        // Equal bounds keep the growing bonus at +5 whatever the level, so the runs at level 0 and
        // level 3 can share the same expected texts.
        row->Type1Min = 5;
        row->Type1Max = 5;
        row->AddStatus1 = UnitAttr::TorpedoPower;
        row->AddStatusValue1 = 3;
        row->AddStatus2 = UnitAttr::HitRate;
        row->AddStatusValue2 = 2;
        auto piece = work->equipmentWorkData->GetEquipmentData("u1");
        ASSERT_TRUE(piece);
        // The row is set on the piece itself, so the test does not depend on what the tables hold
        // for id 900. Call this before SetData, which reads it.
        piece->masterdata = row;
        piece->Lv = level;
    }

    static std::string Text(const Ref<Label>& label) { return label ? label->text : "<none>"; }

    std::shared_ptr<ShipWorkData::ShipData> ship;
};

TEST_F(EquipmentPanel, AFittedPieceListsItsBonusesInOrderAndItsLevelOnlyAboveZero) {
    auto& panel = Build<ShipDetailEquipmentStatus>("Panel");
    // The same panel is filled twice, first with level 0 and then with 3, so the level frame has
    // to be switched on again after having been hidden.
    for (int level : {0, 3}) {
        Describe(level);
        panel.SetData(ship, false);
        ShipDetailEquipSlot& slot = *panel.slots[0];
        EXPECT_EQ(slot.currentState, ShipDetailEquipSlot::eState::Equiped);
        // The growing bonus comes first and the two fixed ones follow. The second growth is not
        // set and takes up no line, so the fourth label is empty. Gun and torpedo power use the
        // aircraft wording, hit rate the general one.
        EXPECT_EQ(Text(slot.attributes[0]), Format("{0}:+5", ZorvanUtility::GetString(UnitAttr::GunPower, true)));
        EXPECT_EQ(Text(slot.attributes[1]), Format("{0}:+3", ZorvanUtility::GetString(UnitAttr::TorpedoPower, true)));
        EXPECT_EQ(Text(slot.attributes[2]), Format("{0}:+2", ZorvanUtility::GetString(UnitAttr::HitRate, false)));
        EXPECT_EQ(Text(slot.attributes[3]), "");
        // Guards the checks above: if both wordings were the same, they could not tell whether the
        // right one was used.
        EXPECT_NE(ZorvanUtility::GetString(UnitAttr::GunPower, true),
                  ZorvanUtility::GetString(UnitAttr::GunPower, false))
            << "an aircraft names its gun bonus as aircraft do";
        EXPECT_EQ(slot.levelFrame->ActiveSelf(), level != 0) << level;
        if (level != 0) {
            EXPECT_EQ(Text(slot.level), "3") << "the bare number";
        }
        // The weight in use before the ship's limit; just the one piece of weight 7 counts, as the
        // second slot is empty.
        EXPECT_EQ(Text(panel.weight), Format("7/{0}", ship->GetWeightLimit()));
    }
}

TEST_F(EquipmentPanel, AnEmptySlotOfTwoKindsNamesBothAndAlternatesUntilAPieceIsFitted) {
    Describe(0);
    auto& panel = Build<ShipDetailEquipmentStatus>("Panel");
    panel.SetData(ship, false);
    ShipDetailEquipSlot& slot = *panel.slots[1];
    EXPECT_EQ(slot.currentState, ShipDetailEquipSlot::eState::Empty);
    // Both kinds are joined with a slash, main gun before sub gun, in the Japanese label and in
    // the short English one.
    EXPECT_EQ(Text(slot.slotTypeLabel), Format("{0}/{1}", EquipSlotClass::GetStringJP(EquipSlot::MainGun),
                                               EquipSlotClass::GetStringJP(EquipSlot::SubGun)));
    EXPECT_EQ(Text(slot.slotTypeENLabel), Format("{0}/{1}", EquipSlotClass::GetShortStringEN(EquipSlot::MainGun),
                                                 EquipSlotClass::GetShortStringEN(EquipSlot::SubGun)));
    EXPECT_TRUE(slot.defaultTr->ActiveSelf());
    EXPECT_FALSE(slot.equipTr->ActiveSelf());
    EXPECT_TRUE(slot.IsAlternating());
    // The same piece shown in that slot stops the alternation at once.
    slot.SetData(work->equipmentWorkData->GetEquipmentData("u1"));
    EXPECT_FALSE(slot.IsAlternating());
    EXPECT_FALSE(slot.defaultTr->ActiveSelf());
    EXPECT_TRUE(slot.equipTr->ActiveSelf());
}

} // namespace
} // namespace zorvan
