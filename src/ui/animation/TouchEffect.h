#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/UIParticleSystem.h"

#include <functional>
#include <vector>

namespace zorvan {

/// The sparkle under the player's finger: a burst where a touch begins and a trail while it is held. It survives
/// scene changes.
class TouchEffect : public Component {
public:
    /// Emit one particle when a touch begins.
    std::vector<Ref<UIParticleSystem>> once;
    /// Emit one particle in every frame of a held touch, the first one included.
    std::vector<Ref<UIParticleSystem>> continuous;
    /// Maps the touch into the world.
    Ref<Camera> cam;
    ParticleSystem::EmitParams param;

    /// The camera of the base UI layer, which the layer installs while it lives; used once start-up has finished.
    using CameraSource = std::function<Camera*()>;
    static void SetUICameraSource(CameraSource source);

    /// Authoring: every particle system on the element and below it bursts at a touch.
    void Reset();

    static void Reflect(TypeBuilder<TouchEffect>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool wasDown = false;
};

} // namespace zorvan
