#pragma once

#include "engine/text/Label.h"
#include "ui/UIPopup.h"

#include <string>

namespace zorvan {

class UITweenSequence;

/// A popup whose frame opens with the forward steps of a tween sequence and closes with its reverse steps; the
/// sequence keeps input blocked while it plays. It counts as open from the moment the opening starts.
class UIPopupWithAnimationSeq : public UIPopup {
public:
    Ref<Label> _title;
    Ref<UITweenSequence> _animationSeq;

    void SetTitleText(const std::string& title);

    void Init() override;
    void Open() override;
    void Close() override;
    /// Closes the frame and runs `then` once it has closed; while it is closing already, or is not open, the first
    /// answer stands and this does nothing, so that a second press cannot change what the close goes on to.
    void CloseThen(std::function<void()> then);
    /// Takes the frame off the screen in this frame, with no button's action, whatever its animation is doing; an
    /// answer already given still runs. For a question whose screen has gone.
    void Dismiss();

    static void Reflect(TypeBuilder<UIPopupWithAnimationSeq>& type);

protected:
    /// Off for a popup that opens without a sound of its own, as one whose opener plays it.
    bool playOpenSound = true;

private:
    /// Counts openings and closings, so that the end of an opening cut short by a close is ignored.
    int turns = 0;
    /// A close is playing: a second one would end the frame, and run its close callback, twice.
    bool closing = false;
};

} // namespace zorvan
