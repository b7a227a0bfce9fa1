/*
 * Wires the first two buttons of a filter popup's frame, giving each a caption and a single click
 * listener. The listeners hold references to frame and content and test them at the press, so
 * whichever is gone by then is skipped.
 */
#include "ui/FilterFrameButtons.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "ui/UIPopup.h"
#include "ui/widgets/FilterPopupBase.h"

namespace zorvan {

namespace {

/// Gives button `index` of `frame` its caption and `onClick` as its only listener.
void SetFrameButton(UIPopup& frame, size_t index, const char* caption, std::function<void()> onClick) {
    // A missing button is passed over: in a frame with one button, index 0 is wired and index 1
    // ignored.
    if (index >= frame.buttons.size() || !frame.buttons[index]) {
        return;
    }
    Button& button = *frame.buttons[index];
    if (Label* label = button.GetObject().GetComponentInChildren<Label>(true)) {
        label->text = TextLookup::Get(caption);
    }
    // Without this, listeners from an earlier setup of the same frame would run on the press too.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(onClick));
}

} // namespace

void SetFilterFrameButtons(UIPopup& frame, FilterPopupBase& content, const char* okCaption, const char* cancelCaption,
                           std::function<void()> onApplied) {
    Ref<UIPopup> frameRef(&frame);
    Ref<FilterPopupBase> contentRef(&content);
    SetFrameButton(frame, 0, okCaption, [frameRef, contentRef, onApplied] {
        if (FilterPopupBase* popup = contentRef.Get()) {
            popup->OnClickOK();
        }
        if (UIPopup* owner = frameRef.Get()) {
            // The choice is applied above, before the close that leads to `onApplied`, so the
            // callback finds it in place.
            owner->SetOnFinishClose(onApplied);
            owner->Close();
        }
    });
    SetFrameButton(frame, 1, cancelCaption, [frameRef] {
        if (UIPopup* owner = frameRef.Get()) {
            // Cleared before closing, so that a cancel does not run a callback still set on the
            // frame.
            owner->ClearCallbackAfterClose();
            owner->Close();
        }
    });
}

} // namespace zorvan
