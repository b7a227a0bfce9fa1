#pragma once

#include "engine/animation/Tween.h"

namespace zorvan {

/// Binds presentation tweens to the battle's pause.
class TweenPauseSync {
public:
    /// Pauses the tween while the simulation is paused and plays it otherwise, until it completes or is killed.
    /// Without a battle clock the tween is left alone. Returns the same tween.
    static Tween LsSync(Tween tween);
};

} // namespace zorvan
