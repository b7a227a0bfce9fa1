/*
 * Draws the port's water into a render target of fixed size and keeps the water moving. At start
 * the adapter takes the camera on its own object if none is set, creates the target, hands it to
 * the camera and then publishes it for whoever shows the picture. The waves component moves its
 * object each frame around the place it had at start.
 */
#include "game/port/PortOceanRenderTextureAdapter.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/ApplicationContent.h"

#include <cmath>
#include <numbers>

namespace zorvan {

void PortOceanRenderTextureAdapter::Reflect(TypeBuilder<PortOceanRenderTextureAdapter>& type) {
    type.Field("targetCamera", &PortOceanRenderTextureAdapter::targetCamera)
        .Field("water", &PortOceanRenderTextureAdapter::water);
}

void PortOceanRenderTextureAdapter::Start() {
    Reset();
    SetSize();
}

void PortOceanRenderTextureAdapter::Reset() {
    if (!targetCamera) {
        targetCamera = GetObject().GetComponent<Camera>();
    }
}

void PortOceanRenderTextureAdapter::SetSize() {
    // Dropped first, so without a renderer `target` stays empty and nothing is published.
    target.reset();
    Renderer* renderer = ApplicationContent::GetRenderer();
    if (!renderer) {
        return;
    }
    RenderTargetOptions options;
    options.depthStencil = true;
    target = renderer->CreateRenderTarget(Width, Height, "PortOcean", options);
    if (Camera* camera = targetCamera.Get()) {
        camera->targetTexture = target;
    }
    textureUpdate.OnNext(target);
}

void PortOceanRenderTextureAdapter::SetWaterSprite(const std::shared_ptr<const SpriteAsset>& sprite) {
    for (const Ref<SpriteRenderer>& strip : water) {
        if (SpriteRenderer* renderer = strip.Get()) {
            renderer->sprite = sprite;
        }
    }
}

std::shared_ptr<const SpriteAsset>
PortOceanRenderTextureAdapter::SpriteOf(const std::shared_ptr<RenderTarget>& texture) {
    if (!texture || !texture->texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->name = texture->name;
    sprite->sprite.texture = texture->texture;
    sprite->pixelSize = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return sprite;
}

void PortOceanWaves::Reflect(TypeBuilder<PortOceanWaves>& type) {
    type.Field("speed", &PortOceanWaves::speed)
        .Field("width", &PortOceanWaves::width)
        .Field("bobHeight", &PortOceanWaves::bobHeight)
        .Field("bobSeconds", &PortOceanWaves::bobSeconds);
}

void PortOceanWaves::Start() {
    // Update adds its offset to this fixed point, so the offsets do not pile up from frame to
    // frame.
    origin = GetObject().transform.LocalPosition();
}

void PortOceanWaves::Update() {
    phase += GetWorld().time.deltaTime;
    // With the defaults, a phase of 70 seconds gives 21 units, and the wrap at 19.2 leaves 1.8.
    // `width` must not be zero, since fmod would return NaN.
    float shift = std::fmod(static_cast<float>(phase) * speed, width);
    // One full swing takes `bobSeconds`: with 5, the highest point comes at 1.25 seconds.
    float bob = bobHeight * std::sin(static_cast<float>(phase) * 2 * std::numbers::pi_v<float> / bobSeconds);
    GetObject().transform.SetLocalPosition(origin + glm::vec3(shift, bob, 0));
}

} // namespace zorvan
