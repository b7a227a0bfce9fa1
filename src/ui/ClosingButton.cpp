/*
 * Builds button data whose press hands `then` to the popup's CloseThen; once the frame is gone, a
 * press does nothing.
 */
#include "ui/ClosingButton.h"

namespace zorvan {

UIPopup::ButtonData ClosingButton(UIPopup::eButtonType type, std::string text, Ref<UIPopupWithAnimationSeq> frame,
                                  std::function<void()> then) {
    return {type, std::move(text), [frame, then] {
                if (UIPopupWithAnimationSeq* popup = frame.Get()) {
                    popup->CloseThen(then);
                }
            }};
}

} // namespace zorvan
