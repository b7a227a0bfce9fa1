/*
 * Supplies what world graphics share: their sorting fields, their item style and a material
 * created on first request.
 */
#include "engine/render/components/WorldGraphic.h"

#include "engine/scene/Object.h"

namespace zorvan {

void WorldGraphic::Reflect(TypeBuilder<WorldGraphic>& type) {
    type.Field("sortingLayer", &WorldGraphic::sortingLayer).Field("sortingOrder", &WorldGraphic::sortingOrder);
}

ItemStyle WorldGraphic::Style(const char* name) const {
    ItemStyle style;
    style.name = name;
    // The mask keeps the layer within 0 to 31, the bits of a camera's 32-bit culling mask; 33
    // becomes 1.
    style.layer = static_cast<uint32_t>(GetObject().layer) & 31u;
    style.sortLayer = sortingLayer;
    style.order = sortingOrder;
    style.material = material;
    return style;
}

Material& WorldGraphic::GetMaterial() {
    if (!material) {
        material = std::make_shared<Material>(nullptr, GetObject().name);
    }
    return *material;
}

} // namespace zorvan
