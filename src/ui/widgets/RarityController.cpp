/*
 * Shows a rarity by switching star objects on and off, using the stars set beforehand or those
 * `Awake` collects.
 */
#include "ui/widgets/RarityController.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"

namespace zorvan {

void RarityController::Reflect(TypeBuilder<RarityController>& type) {
    type.Field("starList", &RarityController::starList).Method("SetRarity", &RarityController::SetRarity);
}

void RarityController::Awake() {
    if (starList.empty()) {
        for (Image* image : GetObject().GetComponentsInChildren<Image>(true)) {
            starList.emplace_back(&image->GetObject());
        }
    }
}

void RarityController::SetRarity(int rarity) {
    // With rarity 3, stars 4 and 3 are hidden and stars 2 to 0 shown. A shorter list is fine, and
    // entries past the fifth are left as they are.
    for (int i = MAX_RARITY - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) < starList.size()) {
            if (Object* star = starList[static_cast<size_t>(i)].Get()) {
                star->SetActive(i < rarity);
            }
        }
    }
}

} // namespace zorvan
