#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/components/WorldGraphic.h"

namespace zorvan {

/// A particle system on an object: it follows the object, ages its particles with the game's time and draws them
/// in the world. It emits by rate only while `emitting`; otherwise only what is emitted by hand.
class UIParticleSystem : public WorldGraphic {
public:
    ParticleSystem system;

    // What templates set; copied into the system's settings when it wakes.
    /// The picture of every particle; without one they are plain squares.
    std::shared_ptr<const SpriteAsset> sprite;
    float lifetime = 0.6f;
    float speed = 0.5f;
    float size = 0.08f;
    float endSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// Radius of the circle the particles start from.
    float radius = 0;
    float rateOverTime = 0;
    bool emitting = false;

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<UIParticleSystem>& type);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace zorvan
