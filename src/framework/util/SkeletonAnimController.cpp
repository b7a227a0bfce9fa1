/*
 * Switches skins by toggling body parts and plays named clips, tracking when each play ends. Awake
 * puts the character in its base look with the completion flags cleared, and Init can be called
 * again to return to that state. ChangeTargetSkin and Play then work from the public lists by
 * name. Completion comes from a timer of the clip's length, not from the animator.
 */
#include "framework/util/SkeletonAnimController.h"

#include "core/Rx.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

namespace {

// A reference that leads to no object is skipped, so a skin with an unset part still applies to
// the rest.
void Show(const Ref<Object>& part, bool shown) {
    if (Object* object = part.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void SkeletonAnimController::Reflect(TypeBuilder<SkeletonAnimController>& type) {
    type.Field("BakeAnimator", &SkeletonAnimController::BakeAnimator)
        .Field("ChangedSkin", &SkeletonAnimController::ChangedSkin)
        .Field("AnimationSets", &SkeletonAnimController::AnimationSets)
        .Method("ChangeTargetSkin", &SkeletonAnimController::ChangeTargetSkin);
}

void SkeletonAnimController::Awake() {
    Init();
}

void SkeletonAnimController::Init() {
    ChangeBaseSkin();
    SetAnimationFlag();
}

void SkeletonAnimController::ChangeBaseSkin() {
    const std::vector<Changeset>& sets = ChangedSkin;
    for (size_t i = 0; i < sets.size(); ++i) {
        for (size_t j = 0; j < sets[i].BodyBase.size(); ++j) {
            // Base parts of later changesets are not switched on here; just their targets are
            // hidden.
            if (i == 0) {
                Show(sets[0].BodyBase[j], true);
            }
            if (j < sets[i].BodyTarget.size()) {
                Show(sets[i].BodyTarget[j], false);
            }
        }
    }
}

void SkeletonAnimController::SetAnimationFlag() {
    for (AnimationSet& set : AnimationSets) {
        set.isComplete = false;
    }
}

// Names come in changeset order and may repeat, since nothing here makes them unique.
std::optional<std::vector<std::string>> SkeletonAnimController::GetSkinNames() const {
    if (ChangedSkin.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Changeset& set : ChangedSkin) {
        names.push_back(set.SkinName);
    }
    return names;
}

// Skins put on earlier are not taken off, so call ChangeBaseSkin first to replace one with
// another.
void SkeletonAnimController::ChangeTargetSkin(const std::string& _name) {
    for (const Changeset& set : ChangedSkin) {
        if (set.SkinName != _name) {
            continue;
        }
        for (size_t j = 0; j < set.BodyBase.size(); ++j) {
            // Hiding comes before showing, so a part listed as both base and target at the same
            // position ends up visible. A base part without a counterpart is just hidden.
            Show(set.BodyBase[j], false);
            if (j < set.BodyTarget.size()) {
                Show(set.BodyTarget[j], true);
            }
        }
    }
}

void SkeletonAnimController::Play(const std::string& _animname, bool _isloop) {
    auto found = std::find_if(AnimationSets.begin(), AnimationSets.end(),
                              [&](const AnimationSet& set) { return set.AnimationName == _animname; });
    if (found == AnimationSets.end()) {
        return;
    }
    // The timer callback keeps an index, not a pointer, because AnimationSets is public and a
    // resize could move its elements; the callback checks the bounds again.
    const size_t index = static_cast<size_t>(found - AnimationSets.begin());
    found->isComplete = false;
    const std::shared_ptr<const AnimClip>& clip = found->AnimationDat;
    if (Animator* animator = BakeAnimator.Get(); animator && clip) {
        // The clip may be shared with other sets and templates; the animator plays it as this call asks.
        animator->SetClipLoop(clip->name, _isloop);
        animator->Play(clip->name);
    }
    // A set without a clip has length 0, so a non-looping play of it completes as soon as the
    // timer fires. A clip of 1.5 s sets isComplete 1.5 s after this call.
    const double length = clip ? clip->length : 0.0;
    Ref<SkeletonAnimController> self(this);
    // The play is over once the clip's length has passed; a looping one never is.
    Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(length)))
        .Subscribe([self, index, _isloop](int64_t) {
            if (self && !_isloop && index < self->AnimationSets.size()) {
                self->AnimationSets[index].isComplete = true;
            }
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
