/*
 * Draws one row from numbers its caller supplies, and holds the small formatter that turns them
 * into text. The row is first bound with SetUnit; after that the caller writes Value and calls
 * Sync with the largest value and the total over all rows, since a row knows only its own figure.
 */
#include "battle/view/effects/DamageStatsItem.h"

#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "data/model/ShipTypeClass.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace zorvan {

std::string FormatFigures(const std::string& format, double value, double share) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        // "{0:F1}" or "{1:P0}": an argument, a kind and a number of decimals.
        if (format[i] == '{' && i + 5 < format.size() && format[i + 2] == ':' && format[i + 5] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1') && (format[i + 3] == 'F' || format[i + 3] == 'P') &&
            format[i + 4] >= '0' && format[i + 4] <= '9') {
            double number = format[i + 1] == '0' ? value : share;
            int decimals = format[i + 4] - '0';
            if (format[i + 3] == 'P') {
                // The inner braces take the second argument as the precision: a share of 0.256
                // under "{1:P0}" gives "26%".
                out += fmt::format("{:.{}f}%", number * 100, decimals);
            } else {
                out += fmt::format("{:.{}f}", number, decimals);
            }
            i += 6;
            continue;
        }
        // Whatever does not match the whole six-character form is copied through, so "{0:F12}" or
        // "{2:F0}" appears as written.
        out += format[i++];
    }
    return out;
}

void DamageStatsItem::Awake() {
    FindParts();
}

// Looks up only empty references, so repeated calls keep what is bound. A missing child leaves its
// reference null, and SetUnit and Sync skip that part.
void DamageStatsItem::FindParts() {
    Object& self = GetObject();
    if (!Bar) {
        if (Object* found = self.Find("BarBg/Bar")) {
            Bar = Ref<Image>(found->GetComponent<Image>());
        }
    }
    if (!NameText) {
        if (Object* found = self.Find("NameText")) {
            NameText = Ref<Label>(found->GetComponent<Label>());
        }
    }
    if (!DamageText) {
        if (Object* found = self.Find("DamageText")) {
            DamageText = Ref<Label>(found->GetComponent<Label>());
        }
    }
}

void DamageStatsItem::SetUnit(UnitLogic* unit) {
    // The panel is made while hidden, before its items wake.
    FindParts();
    Unit = unit;
    if (Bar && unit && unit->Status) {
        glm::vec4 colour = ShipTypeClass::ToColor(unit->Status->ShipType);
        Bar->color = Color{colour.r, colour.g, colour.b, colour.a};
    }
    if (NameText && unit) {
        // Without a ship master record the unit's own name is used.
        std::string name = unit->Status && unit->Status->ShipMaster ? unit->Status->ShipMaster->ShipName : unit->Name;
        NameText->SetText(IsFriend(unit) ? "(S) " + name : name);
    }
}

// Value 30 with max 60 and total 120 fills half the bar and gives a share of 25%. The checks avoid
// a division by zero while nothing has been counted.
void DamageStatsItem::Sync(float max, float total) {
    if (Bar) {
        Bar->SetFillAmount(max > 0 ? Value / max : 0.0f);
    }
    if (DamageText) {
        DamageText->SetText(FormatFigures(DamageFormat, Value, total > 0 ? Value / total : 0.0f));
    }
}

void DamageStatsItem::Reflect(TypeBuilder<DamageStatsItem>& type) {
    type.Field("Bar", &DamageStatsItem::Bar)
        .Field("NameText", &DamageStatsItem::NameText)
        .Field("DamageText", &DamageStatsItem::DamageText)
        .Field("DamageFormat", &DamageStatsItem::DamageFormat);
}

} // namespace zorvan
