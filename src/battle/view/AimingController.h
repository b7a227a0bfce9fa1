#pragma once

#include "battle/units/UnitSide.h"
#include "core/Disposable.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class ClipPlayer;
class UnitLogic;

/// The aiming mark of a unit view: shown over the unit that the view aims at for the length of its clip (the mark
/// closes in and settles), yellow for a player ship's aim and red for an enemy's.
class AimingController : public Component {
public:
    Color PlayerColor{1, 0.92f, 0.016f, 1};
    Color EnemyColor{1, 0, 0, 1};
    Ref<ClipPlayer> Anim;
    /// Seconds of `Anim`'s clip, taken when the mark is made: how long it shows.
    float duration = 0;

    void SetSide(UnitSide side);
    void SetTarget(UnitLogic* unit);
    Object* Target() const { return target.Get(); }

    static void Reflect(TypeBuilder<AimingController>& type);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { cancel.Dispose(); }

private:
    Ref<Object> target;
    Disposable cancel;
};

} // namespace zorvan
