/*
 * Shows one ship's love index as a heart picture, a number, a filled bar and a line of text on the
 * attribute effect, skipping each part that is not bound.
 */
#include "game/ships/ShipLoveIndexFrame.h"

#include "core/Format.h"
#include "data/model/ZorvanUtility.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"

#include <algorithm>

namespace zorvan {

void ShipLoveIndexFrame::Reflect(TypeBuilder<ShipLoveIndexFrame>& type) {
    type.Field("icon", &ShipLoveIndexFrame::icon)
        .Field("value", &ShipLoveIndexFrame::value)
        .Field("bar", &ShipLoveIndexFrame::bar)
        .Field("effect", &ShipLoveIndexFrame::effect);
}

void ShipLoveIndexFrame::SetData(int loveIndex, bool isCV) {
    const int heart = ZorvanUtility::GetLoveIconIndex(loveIndex);
    // An index outside the loaded icons, or an empty icon list, keeps the present sprite.
    if (Image* image = icon.Get(); image && heart >= 0 && heart < static_cast<int>(icons.size())) {
        image->sprite = icons[static_cast<size_t>(heart)];
    }
    if (Label* label = value.Get()) {
        label->SetText(std::to_string(loveIndex));
    }
    if (Image* fill = bar.Get()) {
        // An index of 45 fills 0.45 of the bar; values below 0 or above 100 stop at its ends while
        // the number still shows them unchanged.
        fill->SetFillAmount(std::clamp(static_cast<float>(loveIndex) / 100.0f, 0.0f, 1.0f));
    }
    if (Label* label = effect.Get()) {
        // Integer division makes the bonus rise in steps of 20: 39 gives 1, 40 gives 2 and 100
        // gives 5.
        label->SetText(Format(TextLookup::Get("equip0013"), ZorvanUtility::GetString(UnitAttr::GunPower, isCV),
                              ZorvanUtility::GetString(UnitAttr::TorpedoPower, isCV), loveIndex / 20));
    }
}

} // namespace zorvan
