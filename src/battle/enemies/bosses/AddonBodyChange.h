#pragma once

#include "battle/units/AssetRequests.h"
#include "core/FixedPoint.h"
#include "core/Subject.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

class UnitLogic;

/// How an add-on replaces its unit by another enemy when the unit's HP falls to a ratio. A plain record inside the
/// add-on: it keeps no state of its own.
struct AddonBodyChange {
    struct EffectItem {
        /// Seconds after the change.
        FixedPoint Delay;
        std::string Name;

        static void Reflect(TypeBuilder<EffectItem>& type);
    };

    /// What the views are told of a change: they swap the bodies `SpawnDelay` after it and show the effects.
    struct Notice {
        UnitLogic* before = nullptr;
        UnitLogic* after = nullptr;
        const AddonBodyChange* change = nullptr;
    };

    FixedPoint HpRatio;
    /// The replacement's Enemy id; below 1 the change is off.
    int EnemyId = 0;
    std::string ChangeMotion;
    FixedPoint SpawnDelay;
    FixedPoint RegisterDelay;
    std::vector<EffectItem> Effects;

    void OnPreload(AssetRequests& queue) const;
    /// Arms the change on the unit: its HP can no longer fall below the ratio, and the first hit that would take it
    /// lower starts the change. A replacement that names no Enemy row is logged and the change stays off, so the
    /// unit can still be sunk.
    void Init(UnitLogic* unit) const;
    void OnTrigger(UnitLogic* before, int index) const;

    /// Every change as it starts, for the views.
    static Subject<Notice>& Changes();

    static void Reflect(TypeBuilder<AddonBodyChange>& type);
};

} // namespace zorvan
