/*
 * Turns authored steps into running tween sequences and ties one completion callback to a play.
 * Play and PlayReverse hand their list to Run, which builds a sequence per step, stores it in
 * sequenceList and lets the latest-ending one carry the completion. Kill and OnDestroy reach that
 * completion early through CompleteAll, so the input block pushed by Run is popped on those paths
 * too. ResetParts and Reset work on the authored lists and start no tween.
 */
#include "ui/animation/UITweenSequence.h"

#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "ui/animation/AnimationStack.h"

#include <algorithm>
#include <exception>
#include <set>

namespace zorvan {

void UITweenSequence::Param::Reflect(TypeBuilder<Param>& type) {
    type.Field("tweener", &Param::tweener).Field("duration", &Param::duration);
}

void UITweenSequence::ParamList::Reflect(TypeBuilder<ParamList>& type) {
    type.Field("delay", &ParamList::delay).Field("list", &ParamList::list);
}

void UITweenSequence::Reflect(TypeBuilder<UITweenSequence>& type) {
    type.Field("playList", &UITweenSequence::playList)
        .Field("reversePlayList", &UITweenSequence::reversePlayList)
        .Method("ResetParts", &UITweenSequence::ResetParts)
        .Method("Kill", &UITweenSequence::Kill);
}

float UITweenSequence::Play(std::function<void()> onComplete, bool isInteractable, float delay) {
    return Run(playList, false, std::move(onComplete), isInteractable, delay);
}

float UITweenSequence::PlayReverse(std::function<void()> onComplete, bool isInteractable, float delay) {
    return Run(reversePlayList, true, std::move(onComplete), isInteractable, delay);
}

float UITweenSequence::Run(const std::vector<ParamList>& steps, bool reverse, std::function<void()> onComplete,
                           bool isInteractable, float delay) {
    if (!isInteractable) {
        AnimationStack::Push();
    }
    World& world = GetWorld();
    sequenceList.clear();
    emptyCarrier = Tweens::NewSequence(world);
    Sequence carrier = emptyCarrier;
    if (!reverse && !GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
    playing = true;

    float total = 0;
    for (const ParamList& step : steps) {
        Sequence sequence = Tweens::NewSequence(world);
        float longest = 0;
        for (const Param& param : step.list) {
            // Counted before the tweener is looked up, so the returned length depends on the
            // authored durations alone, even when a part is missing or makes no tween.
            longest = std::max(longest, param.duration);
            UITweenerBase* tweener = param.tweener.Get();
            if (!tweener) {
                continue;
            }
            // A part that cannot be built is left out; the rest of the play, and its completion, go on.
            Object& part = tweener->GetObject();
            try {
                // Init comes before SetActive so that a hidden part is already in its start state
                // when it appears.
                tweener->Init();
                if (!reverse && !part.ActiveSelf() && !tweener->keepAlive) {
                    part.SetActive(true);
                }
                Tween tween = tweener->Play(param.duration);
                if (!tween) {
                    continue;
                }
                if (reverse) {
                    // The callback holds a Ref, not the reference, because the part may be
                    // destroyed before its tween ends.
                    Ref<Object> hide(&part);
                    tween.OnComplete([hide] {
                        if (Object* object = hide.Get()) {
                            object->SetActive(false);
                        }
                    });
                }
                sequence.Join(tween);
            } catch (const std::exception& error) {
                Log::Error("[UITweenSequence] {} on '{}': {}", reverse ? "PlayReverse" : "Play", part.name,
                           error.what());
            }
        }
        sequence.SetDelay(step.delay + delay);
        sequenceList.push_back(sequence);
        // Steps with delay 0 and longest 0.3, then delay 0.2 and longest 0.2, end at 0.3 and 0.4:
        // the second carries the completion and 0.4 is returned. On a tie the earlier step keeps
        // it. The play's own delay shifts all steps equally, so it is left out of the comparison.
        float end = step.delay + longest;
        if (end > total) {
            total = end;
            carrier = sequence;
        }
    }

    Ref<UITweenSequence> self(this);
    bool blocks = !isInteractable;
    // `blocks` is captured by value, so the Pop matching Run's Push happens even if this component
    // is gone. After a forward play onComplete sees isPlaying() false; after a reverse play it
    // still sees true, since the flag falls last.
    carrier.OnComplete([self, blocks, reverse, onComplete = std::move(onComplete)] {
        if (!reverse && self) {
            self->playing = false;
        }
        if (blocks) {
            AnimationStack::Pop();
        }
        if (onComplete) {
            onComplete();
        }
        if (reverse && self) {
            self->playing = false;
        }
    });
    return total;
}

void UITweenSequence::ResetParts() {
    for (const ParamList& step : playList) {
        for (const Param& param : step.list) {
            if (UITweenerBase* tweener = param.tweener.Get()) {
                tweener->Init();
            }
        }
    }
}

void UITweenSequence::Kill() {
    playing = false;
    CompleteAll();
}

void UITweenSequence::CompleteAll() {
    // Works on a copy because a completion callback may start a new play, and Run would then clear
    // sequenceList and replace emptyCarrier during the loop.
    std::vector<Sequence> last = sequenceList;
    last.push_back(emptyCarrier);
    for (Sequence& sequence : last) {
        sequence.Complete();
    }
}

void UITweenSequence::OnDestroy() {
    CompleteAll();
}

void UITweenSequence::Reset() {
    std::set<const UITweenerBase*> taken;
    for (UITweenSequence* nested : GetObject().GetComponentsInChildren<UITweenSequence>(true)) {
        // This object's own lists are about to be rebuilt; counting them as taken would drop the
        // tweeners already in them.
        if (nested == this) {
            continue;
        }
        for (const auto* lists : {&nested->playList, &nested->reversePlayList}) {
            for (const ParamList& step : *lists) {
                for (const Param& param : step.list) {
                    taken.insert(param.tweener.Get());
                }
            }
        }
    }
    // Both lists get one step even when no tweener is found; front() below relies on it.
    playList.assign(1, ParamList{});
    reversePlayList.assign(1, ParamList{});
    for (UITweenerBase* tweener : GetObject().GetComponentsInChildren<UITweenerBase>(true)) {
        if (taken.count(tweener) == 0) {
            (tweener->isReverse ? reversePlayList : playList)
                .front()
                .list.emplace_back(Ref<UITweenerBase>(tweener), 0.2f);
        }
    }
}

} // namespace zorvan
