#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/UITweenerBase.h"

#include <functional>
#include <vector>

namespace zorvan {

/// An in or out animation authored as steps: each step starts after its delay and runs a group of tweeners
/// together, each with its own duration. `Play` runs the forward steps, `PlayReverse` the closing ones; a play that
/// is not interactable blocks all input until it completes. A play always completes, also with no steps or only
/// steps of no length, so that a block it took is always given back.
class UITweenSequence : public Component {
public:
    struct Param {
        Ref<UITweenerBase> tweener;
        /// Seconds.
        float duration = 0;

        Param() = default;
        Param(Ref<UITweenerBase> tweener, float duration) : tweener(std::move(tweener)), duration(duration) {}

        static void Reflect(TypeBuilder<Param>& type);
    };

    struct ParamList {
        /// Seconds from the start of the play to the start of this step.
        float delay = 0;
        std::vector<Param> list;

        static void Reflect(TypeBuilder<ParamList>& type);
    };

    std::vector<ParamList> playList;
    std::vector<ParamList> reversePlayList;
    /// The sequences of the last play, one per step.
    std::vector<Sequence> sequenceList;

    /// A play has started and has not completed yet.
    bool isPlaying() const { return playing; }

    /// Plays the forward steps after `delay` seconds; returns the length of the play without `delay`. With
    /// `isInteractable` false, input is blocked until `onComplete` has been called.
    float Play(std::function<void()> onComplete = {}, bool isInteractable = true, float delay = 0);
    /// Plays the closing steps the same way; each part is hidden when its own tween ends.
    float PlayReverse(std::function<void()> onComplete = {}, bool isInteractable = true, float delay = 0);
    /// Puts every part of the forward steps into its start state without playing.
    void ResetParts();
    /// Ends the last play at once, with its completion: the block is given back and `onComplete` runs.
    void Kill();
    /// Rebuilds both lists from the tweeners below this object that no nested sequence uses: one step each, with
    /// the closing tweeners in the reverse list, 0.2 s apiece.
    void Reset();

    static void Reflect(TypeBuilder<UITweenSequence>& type);

protected:
    void OnDestroy() override;

private:
    float Run(const std::vector<ParamList>& steps, bool reverse, std::function<void()> onComplete, bool isInteractable,
              float delay);
    /// Every sequence of the last play, the carrier of its completion included, jumps to its end.
    void CompleteAll();

    bool playing = false;
    /// Carries the completion of the last play when no step does (no steps, or none with any length).
    Sequence emptyCarrier;
};

} // namespace zorvan
