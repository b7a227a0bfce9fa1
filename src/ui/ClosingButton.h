#pragma once

#include "ui/UIPopupWithAnimationSeq.h"

#include <functional>
#include <string>

namespace zorvan {

/// A button of `frame` that closes it and runs `then` once it has closed; of the presses on one opening, its
/// buttons' and the back key's, only the first counts.
UIPopup::ButtonData ClosingButton(UIPopup::eButtonType type, std::string text, Ref<UIPopupWithAnimationSeq> frame,
                                  std::function<void()> then = {});

} // namespace zorvan
