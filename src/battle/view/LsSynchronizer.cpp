/*
 * Carries the battle's pause over to the animated parts below one object. Awake gathers the parts,
 * OnEnable applies the current state and then listens for changes, and LateUpdate repeats a pause
 * once after enabling. All of these end in SetEnable, which may be called repeatedly with the same
 * value, since each kind of part is paused in a way that a second call doesn't disturb.
 */
#include "battle/view/LsSynchronizer.h"

#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/ParticleEffect.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LsSynchronizer::Reflect(TypeBuilder<LsSynchronizer>& type) {
    type.Method("AddParticleStartDelay", &LsSynchronizer::AddParticleStartDelay);
}

// Runs once, so parts added below the object later are not picked up here. The lists hold
// references that are tested at each use, because a part may be destroyed before this component.
void LsSynchronizer::Awake() {
    Object& root = GetObject();
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        AnimatorList.emplace_back(animator);
    }
    for (ParticleEffect* effect : root.GetComponentsInChildren<ParticleEffect>(true)) {
        ParticleSystemList.emplace_back(effect);
    }
    for (SkeletonPlayer* skeleton : root.GetComponentsInChildren<SkeletonPlayer>(true)) {
        SkeletonList.emplace_back(skeleton);
    }
    for (ClipPlayer* clip : root.GetComponentsInChildren<ClipPlayer>(true)) {
        TweenList.emplace_back(clip);
    }
}

void LsSynchronizer::OnEnable() {
    // Without a lockstep manager there is no pause to follow, and the parts run freely.
    if (!LsManager::Instance()) {
        return;
    }
    SetEnable(!LsManager::Paused());
    settle = true;
    Ref<LsSynchronizer> self(this);
    cancel = LsManager::IsPaused().Subscribe([self](bool paused) {
        if (self) {
            self->SetEnable(!paused);
        }
    });
}

void LsSynchronizer::OnDisable() {
    // The parts are left as they are; the next OnEnable brings them in line with the state of that
    // time.
    cancel.Dispose();
    settle = false;
}

void LsSynchronizer::LateUpdate() {
    if (settle) {
        settle = false;
        // Asked afresh, as the battle may have gone on since OnEnable.
        if (LsManager::Instance() && LsManager::Paused()) {
            SetEnable(false);
        }
    }
}

void LsSynchronizer::SetEnable(bool value) {
    for (const Ref<Animator>& animator : AnimatorList) {
        if (Animator* target = animator.Get()) {
            target->SetEnabled(value);
        }
    }
    for (const Ref<ParticleEffect>& effect : ParticleSystemList) {
        if (!effect.Get()) {
            continue;
        }
        ParticleSystem* target = &effect.Get()->System();
        if (!value) {
            // A system that has finished stays finished: only a running one is paused.
            if (target->IsPlaying()) {
                target->Pause();
            }
        } else if (target->IsPaused()) {
            // Only what was frozen runs on; a finished system stays finished.
            target->Play();
        }
    }
    for (const Ref<SkeletonPlayer>& skeleton : SkeletonList) {
        if (SkeletonPlayer* target = skeleton.Get()) {
            target->frozen = !value;
        }
    }
    // Runs parallel to TweenList; growing it keeps the flags already set.
    wasPlaying.resize(TweenList.size(), false);
    for (size_t i = 0; i < TweenList.size(); ++i) {
        ClipPlayer* target = TweenList[i].Get();
        if (!target) {
            continue;
        }
        if (!value && target->IsPlaying()) {
            // Remembers that the pause stopped this clip. A second freeze finds it no longer
            // playing and leaves the flag, and on resuming only flagged clips go on, so one that
            // had ended before the pause stays ended.
            wasPlaying[i] = true;
            target->Stop();
        } else if (value && wasPlaying[i]) {
            wasPlaying[i] = false;
            target->Resume();
        }
    }
}

void LsSynchronizer::AddParticleStartDelay(float delay) {
    for (const Ref<ParticleEffect>& effect : ParticleSystemList) {
        if (ParticleEffect* target = effect.Get()) {
            // Adds up over repeated calls: 0.5 twice delays by one second.
            target->startDelay += delay;
        }
    }
}

} // namespace zorvan
