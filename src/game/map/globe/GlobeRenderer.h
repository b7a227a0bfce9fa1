#pragma once

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Vertex.h"
#include "engine/render/components/WorldGraphic.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The globe's sphere: the world chart wrapped round it (longitude across the picture, east to the right, north at
/// the top), lit from one side with a soft night side. The chart point at latitude φ and longitude λ lies where a
/// pivot turned by Euler angles (φ, λ, 0) puts its marker at (0, 0, −radius).
class GlobeRenderer : public WorldGraphic {
public:
    std::shared_ptr<const SpriteAsset> sprite;
    /// The chart's package, loaded when the globe wakes unless `sprite` is set already.
    std::string chartPath;
    float radius = 5;
    int segments = 64;
    /// Towards the light, in world space.
    glm::vec3 lightDirection{-0.5f, 0.45f, -0.75f};
    Color dayColor{1, 1, 1, 1};
    Color nightColor{0.28f, 0.36f, 0.5f, 1};

    /// The sphere's point of a chart position, in the globe's own space.
    static glm::vec3 SurfacePoint(float latitude, float longitude, float radius);
    /// The Euler angles of a pivot that stands on the chart's picture point (`u`, `v` from 0 to 1, top left 0, 0).
    static glm::vec2 ChartAngles(float u, float v);

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<GlobeRenderer>& type);

protected:
    void Start() override;

private:
    void Build();

    std::vector<Vertex> vertices;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
    int built = 0;
};

} // namespace zorvan
