/*
 * Plays timed groups of animation pieces from a forward or a reverse list and reports when the
 * play is over. Both directions go through `Play`, which starts the pieces, works out one length
 * for the whole and sets a single timer for the end, with an optional push and pop on
 * `AnimationStack` around it. `Awake` hands the distinct pieces of both lists to the recover
 * component, which can then restore them before a forward play. `Reset`, `AddNew` and `ResetOrder`
 * build and sort the lists from the pieces found among the children.
 */
#include "ui/animation/UIAnimationProcessController.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/UITimer.h"

#include <algorithm>
#include <exception>
#include <set>

namespace zorvan {

void UIAnimationProcessController::PartParam::Reflect(TypeBuilder<PartParam>& type) {
    type.Field("part", &PartParam::part)
        .Field("duration", &PartParam::duration)
        .Field("isActive", &PartParam::isActive);
}

void UIAnimationProcessController::ProcessParam::Reflect(TypeBuilder<ProcessParam>& type) {
    type.Field("delay", &ProcessParam::delay).Field("parts", &ProcessParam::parts);
}

void UIAnimationProcessController::Reflect(TypeBuilder<UIAnimationProcessController>& type) {
    type.Field("list", &UIAnimationProcessController::list)
        .Field("reverseList", &UIAnimationProcessController::reverseList)
        .Field("recover", &UIAnimationProcessController::recover)
        .Method("SetActive", &UIAnimationProcessController::SetActive)
        .Method("CollectUI", &UIAnimationProcessController::CollectUI)
        .Method("RecoverUI", &UIAnimationProcessController::RecoverUI);
}

void UIAnimationProcessController::Awake() {
    // Set before `CollectUI`, which passes the pieces on only when `recover` is there. This
    // replaces any earlier value, with an empty one if the object has no such component.
    recover = Ref<zorvan::RecoverUI>(GetObject().GetComponent<zorvan::RecoverUI>());
    CollectUI();
}

float UIAnimationProcessController::PlayAnimation(std::function<void()> onComplete, float delay, bool isRecoverUI,
                                                  bool isSetActive, bool isSetAnimating) {
    // Recovering comes first, so that the flags written by `SetActive` have the last word on what
    // is shown.
    if (isRecoverUI && recover) {
        recover->Recover();
    }
    if (isSetActive) {
        SetActive();
    }
    return Play(list, delay, std::move(onComplete), isSetAnimating);
}

float UIAnimationProcessController::PlayReverseAnimation(std::function<void()> onComplete, float delay,
                                                         bool isSetAnimating) {
    return Play(reverseList, delay, std::move(onComplete), isSetAnimating);
}

void UIAnimationProcessController::SetActive() {
    // Only the forward list is applied; pieces found just in `reverseList` keep their state. For a
    // piece listed twice the later flag wins.
    for (const ProcessParam& process : list) {
        for (const PartParam& part : process.parts) {
            if (UIAnimationBase* piece = part.part.Get()) {
                piece->GetObject().SetActive(part.isActive);
            }
        }
    }
}

void UIAnimationProcessController::CollectUI() {
    // Rebuilt on each call, since `AddNew` and `Reset` change the lists without collecting again.
    RecoverList();
    if (recover) {
        recover->Collect(_uiBaseList);
    }
}

void UIAnimationProcessController::RecoverUI() {
    if (recover) {
        recover->Recover();
    }
}

void UIAnimationProcessController::RecoverList() {
    _uiBaseList.clear();
    std::set<const UIAnimationBase*> seen;
    for (const auto* processes : {&list, &reverseList}) {
        for (const ProcessParam& process : *processes) {
            for (const PartParam& part : process.parts) {
                // `insert` reports false for a piece already seen, so one used in both lists is
                // collected once, at its first place in the order.
                if (part.part && seen.insert(part.part.Get()).second) {
                    _uiBaseList.push_back(part.part);
                }
            }
        }
    }
}

float UIAnimationProcessController::Play(std::vector<ProcessParam>& targetList, float delay,
                                         std::function<void()> onComplete, bool isSetAnimating) {
    // Balanced by the single pop in `finish`; the two must stay under the same flag.
    if (isSetAnimating) {
        AnimationStack::Push();
    }
    for (ProcessParam& process : targetList) {
        for (PartParam& part : process.parts) {
            UIAnimationBase* piece = part.part.Get();
            if (!piece) {
                continue; // a part without its piece is skipped; the play still ends
            }
            // A piece that fails to start is logged and left out, so that the play still completes and unblocks.
            try {
                // The piece's own duration is written back into the stored part, because the
                // length below is worked out from `part.duration`. This is why the list is not
                // const.
                if (piece->IsUseOwnDuration()) {
                    part.duration = piece->duration;
                }
                piece->PlayAnimation(process.delay + delay, part.duration);
            } catch (const std::exception& error) {
                Log::Error("[UIAnimation] '{}' failed to start: {}", piece->GetObject().name, error.what());
            }
        }
    }

    // The length is decided by the processes that start last; longer parts of earlier ones are not waited for.
    float maxDelay = 0;
    for (const ProcessParam& process : targetList) {
        maxDelay = std::max(maxDelay, process.delay);
    }
    float longest = 0;
    for (const ProcessParam& process : targetList) {
        // Exact comparison works because `maxDelay` is a copy of one of these delays or 0. With a
        // 2.0 part at delay 0 and a 0.3 part at delay 0.5 the total is 0.5 + 0.3 = 0.8. An empty
        // list gives 0.
        if (process.delay == maxDelay) {
            for (const PartParam& part : process.parts) {
                longest = std::max(longest, part.duration);
            }
        }
    }
    float total = maxDelay + longest;

    auto finish = [onComplete = std::move(onComplete), isSetAnimating] {
        if (onComplete) {
            // An exception stopped here cannot skip the pop below, which would leave the stack
            // pushed.
            try {
                onComplete();
            } catch (const std::exception& error) {
                Log::Error("[UIAnimation] completion failed: {}", error.what());
            }
        }
        if (isSetAnimating) {
            AnimationStack::Pop();
        }
    };
    // Completion comes on the frame after the timer fires. The lambdas hold a copy of `finish` and
    // not `this`, so they do not touch the controller when they run.
    UITimer::After(total, [finish] { Rx::NextFrame().Subscribe([finish](int64_t) { finish(); }); });
    return total;
}

void UIAnimationProcessController::Reset() {
    // Everything set by hand in both lists is dropped; each gets one process with default values,
    // into which all pieces of its direction go.
    list.assign(1, ProcessParam{});
    reverseList.assign(1, ProcessParam{});
    for (UIAnimationBase* piece : GetObject().GetComponentsInChildren<UIAnimationBase>(true)) {
        PartParam part;
        part.part = Ref<UIAnimationBase>(piece);
        (piece->isReverse ? reverseList : list).front().parts.push_back(part);
    }
    zorvan::RecoverUI* own = GetObject().GetComponent<zorvan::RecoverUI>();
    // A component is added only if the object has none, so repeated resets do not pile them up.
    recover = Ref<zorvan::RecoverUI>(own ? own : &GetObject().AddComponent<zorvan::RecoverUI>());
}

void UIAnimationProcessController::AddNew() {
    auto named = [](const std::vector<ProcessParam>& processes) {
        std::set<const UIAnimationBase*> found;
        for (const ProcessParam& process : processes) {
            for (const PartParam& part : process.parts) {
                found.insert(part.part.Get());
            }
        }
        return found;
    };
    std::set<const UIAnimationBase*> inForward = named(list);
    std::set<const UIAnimationBase*> inReverse = named(reverseList);
    ProcessParam forward;
    ProcessParam reverse;
    for (UIAnimationBase* piece : GetObject().GetComponentsInChildren<UIAnimationBase>(true)) {
        PartParam part;
        part.part = Ref<UIAnimationBase>(piece);
        // Membership is tested per direction. A piece whose `isReverse` was switched after it was
        // listed is added to its new list and also stays in the old one.
        if (piece->isReverse && inReverse.count(piece) == 0) {
            reverse.parts.push_back(part);
        } else if (!piece->isReverse && inForward.count(piece) == 0) {
            forward.parts.push_back(part);
        }
    }
    // New pieces go into a process of their own at the end, and existing processes stay as they
    // are. With nothing new no empty process is added.
    if (!forward.parts.empty()) {
        list.push_back(std::move(forward));
    }
    if (!reverse.parts.empty()) {
        reverseList.push_back(std::move(reverse));
    }
}

void UIAnimationProcessController::ResetOrder() {
    // The sort is stable, so processes with equal delays keep their order. `Play` finds the length
    // without relying on order; sorting changes only the sequence in which pieces are started.
    auto byDelay = [](const ProcessParam& a, const ProcessParam& b) { return a.delay < b.delay; };
    std::stable_sort(list.begin(), list.end(), byDelay);
    std::stable_sort(reverseList.begin(), reverseList.end(), byDelay);
}

} // namespace zorvan
