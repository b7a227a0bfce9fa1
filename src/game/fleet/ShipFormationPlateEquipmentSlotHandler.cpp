/*
 * Draws one equipment slot of a ship plate as either empty or fitted, by switching between two
 * groups of objects. Both entry points first stop the icon animation that an earlier empty state
 * may have left running. The empty state picks from sprites assigned through reflection, while the
 * fitted state loads its icon asynchronously and compares equipId on arrival, so a late picture
 * can't replace a newer one.
 */
#include "game/fleet/ShipFormationPlateEquipmentSlotHandler.h"

#include "data/model/EquipSlotClass.h"
#include "data/model/EquipmentData.h"
#include "data/model/ZorvanUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"
#include "ui/BaseUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

void ShipFormationPlateEquipmentSlotHandler::Reflect(TypeBuilder<ShipFormationPlateEquipmentSlotHandler>& type) {
    type.Field("_emptyGroup", &ShipFormationPlateEquipmentSlotHandler::_emptyGroup)
        .Field("_equipedGroup", &ShipFormationPlateEquipmentSlotHandler::_equipedGroup)
        .Field("_equipmentIcon", &ShipFormationPlateEquipmentSlotHandler::_equipmentIcon)
        .Field("_equipBackground", &ShipFormationPlateEquipmentSlotHandler::_equipBackground)
        .Field("_equipRarityFrame", &ShipFormationPlateEquipmentSlotHandler::_equipRarityFrame)
        .Field("_equipmentTypeText", &ShipFormationPlateEquipmentSlotHandler::_equipmentTypeText)
        .Field("_equipmentTypeIcon", &ShipFormationPlateEquipmentSlotHandler::_equipmentTypeIcon)
        .Field("_equipTypeIcon", &ShipFormationPlateEquipmentSlotHandler::_equipTypeIcon);
}

// The place of a kind in EquipSlotClass::All() is also its index in _equipTypeIcon, so both must
// keep the same order. The third kind gives index 2; with two sprites assigned, 2 < 2 fails and
// the result is null, as it is for an unlisted kind.
std::shared_ptr<const SpriteAsset> ShipFormationPlateEquipmentSlotHandler::KindIcon(EquipSlot kind) const {
    const auto& all = EquipSlotClass::All();
    auto found = std::find(all.begin(), all.end(), kind);
    auto at = static_cast<size_t>(found - all.begin());
    return found != all.end() && at < _equipTypeIcon.size() ? _equipTypeIcon[at] : nullptr;
}

void ShipFormationPlateEquipmentSlotHandler::StopSequence() {
    if (_iconTweenSequence) {
        _iconTweenSequence.Kill();
    }
    _iconTweenSequence = Sequence();
}

void ShipFormationPlateEquipmentSlotHandler::SetEmptyData(const ShipWorkData::ShipData::SlotInfo& slotInfo) {
    StopSequence();
    if (Object* empty = _emptyGroup.Get()) {
        empty->SetActive(true);
    }
    if (Object* equipped = _equipedGroup.Get()) {
        equipped->SetActive(false);
    }
    Image* icon = _equipmentTypeIcon.Get();
    if (!icon) {
        return;
    }
    // A fade stopped halfway leaves the icon partly transparent, so full opacity is restored
    // before a picture is chosen.
    icon->color = {1, 1, 1, 1};
    // Without a picture for the kind the slot keeps its plain equipment glyph.
    auto first = slotInfo.slotList.empty() ? nullptr : KindIcon(slotInfo.slotList.front());
    if (first) {
        icon->sprite = first;
    }
    // Just a list of exactly two kinds alternates; any other length shows its first kind alone.
    auto second = slotInfo.slotList.size() == 2 ? KindIcon(slotInfo.slotList[1]) : nullptr;
    if (!first || !second) {
        return;
    }
    Ref<Image> target(icon);
    // These callbacks run after this method has returned, so they hold a Ref and check it. The
    // fade helper below can use the raw pointer, as it is called while the sequence is being
    // built.
    auto show = [target](std::shared_ptr<const SpriteAsset> sprite) {
        return [target, sprite] {
            if (Image* shown = target.Get()) {
                shown->sprite = sprite;
            }
        };
    };
    _iconTweenSequence = Tweens::NewSequence(GetWorld());
    auto fade = [icon](float to) { return Tweens::Fade(*icon, to, 1.5f).SetEase(Ease::Linear); };
    // One round is four fades of 1.5 s, 6 s in all. The second picture goes in at 1.5 s and the
    // first returns at 4.5 s, both while the icon is fully transparent, and the round ends as it
    // began, so it repeats without a jump.
    _iconTweenSequence.Append(fade(0))
        .AppendCall(show(second))
        .Append(fade(1))
        .Append(fade(0))
        .AppendCall(show(first))
        .Append(fade(1))
        .SetLoops(-1);
    _iconTweenSequence.SetOwner(*this);
}

void ShipFormationPlateEquipmentSlotHandler::SetEquipedData(const EquipmentWorkData::EquipmentData& equipData) {
    StopSequence();
    const auto& row = equipData.masterdata;
    if (!row) {
        return;
    }
    equipId = row->ImageId;
    if (Object* empty = _emptyGroup.Get()) {
        empty->SetActive(false);
    }
    if (Object* equipped = _equipedGroup.Get()) {
        equipped->SetActive(true);
    }
    if (BaseUI* layer = BaseUI::instance()) {
        if (Image* background = _equipBackground.Get()) {
            background->sprite = layer->GetRarityBackground(row->Rarity);
        }
        if (Image* frame = _equipRarityFrame.Get()) {
            frame->sprite = layer->GetRarityFrame(row->Rarity);
        }
    }
    if (Label* text = _equipmentTypeText.Get()) {
        text->SetText(ZorvanUtility::GetString(row->Type));
    }
    Image* icon = _equipmentIcon.Get();
    if (!icon) {
        return;
    }
    // Transparent until the load delivers, so the previous piece's picture doesn't show in the new
    // piece's frame.
    icon->color = {1, 1, 1, 0};
    Ref<ShipFormationPlateEquipmentSlotHandler> self(this);
    Ref<Image> target(icon);
    int32_t asked = row->ImageId;
    J::AssetLoader::Load<SpriteAsset>(fmt::format("EquipIcon/{}", asked))
        .Subscribe(
            [self, target, asked](const std::shared_ptr<SpriteAsset>& sprite) {
                Image* shown = target.Get();
                // If picture 12 was asked for and then 15, equipId is 15 and the late answer for
                // 12 is dropped.
                if (self && shown && sprite && self->equipId == asked) {
                    shown->sprite = sprite;
                    shown->color = {1, 1, 1, 1};
                }
            },
            // A missing icon leaves the slot's picture transparent.
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

} // namespace zorvan
