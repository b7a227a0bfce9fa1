#pragma once

#include "core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class Animator;
class ClipPlayer;
class ParticleEffect;
class SkeletonPlayer;

/// Freezes what animates under its object while the battle is held or paused (animators, particles, skeletons,
/// clip animations) and lets it run on when the battle goes on. The parts are gathered when it wakes.
class LsSynchronizer : public Component {
public:
    std::vector<Ref<Animator>> AnimatorList;
    std::vector<Ref<ParticleEffect>> ParticleSystemList;
    std::vector<Ref<SkeletonPlayer>> SkeletonList;
    std::vector<Ref<ClipPlayer>> TweenList;

    /// Runs (true) or freezes (false) everything in the lists.
    void SetEnable(bool value);
    /// Seconds more before each particle system's first emission.
    void AddParticleStartDelay(float delay);

    static void Reflect(TypeBuilder<LsSynchronizer>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Disposable cancel;
    /// The parts under it are enabled after it and start by themselves; the pause is laid on them once more at
    /// the end of the frame in which it was enabled.
    bool settle = false;
    std::vector<bool> wasPlaying;
};

} // namespace zorvan
