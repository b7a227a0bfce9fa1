#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/render/components/WorldGraphic.h"

namespace zorvan {

/// A picture in the world, lying in its object's xy plane or, as a billboard, always facing the camera.
class SpriteRenderer : public WorldGraphic {
public:
    std::shared_ptr<const SpriteAsset> sprite;
    Color color;
    /// World units of the picture's width and height; zero takes its size at 100 %.
    glm::vec2 size{0};
    glm::vec2 pivot{0.5f};
    bool billboard = false;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<SpriteRenderer>& type);
};

} // namespace zorvan
