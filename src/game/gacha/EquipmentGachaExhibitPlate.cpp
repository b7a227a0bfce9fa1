/*
 * Fills a plate with one piece of equipment and, for most types, keeps fading between two sets of
 * four text lines. SetData stores the item, writes the fixed parts and builds an endless sequence.
 * The sequence calls SetProperty and SetBaseAttr in turn, and both read the stored item and write
 * through SetLine. Because they share the same labels, each has to overwrite all four lines.
 */
#include "game/gacha/EquipmentGachaExhibitPlate.h"

#include "data/model/ZorvanUtility.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/RarityController.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

using eEquipType = GameDefine::eEquipType;

/// The shortest decimal form: 12.5, 1.5, 3.
std::string Decimal(double value) {
    return fmt::format("{}", value);
}

} // namespace

void EquipmentGachaExhibitPlate::Reflect(TypeBuilder<EquipmentGachaExhibitPlate>& type) {
    type.Field("icon", &EquipmentGachaExhibitPlate::icon)
        .Field("rarityBackground", &EquipmentGachaExhibitPlate::rarityBackground)
        .Field("rarityFrame", &EquipmentGachaExhibitPlate::rarityFrame)
        .Field("rarity", &EquipmentGachaExhibitPlate::rarity)
        .Field("equipmentName", &EquipmentGachaExhibitPlate::equipmentName)
        .Field("attrLabel", &EquipmentGachaExhibitPlate::attrLabel)
        .Field("attr", &EquipmentGachaExhibitPlate::attr)
        .Field("equipmentTypeIcon", &EquipmentGachaExhibitPlate::equipmentTypeIcon)
        .Field("equipmentTypeSprites", &EquipmentGachaExhibitPlate::equipmentTypeSprites)
        .Field("weaponType", &EquipmentGachaExhibitPlate::weaponType)
        .Field("damageType", &EquipmentGachaExhibitPlate::damageType)
        .Field("uiAnimation", &EquipmentGachaExhibitPlate::uiAnimation)
        .Field("canvasGroup", &EquipmentGachaExhibitPlate::canvasGroup);
}

// Armour-piercing and high-explosive guns of one size share a text, made of the size's word and a
// common second word. No value means the type has no text here, and SetData then leaves the label
// untouched.
std::optional<std::string> EquipmentGachaExhibitPlate::WeaponTypeText(DamageType type) {
    auto gun = [](const char* hull) { return TextLookup::Get(hull) + TextLookup::Get("property0081"); };
    switch (type) {
    case DamageType::SmallAP:
    case DamageType::SmallHE:
        return gun("property0067");
    case DamageType::MediumAP:
    case DamageType::MediumHE:
        return gun("property0068");
    case DamageType::LargeAP:
    case DamageType::LargeHE:
        return gun("property0069");
    case DamageType::ExLargeAP:
    case DamageType::ExLargeHE:
        return gun("property0071");
    case DamageType::TorpedoBomber:
        return TextLookup::Get("property0038");
    case DamageType::DiveBomber:
        return TextLookup::Get("property0039");
    case DamageType::Torpedo:
        return TextLookup::Get("property0034");
    default:
        return std::nullopt;
    }
}

std::array<std::pair<std::string, std::string>, 4> EquipmentGachaExhibitPlate::Properties(const Equipment& row) {
    // Power, hit rate and critical rate are stored in tenths of a percent, and the cooldown in
    // thousandths: 125 becomes "12.5%" and 1500 becomes "1.5". Dividing by a floating-point number
    // keeps the fraction.
    return {{{TextLookup::Get("property0080"), Decimal(row.WeaponPowerFactor / 10.0) + "%"},
             {TextLookup::Get("property0009"), Decimal(row.WeaponCooldown / 1000.0)},
             {TextLookup::Get("property0078"), Decimal(row.WeaponHitRate / 10.0) + "%"},
             {TextLookup::Get("property0079"), Decimal(row.WeaponCritRate / 10.0) + "%"}}};
}

void EquipmentGachaExhibitPlate::SetData(const EquipmentDataWithSprite& d) {
    // Setting the same item again changes nothing, so a running fade isn't thrown back to its
    // start. Data without a row never counts as the same.
    if (data.masterData && d.masterData && data.masterData->Id == d.masterData->Id) {
        return;
    }
    data = d;
    // The old sequence has to stop first, or it would go on fading the group and swapping lines
    // beneath the new item. It may have stopped halfway through a fade, hence the reset to full
    // alpha.
    sequence.Kill();
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    if (Image* picture = icon.Get()) {
        picture->sprite = d.sprite;
        // With no sprite the image turns fully transparent instead of showing a plain white box.
        picture->color = {1, 1, 1, d.sprite ? 1.0f : 0.0f};
    }
    // Everything below reads the row, so data without one changes only the picture and the alpha.
    if (!d.masterData) {
        return;
    }
    const Equipment& row = *d.masterData;
    if (Label* name = equipmentName.Get()) {
        name->SetText(row.Name);
    }
    if (RarityController* stars = rarity.Get()) {
        stars->SetRarity(row.Rarity);
    }
    if (BaseUI* layer = BaseUI::instance()) {
        if (Image* back = rarityBackground.Get()) {
            back->sprite = layer->GetRarityBackground(row.Rarity);
        }
        if (Image* frame = rarityFrame.Get()) {
            frame->sprite = layer->GetRarityFrame(row.Rarity);
        }
    }
    // The base attributes are written at once: the sequence starts by showing them, and
    // anti-aircraft guns and modules, which get no sequence, stay on them.
    SetBaseAttr();
    CanvasGroup* group = canvasGroup.Get();
    if (group && row.Type != eEquipType::AAGun && row.Type != eEquipType::Module) {
        Ref<EquipmentGachaExhibitPlate> self(this);
        auto fade = [group](float to, float seconds) {
            return Tweens::Fade(*group, to, seconds).SetEase(Ease::Linear);
        };
        sequence = Tweens::NewSequence(GetWorld());
        // Fading to 1 when the alpha is already 1 serves as a pause. One round takes 8 s: the
        // weapon properties replace the attributes at 3 s and the attributes return at 7 s, both
        // at alpha 0, so the change of text isn't seen.
        sequence.Append(fade(1, 2))
            .Append(fade(0, 1))
            .AppendCall([self] {
                // The call can come due after the plate is gone, so the Ref is tested before use.
                if (self) {
                    self->SetProperty();
                }
            })
            .Append(fade(1, 1))
            .Append(fade(1, 2))
            .Append(fade(0, 1))
            .AppendCall([self] {
                if (self) {
                    self->SetBaseAttr();
                }
            })
            .Append(fade(1, 1))
            .SetLoops(-1)
            .SetOwner(*this);
    }
    if (Image* typeIcon = equipmentTypeIcon.Get()) {
        auto index = static_cast<size_t>(row.Type);
        // The sprites are indexed by the enum's value, so their order must follow eEquipType. A
        // type beyond the end gets no sprite and a transparent icon.
        typeIcon->sprite = index < equipmentTypeSprites.size() ? equipmentTypeSprites[index] : nullptr;
        typeIcon->color = {1, 1, 1, typeIcon->sprite ? 1.0f : 0.0f};
    }
    Label* weapon = weaponType.Get();
    Label* damage = damageType.Get();
    switch (row.Type) {
    case eEquipType::Gun:
    case eEquipType::Torpedo:
    case eEquipType::AirCraft:
        if (damage) {
            damage->SetText(ZorvanUtility::GetStringShort(row.WeaponType));
        }
        if (std::optional<std::string> text = WeaponTypeText(row.WeaponType); text && weapon) {
            weapon->SetText(*text);
        }
        break;
    case eEquipType::AAGun:
    case eEquipType::Module:
        if (damage) {
            // These types show no damage type, and the label is emptied because the plate may
            // still carry the text of the item before.
            damage->SetText("");
        }
        if (weapon) {
            weapon->SetText(TextLookup::Get(row.Type == eEquipType::AAGun ? "property0017" : "property0018"));
        }
        break;
    default:
        break;
    }
}

void EquipmentGachaExhibitPlate::SetLine(size_t index, const std::string& label, const std::string& value) {
    // The two label arrays are checked separately, so a line can have a name without a value or
    // the reverse, and an index past the end is ignored.
    if (index < attrLabel.size()) {
        if (Label* text = attrLabel[index].Get()) {
            text->SetText(label);
        }
    }
    if (index < attr.size()) {
        if (Label* text = attr[index].Get()) {
            text->SetText(value);
        }
    }
}

void EquipmentGachaExhibitPlate::SetBaseAttr() {
    if (!data.masterData) {
        return;
    }
    const Equipment& row = *data.masterData;
    bool plane = row.Type == eEquipType::AirCraft;
    size_t line = 0;
    for (auto [attribute, value] :
         {std::pair{row.GrowthType1, row.Type1Max}, std::pair{row.GrowthType2, row.Type2Max},
          std::pair{row.AddStatus1, row.AddStatusValue1}, std::pair{row.AddStatus2, row.AddStatusValue2}}) {
        // Unset attributes take up no line, so later ones move up: with GrowthType2 unset,
        // AddStatus1 lands on the second line.
        if (attribute == UnitAttr{} || line >= 4) {
            continue;
        }
        SetLine(line++, ZorvanUtility::GetString(attribute, plane), ZorvanUtility::GetValueString(attribute, value));
    }
    for (; line < 4; ++line) {
        SetLine(line, "", "");
    }
}

void EquipmentGachaExhibitPlate::SetProperty() {
    if (!data.masterData) {
        return;
    }
    // The lines are worked out from the stored row at each call, and there are exactly four, so no
    // attribute line is left standing.
    auto lines = Properties(*data.masterData);
    for (size_t i = 0; i < lines.size(); ++i) {
        SetLine(i, lines[i].first, lines[i].second);
    }
}

} // namespace zorvan
