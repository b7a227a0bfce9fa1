/*
 * Writes one of the template's colours into the material of the image on the same object. `Start`
 * prepares the material and the parameter name, and `Set` makes up for either when it is still
 * missing, so it also works before `Start` has run. Changing `colorIndex` alone shows nothing
 * until `Set` is called.
 */
#include "game/equipment/EquipOutLinePropertySetter.h"

#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace zorvan {

void EquipOutLinePropertySetter::Reflect(TypeBuilder<EquipOutLinePropertySetter>& type) {
    type.Field("rarityColor", &EquipOutLinePropertySetter::rarityColor)
        .Field("colorIndex", &EquipOutLinePropertySetter::colorIndex)
        .Method("Set", &EquipOutLinePropertySetter::Set);
}

void EquipOutLinePropertySetter::Start() {
    propertyId = OutlineColor;
    TakeMaterial();
}

void EquipOutLinePropertySetter::TakeMaterial() {
    if (Image* image = GetObject().GetComponent<Image>()) {
        target = image->material;
    }
}

void EquipOutLinePropertySetter::Set() {
    if (!target) {
        TakeMaterial();
    }
    if (propertyId.empty()) {
        propertyId = OutlineColor;
    }
    if (!target) {
        return;
    }
    // With three colours the indices 0 to 2 pass; -1 or 3 logs a warning and the material keeps
    // its colour.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(rarityColor.size())) {
        Log::Warning("[EquipOutLinePropertySetter] no colour {} of {}", colorIndex, rarityColor.size());
        return;
    }
    target->SetColor(propertyId, rarityColor[static_cast<size_t>(colorIndex)]);
}

} // namespace zorvan
