#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/render/components/WorldGraphic.h"

namespace zorvan {

/// The sea under the battle: its picture laid on the water plane (y 0) in tiles over `area` (min x, min z, max x,
/// max z), drifting along x at `speed` units a second as the fleet sails on. The far edge of each tile is the top
/// of the picture; the last `fade` units toward the far side fade out.
class SeaSurface : public WorldGraphic {
public:
    std::shared_ptr<const SpriteAsset> sprite;
    Color color;
    glm::vec2 tileSize{16, 9};
    glm::vec4 area{-20, -8, 30, 40};
    float speed = -0.5f;
    /// Units over which the far edge fades out into the backdrop.
    float fade = 0;
    /// Freezes the drift (a paused battle).
    bool frozen = false;

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<SeaSurface>& type);

protected:
    void Update() override;

private:
    float offset = 0;
};

} // namespace zorvan
