#include "battle/view/effects/CutIn.h"

#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/CutInReplacer.h"
#include "core/Rx.h"
#include "engine/animation/AnimClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace zorvan {
namespace {

/// The observer of the cut-in started last, with its animator so that it reads as gone with it.
struct Last {
    Ref<Animator> animator;
    StateExitObserver* observer = nullptr;
};

Last& Current() {
    static Last last;
    return last;
}

} // namespace

CutIn::CutIn(World& world, const std::string& templateName, std::shared_ptr<const SpriteAsset> sprite) {
    BattleViewContext& context = BattleViewContext::Current();
    Object* made =
        context.Templates ? context.Templates->Instantiate(world, templateName, context.CutInRoot.Get()) : nullptr;
    zorvan::Animator* animator = made ? made->GetComponentInChildren<zorvan::Animator>(true) : nullptr;
    Animator = Ref<zorvan::Animator>(animator);
    if (!animator) {
        return;
    }
    SMB = animator->FindBehaviour<StateExitObserver>();
    const auto& clips = animator->Clips();
    Duration = clips.size() >= 2 && clips[1] ? FixedPoint::FromFloat(clips[1]->length) : FixedPoint::Zero;
    Replacer = Ref<CutInReplacer>(animator->GetObject().GetComponent<CutInReplacer>());
    if (sprite && Replacer && Replacer->ReplaceSprite) {
        Replacer->ReplaceSprite->sprite = std::move(sprite);
    }
}

CutIn::~CutIn() {
    // The waits refer to this cut-in; they end with it.
    waits.Dispose();
    exit.Dispose();
}

bool CutIn::IsPlaying() {
    Last& last = Current();
    return last.animator && last.observer && last.observer->isPlaying;
}

void CutIn::Reset() {
    Current() = Last();
}

void CutIn::Play(std::function<void()> callback) {
    if (!IsPlaying()) {
        Start(std::move(callback));
        return;
    }
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    auto self = this;
    Ref<zorvan::Animator> alive = Animator;
    // Checked once per rendered frame: the first check that finds no cut-in playing starts this one.
    Rx::EveryFrame(Scheduler::Unscaled())
        .Where([](int64_t) { return !IsPlaying(); })
        .First()
        .Subscribe([self, alive, pending](int64_t) {
            if (alive) {
                self->Start(std::move(*pending));
            }
        })
        .AddTo(waits);
}

void CutIn::Start(std::function<void()> callback) {
    Current() = Last{Animator, SMB};
    if (!Animator) {
        return;
    }
    Animator->SetTrigger(HashPlay);
    if (!SMB) {
        return;
    }
    SMB->isPlaying = true;
    if (callback) {
        exit.Dispose();
        // The animator going with the battle ends the wait without an exit: the battle is over, nothing goes on.
        exit = SMB->ObserveExit().Take(1).Subscribe([callback](const Signal&) { callback(); });
    }
}

} // namespace zorvan
