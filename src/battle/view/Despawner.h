#pragma once

#include "battle/units/FixedPointField.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Returns its own object to the pool it came from `delay` seconds after each spawn: in battle time with
/// `useLsTime` (held and paused with the battle), else in engine time. An object that came from no pool is
/// destroyed instead.
class Despawner : public Component, public PoolReceiver {
public:
    FixedPoint delay;
    bool useLsTime = true;

    void OnSpawned(Pool& from) override { pool = &from; }

    static void Reflect(TypeBuilder<Despawner>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fire();

    Pool* pool = nullptr;
    Disposable cancel;
};

} // namespace zorvan
