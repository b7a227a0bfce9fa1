#pragma once

#include "data/model/EquipmentData.h"
#include "data/state/ships/EquipmentUpgradeChoice.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/UIPopupWithAnimationSeq.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class Animator;
class EquipmentDetail;
class EquipmentDetailShipPlate;
class EquipmentItemButton;
class Label;
class RectTransform;

/// The detail of one owned piece with its upgrade side: experience items chosen one by one (paid in coins), a
/// preview of what they give, and the upgrade; the lock switch of the attribute side; and the button that takes
/// the piece off the ship that wears it. The popup managers of the equipment screens and the ship detail create
/// it once, `Init` it, and for every showing call `SetData` and `Open`; `Close` sends a changed lock first.
class EquipmentDetailPopup : public UIPopupWithAnimationSeq {
public:
    /// The upgrade effect's graph, which the popup loads itself since any of several screens may make it.
    static constexpr const char* UpgradeEffectGraph = "ZorvanPrefabs/Animators/EquipUpgrade";

    Ref<EquipmentDetail> equipDetail;
    std::vector<Ref<EquipmentItemButton>> expItemButtons;
    Ref<Label> costNum;
    Ref<Label> gainExpNum;
    Ref<RectTransform> leftSide;
    Ref<Object> rightSide;
    /// Plays once on the trigger "Play" after each upgrade.
    Ref<Animator> upgradeEffect;
    /// The plate of the carrying ship on the button that takes the piece off her; empty for a free piece.
    Ref<EquipmentDetailShipPlate> shipPlate;
    /// The id of the effect's trigger "Play".
    int playHash = 0;

    std::shared_ptr<EquipmentWorkData::EquipmentData> equipData;
    EquipmentUpgradeChoice choice;

    /// The ship detail's popup maker: the popup made from `from` under `parent` (or `made`, when that is one made
    /// before), showing `piece`.
    static UIPopup* MakeForShipDetail(const ItemTemplate& from, Object& parent, UIPopup* made,
                                      const std::shared_ptr<EquipmentWorkData::EquipmentData>& piece);
    void Init() override;
    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> piece);
    void Open() override;
    void Close() override;

    void OnClickItem(int32_t itemId);
    void OnClickReset();
    void OnClickUpgrade();
    void OnClickShipPlate();

    static void Reflect(TypeBuilder<EquipmentDetailPopup>& type);

private:
    void SetGrowthNumInMiddle();
    /// Shows the carrying ship of the bound piece on its plate.
    void ShowShipPlate();
    void RemoveEquip();
    /// Binds `piece` again after a call changed it, keeping the lock switch where the player left it; with
    /// `keepItems` only the attribute side is drawn again and the items chosen for an upgrade stay.
    void Rebind(std::shared_ptr<EquipmentWorkData::EquipmentData> piece, bool keepItems);
};

} // namespace zorvan
