#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/RecoverUI.h"
#include "ui/animation/UIAnimationBase.h"

#include <functional>
#include <vector>

namespace zorvan {

/// Plays the in and out animations of a screen, panel, popup or list item. An animation is a list of processes,
/// each a group of pieces that start together after the process's delay. A play can block all input until it has
/// finished; it cannot be stopped, and it always finishes: its completion and the end of its block come one frame
/// after its length has passed, even when the element has gone meanwhile.
class UIAnimationProcessController : public Component {
public:
    struct PartParam {
        Ref<UIAnimationBase> part;
        /// Seconds given to the piece; replaced by the piece's own length when it computes one.
        float duration = 0;
        /// The active state a forward play gives the piece's element first.
        bool isActive = false;

        static void Reflect(TypeBuilder<PartParam>& type);
    };
    struct ProcessParam {
        /// Seconds from the call to the start of every part.
        float delay = 0;
        std::vector<PartParam> parts;

        static void Reflect(TypeBuilder<ProcessParam>& type);
    };

    /// The in animation.
    std::vector<ProcessParam> list;
    /// The out animation.
    std::vector<ProcessParam> reverseList;
    /// The restoring companion on the same element, or none.
    Ref<zorvan::RecoverUI> recover;

    /// Plays the in animation: restores the layout first (`isRecoverUI`), sets the parts' active states
    /// (`isSetActive`) and blocks input while it runs (`isSetAnimating`). Returns its length in seconds, without
    /// `delay`, which only shifts every part.
    float PlayAnimation(std::function<void()> onComplete = {}, float delay = 0, bool isRecoverUI = true,
                        bool isSetActive = true, bool isSetAnimating = true);
    /// Plays the out animation; it neither restores nor changes active states.
    float PlayReverseAnimation(std::function<void()> onComplete = {}, float delay = 0, bool isSetAnimating = true);
    /// Gives each forward part's element the active state of its part.
    void SetActive();
    /// Records the layout that the out animation will change, for restoring.
    void CollectUI();
    void RecoverUI();

    /// Authoring: one forward and one reverse process holding every piece on the element and below it.
    void Reset();
    /// Authoring: appends a process for the pieces that no process names yet, forward and reverse apart.
    void AddNew();
    /// Authoring: sorts both lists by delay, keeping the order of equal delays.
    void ResetOrder();

    static void Reflect(TypeBuilder<UIAnimationProcessController>& type);

protected:
    void Awake() override;

private:
    void RecoverList();
    float Play(std::vector<ProcessParam>& targetList, float delay, std::function<void()> onComplete,
               bool isSetAnimating);

    std::vector<Ref<UIAnimationBase>> _uiBaseList;
};

} // namespace zorvan
