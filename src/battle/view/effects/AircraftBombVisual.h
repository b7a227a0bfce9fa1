#pragma once

#include "battle/units/BattleTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <string>

namespace zorvan {

class AircraftGroupVisual;
class SpriteRenderer;

/// A dive bomber's bomb: it drifts at a constant speed and falls from rest so that it reaches its mark at the
/// attack's delay, then shows a hit or a splash.
class AircraftBombVisual : public Component, public PoolReceiver {
public:
    Ref<SpriteRenderer> sprite;

    AircraftBombVisual& Init(AircraftGroupVisual& group, const AttackInfoPtr& info);
    AircraftBombVisual& SetHitEffect(std::string effect);
    AircraftBombVisual& SetMissEffect(std::string effect);

    glm::vec3 Target() const { return target; }
    glm::vec3 Velocity() const { return velocity; }
    /// One step of the fall, `dt` seconds long.
    void Step(float dt);

    void OnSpawned(Pool& pool) override { this->pool = &pool; }
    void OnDespawned(Pool&) override;

    static void Reflect(TypeBuilder<AircraftBombVisual>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayEffect();
    void Despawn();

    Pool* pool = nullptr;
    glm::vec3 target{0};
    glm::vec3 velocity{0};
    float a = 0;
    Ref<AircraftGroupVisual> group;
    AttackInfoPtr info;
    std::string hitEffect;
    std::string missEffect;
    bool falling = false;
};

} // namespace zorvan
