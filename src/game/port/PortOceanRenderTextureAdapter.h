#pragma once

#include "core/Subject.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

/// Renders the port's ocean into a texture of its own, smaller than the screen, and tells the port each time it
/// makes a new one.
class PortOceanRenderTextureAdapter : public Component {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 720;

    std::shared_ptr<RenderTarget> target;
    Ref<Camera> targetCamera;
    Subject<std::shared_ptr<RenderTarget>> textureUpdate;
    /// The strips of water that the ocean's waves move; they take the picture the port loaded.
    std::vector<Ref<SpriteRenderer>> water;

    /// Finds the camera on this object.
    void Reset();
    /// A new texture for the camera, published on `textureUpdate`.
    void SetSize();
    void SetWaterSprite(const std::shared_ptr<const SpriteAsset>& sprite);

    /// A sprite that shows `texture` whole, for an image.
    static std::shared_ptr<const SpriteAsset> SpriteOf(const std::shared_ptr<RenderTarget>& texture);

    static void Reflect(TypeBuilder<PortOceanRenderTextureAdapter>& type);

protected:
    void Start() override;
};

/// The swell of the port's water: the strips drift sideways at their own speeds and wrap, and bob gently.
class PortOceanWaves : public Component {
public:
    /// World units per second, sideways.
    float speed = 0.3f;
    /// Width of one strip: where it wraps.
    float width = 19.2f;
    float bobHeight = 0.04f;
    float bobSeconds = 5;

    static void Reflect(TypeBuilder<PortOceanWaves>& type);

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 origin{0};
    double phase = 0;
};

} // namespace zorvan
