/*
 * Label and arrow are set independently, so either may be null; the angle is absolute, so repeated
 * calls do not add up.
 */
#include "game/ships/OrderText.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"

namespace zorvan::ZorvanUtility {

void SetOrderText(Label* label, Object* arrow, bool isDescending) {
    if (label) {
        label->text = TextLookup::Get(isDescending ? "common0008" : "common0009");
    }
    if (arrow) {
        arrow->transform.SetLocalEulerAngles({0, 0, isDescending ? 180.0f : 0.0f});
    }
}

} // namespace zorvan::ZorvanUtility
