/*
 * Keeps a mark on the currently selected unit. Init gathers the sprites and subscribes to the UI's
 * selection stream; each change passes through SetTarget, which stores the unit, points the
 * follower at it and fires an animator trigger. Separately, Update checks whether the AI steers
 * that unit and recolours the sprites only when the answer changes.
 */
#include "battle/view/SelectMark.h"

#include "battle/units/AutoPlayer.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisualFollower.h"
#include "engine/animation/Animator.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace zorvan {

namespace {

/// The animator's trigger ids, computed once.
struct AnimHash {
    int show = Animator::StringToHash("Show");
    int hide = Animator::StringToHash("Hide");
};

const AnimHash& Hashes() {
    static const AnimHash hashes;
    return hashes;
}

} // namespace

void SelectMark::Reflect(TypeBuilder<SelectMark>& type) {
    type.Field("normalColor", &SelectMark::normalColor)
        .Field("autoColor", &SelectMark::autoColor)
        .Field("anim", &SelectMark::anim)
        .Field("follower", &SelectMark::follower);
}

void SelectMark::Init() {
    // Emptied first, so that a second call does not list the sprites twice.
    renderers.clear();
    for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        renderers.emplace_back(sprite);
    }
    // The callback holds a Ref and tests it, so an event that comes after the mark is gone does
    // nothing.
    Ref<SelectMark> self(this);
    UIManager::ObserveCurrentUnitChange()
        .Subscribe([self](UnitLogic* unit) {
            if (self) {
                self->SetTarget(unit);
            }
        })
        .AddTo(Lifetime());
}

void SelectMark::SetTarget(UnitLogic* unit) {
    current = unit;
    if (UnitVisualFollower* follow = follower.Get()) {
        follow->SetTarget(unit, "Body");
    }
    // Judged once, at the moment of selection: no unit or a dead one hides the mark.
    Show(IsAlive(unit));
}

void SelectMark::Show(bool visible) {
    shown = visible;
    if (Animator* animator = anim.Get()) {
        // Takes back the opposite trigger first, so that a quick change of selection does not
        // leave both waiting in the animator.
        animator->ResetTrigger(visible ? "Hide" : "Show");
        animator->SetTrigger(visible ? Hashes().show : Hashes().hide);
    }
}

void SelectMark::Update() {
    // Only a change of the selection shows or hides the mark: a ship that retreats stays selected and marked.
    AutoPlayer* ai = GameManager::Instance() ? GameManager::AutoPlayer() : nullptr;
    // IsAlive comes first because the last test dereferences `current`; `ai` is null while there
    // is no GameManager.
    bool steered = IsAlive(current) && UIManager::AutoPlay() != AutoPlayType::Manual && ai && ai->IsAuto(*current);
    // `autoState` starts empty, so the first pass sets the colour whichever way the test falls.
    // After that, moving between two ships in the same state writes nothing.
    if (autoState && *autoState == steered) {
        return;
    }
    autoState = steered;
    for (const Ref<SpriteRenderer>& sprite : renderers) {
        if (sprite) {
            sprite->color = steered ? autoColor : normalColor;
        }
    }
}

} // namespace zorvan
