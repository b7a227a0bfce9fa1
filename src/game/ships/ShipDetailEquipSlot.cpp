/*
 * Switches one slot view between two looks, one for each SetData overload: the slot overload shows
 * the accepted kinds, the equipment overload shows the fitted piece. Both share the same icon
 * image, so each stops the running fade before it touches the view, and a picture load still
 * pending is dropped before the icon gets new content. The state and the piece are kept in public
 * fields, which other components read to learn what the slot holds.
 */
#include "game/ships/ShipDetailEquipSlot.h"

#include "core/Format.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/util/UtilityGraphics.h"

#include <algorithm>

namespace zorvan {

namespace {

void Shown(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get()) {
        found->SetActive(shown);
    }
}

void ShownGraphic(Image* image, bool shown) {
    if (image) {
        image->GetObject().SetActive(shown);
    }
}

/// The entry of a rarity's picture, none outside the list.
std::shared_ptr<const SpriteAsset> ByRarity(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites,
                                            int32_t rarity) {
    // Rarity counts from 1 and the list from 0, so rarity 3 takes entry 2; rarity 0 or one past
    // the list gives no picture.
    return rarity >= 1 && rarity <= static_cast<int32_t>(sprites.size()) ? sprites[static_cast<size_t>(rarity - 1)]
                                                                         : nullptr;
}

} // namespace

void ShipDetailEquipSlot::Reflect(TypeBuilder<ShipDetailEquipSlot>& type) {
    type.Field("slotTypeLabel", &ShipDetailEquipSlot::slotTypeLabel)
        .Field("slotTypeENLabel", &ShipDetailEquipSlot::slotTypeENLabel)
        .Field("equipNameLabel", &ShipDetailEquipSlot::equipNameLabel)
        .Field("attributes", &ShipDetailEquipSlot::attributes)
        .Field("level", &ShipDetailEquipSlot::level)
        .Field("levelFrame", &ShipDetailEquipSlot::levelFrame)
        .Field("equipIcon", &ShipDetailEquipSlot::equipIcon)
        .Field("equipTypeIcon", &ShipDetailEquipSlot::equipTypeIcon)
        .Field("equipFrame", &ShipDetailEquipSlot::equipFrame)
        .Field("equipFrameSprites", &ShipDetailEquipSlot::equipFrameSprites)
        .Field("equipRarityFrame", &ShipDetailEquipSlot::equipRarityFrame)
        .Field("equipRarityFrameSprites", &ShipDetailEquipSlot::equipRarityFrameSprites)
        .Field("rarity", &ShipDetailEquipSlot::rarity)
        .Field("defaultTr", &ShipDetailEquipSlot::defaultTr)
        .Field("equipTr", &ShipDetailEquipSlot::equipTr);
}

// The place of the kind in EquipSlotClass::All is its index into equipTypeIcon, so both lists must
// keep the same order. A kind that is third in All takes equipTypeIcon[2]; an unlisted kind, or a
// picture list that is too short, gives null.
std::shared_ptr<const SpriteAsset> ShipDetailEquipSlot::KindIcon(EquipSlot kind) const {
    const std::vector<EquipSlot>& all = EquipSlotClass::All();
    auto found = std::find(all.begin(), all.end(), kind);
    size_t index = static_cast<size_t>(found - all.begin());
    return found != all.end() && index < equipTypeIcon.size() ? equipTypeIcon[index] : nullptr;
}

// The handle is replaced by an empty one after the kill, so a second call finds nothing to stop
// and callers need not check first.
void ShipDetailEquipSlot::StopSequence() {
    if (iconTweenSequence) {
        iconTweenSequence.Kill();
        iconTweenSequence = Sequence();
    }
}

void ShipDetailEquipSlot::OnDestroy() {
    StopSequence();
    iconLoad.Dispose();
}

// The pending load is disposed before the icon changes; a picture of the former piece that arrived
// late would otherwise cover the kind icon.
void ShipDetailEquipSlot::SetData(const ShipWorkData::ShipData::SlotInfo& slotInfo) {
    StopSequence();
    iconLoad.Dispose();
    currentState = eState::Empty;
    data = nullptr;
    ShownGraphic(equipFrame.Get(), false);
    ShownGraphic(equipRarityFrame.Get(), false);
    Shown(levelFrame, false);
    Shown(defaultTr, true);
    Shown(equipTr, false);
    const std::vector<EquipSlot>& kinds = slotInfo.slotList;
    Image* icon = equipIcon.Get();
    if (icon) {
        icon->sprite = kinds.empty() ? nullptr : KindIcon(kinds[0]);
        // The colour is set anew each time because a stopped fade can leave the icon at a partial
        // alpha. Without a sprite the alpha is 0, so no blank white square is drawn.
        icon->color = {1, 1, 1, icon->sprite ? 1.0f : 0.0f};
    }
    if (kinds.size() == 1) {
        if (Label* label = slotTypeLabel.Get()) {
            label->SetText(EquipSlotClass::GetStringJP(kinds[0]));
        }
        if (Label* label = slotTypeENLabel.Get()) {
            label->SetText(EquipSlotClass::GetStringEN(kinds[0]));
        }
    } else if (kinds.size() == 2) {
        if (Label* label = slotTypeLabel.Get()) {
            label->SetText(
                Format("{0}/{1}", EquipSlotClass::GetStringJP(kinds[0]), EquipSlotClass::GetStringJP(kinds[1])));
        }
        // Two kinds share one line, so the English label takes the short names where a single kind
        // gets its full one.
        if (Label* label = slotTypeENLabel.Get()) {
            label->SetText(Format("{0}/{1}", EquipSlotClass::GetShortStringEN(kinds[0]),
                                  EquipSlotClass::GetShortStringEN(kinds[1])));
        }
        if (icon) {
            Ref<Image> target(icon);
            auto first = KindIcon(kinds[0]);
            auto second = KindIcon(kinds[1]);
            // Builds a callback for one sprite. It holds a Ref instead of the raw pointer and
            // looks the image up when it runs, so an image destroyed in the meantime is left
            // alone.
            auto show = [target](std::shared_ptr<const SpriteAsset> sprite) {
                return [target, sprite] {
                    if (Image* image = target.Get()) {
                        image->sprite = sprite;
                    }
                };
            };
            // One round is four fades of 1.5 s, 6 s in all: out, change to the second icon, in,
            // out, change back to the first, in. Each change falls at alpha 0, where it can't be
            // seen, and the round ends as it began, on the first icon at full alpha, so the loop
            // has no jump.
            iconTweenSequence = Tweens::NewSequence(GetWorld());
            iconTweenSequence.Append(Tweens::Fade(*icon, 0, FadeSeconds).SetEase(Ease::Linear))
                .AppendCall(show(second))
                .Append(Tweens::Fade(*icon, 1, FadeSeconds).SetEase(Ease::Linear))
                .Append(Tweens::Fade(*icon, 0, FadeSeconds).SetEase(Ease::Linear))
                .AppendCall(show(first))
                .Append(Tweens::Fade(*icon, 1, FadeSeconds).SetEase(Ease::Linear));
            iconTweenSequence.SetLoops(-1);
            iconTweenSequence.SetOwner(*this);
        }
    }
}

// The fade must stop first, as its callbacks would go on putting kind icons over the picture of
// the piece.
void ShipDetailEquipSlot::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData) {
    StopSequence();
    currentState = eState::Equiped;
    data = std::move(equipData);
    const Equipment* row = data ? data->masterdata.get() : nullptr;
    // A missing piece or one without a master row counts as rarity 0, which clears both frame
    // sprites and hides the stars below.
    const int32_t r = row ? row->Rarity : 0;
    ShownGraphic(equipFrame.Get(), true);
    ShownGraphic(equipRarityFrame.Get(), true);
    Shown(defaultTr, false);
    Shown(equipTr, true);
    if (Image* frame = equipFrame.Get()) {
        frame->sprite = ByRarity(equipFrameSprites, r);
    }
    if (Image* frame = equipRarityFrame.Get()) {
        frame->sprite = ByRarity(equipRarityFrameSprites, r);
    }
    // Star indices start at 0, so rarity 3 shows stars 0, 1 and 2 and hides the rest.
    for (size_t star = 0; star < rarity.size(); ++star) {
        Shown(rarity[star], static_cast<int32_t>(star) < r);
    }
    if (!row) {
        return;
    }
    if (Image* icon = equipIcon.Get()) {
        // The earlier load is dropped before the new one starts, so when pieces change quickly the
        // older picture can't arrive last and stay.
        iconLoad.Dispose();
        iconLoad = Utility::LoadImage(*icon, Format("EquipIcon/{0}", row->ImageId), [] {});
    }
    if (Label* name = equipNameLabel.Get()) {
        name->SetText(row->Name);
    }
    if (attributes.empty()) {
        return;
    }
    const bool isAirPlane = row->Type == GameDefine::eEquipType::AirCraft;
    size_t next = 0;
    // Bonuses are packed from the first label on: an attribute of None is skipped without using up
    // a label. If only the first and third of the four are set, they fill labels 0 and 1. An
    // amount of 12 reads as the attribute's name followed by ":+12".
    for (const auto& [attr, amount] :
         {data->GrowthType1(), data->GrowthType2(), data->AddStatusValue1(), data->AddStatusValue2()}) {
        if (attr == UnitAttr::None || next >= attributes.size()) {
            continue;
        }
        if (Label* label = attributes[next].Get()) {
            label->SetText(Format(STATUS_TEXT_FORMAT, ZorvanUtility::GetString(attr, isAirPlane), amount));
        }
        ++next;
    }
    // Blanks what a former piece with more bonuses left behind. The limit of 4 matches the four
    // values above, so labels from index 4 on are not touched.
    for (; next < attributes.size() && next < 4; ++next) {
        if (Label* label = attributes[next].Get()) {
            label->SetText({});
        }
    }
    if (data->Lv != 0) {
        if (Label* label = level.Get()) {
            label->SetText(std::to_string(data->Lv));
        }
        Shown(levelFrame, true);
    } else {
        Shown(levelFrame, false);
    }
}

} // namespace zorvan
