#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// On the root of a one-shot effect: gives the effect back to its pool once every particle effect under it has
/// played out and at least `seconds` have passed, not counting the time the battle is held.
class EffectReturn : public Component, public PoolReceiver {
public:
    float seconds = 0;

    void OnSpawned(Pool& pool) override;
    void OnDespawned(Pool& pool) override;

    static void Reflect(TypeBuilder<EffectReturn>& type);

protected:
    void OnEnable() override { age = 0; }
    void Update() override;

private:
    Pool* pool = nullptr;
    float age = 0;
};

} // namespace zorvan
