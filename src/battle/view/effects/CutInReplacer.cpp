/*
 * Looks up, when it wakes, the picture and label references that a cut-in template left unset, and
 * keeps those already set.
 */
#include "battle/view/effects/CutInReplacer.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

void CutInReplacer::Awake() {
    if (!ReplaceSprite) {
        // Starts from the children, so an Image on the object itself is not taken as the picture.
        for (Object* child : GetObject().Children()) {
            if (auto* image = child->GetComponentInChildren<Image>(true)) {
                ReplaceSprite = Ref<Image>(image);
                break;
            }
        }
    }
    if (ReplaceTexts.empty()) {
        for (Label* label : GetObject().GetComponentsInChildren<Label>(true)) {
            ReplaceTexts.push_back(Ref<Label>(label));
        }
    }
}

void CutInReplacer::Reflect(TypeBuilder<CutInReplacer>& type) {
    type.Field("ReplaceSprite", &CutInReplacer::ReplaceSprite).Field("ReplaceTexts", &CutInReplacer::ReplaceTexts);
}

} // namespace zorvan
