#pragma once

#include "engine/render/Color.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/components/WorldGraphic.h"

namespace zorvan {

/// The painted sky behind the battle, drawn only down to `cut` (local units from its centre, y up): below that
/// the near sea always covers it, so those pixels are not painted twice. The picture has no transparency, so with
/// `opaque` it is drawn without blending.
class BattleSky : public WorldGraphic {
public:
    std::shared_ptr<const SpriteAsset> sprite;
    Color color;
    glm::vec2 size{26.7f, 15};
    float cut = -1e9f;
    bool opaque = false;

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<BattleSky>& type);
};

} // namespace zorvan
