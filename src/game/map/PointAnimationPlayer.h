#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>

namespace zorvan {

class Animator;
class CrosshairPlayer;

/// Drives the animator of one point marker: its entry after the crosshair, its exit, the reachable look, and the
/// tap, which waits for the crosshair before its action runs.
class PointAnimationPlayer : public Component {
public:
    Ref<Animator> _animator;
    Ref<CrosshairPlayer> _crosshairPlayer;

    /// The animator's parameters.
    static constexpr const char* IsComplex = "isComplex";
    static constexpr const char* In = "in";
    static constexpr const char* IsActive = "isActive";
    static constexpr const char* Out = "out";
    /// Seconds from the crosshair to the marker's entry.
    static constexpr float InDelay = 0.3f;

    void SetCrosshairPlayer(CrosshairPlayer* player);
    void PlayInAnimation();
    void PlayOutAnimation();
    void SetActiveAnimation(bool isActive);
    void PlayClickAnimation(std::function<void()> onFinish);
    /// A map already in progress shows its points at once.
    void InitPointToShow();

    static void Reflect(TypeBuilder<PointAnimationPlayer>& type);
};

} // namespace zorvan
