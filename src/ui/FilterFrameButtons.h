#pragma once

#include <functional>

namespace zorvan {

class FilterPopupBase;
class UIPopup;

/// Gives the frame of a filter popup its two buttons. The left one, `okCaption`, applies `content`'s choice, closes
/// the frame and runs `onApplied` once it has closed; the right one, `cancelCaption`, closes the frame and forgets
/// its close callback. Captions are text ids.
void SetFilterFrameButtons(UIPopup& frame, FilterPopupBase& content, const char* okCaption, const char* cancelCaption,
                           std::function<void()> onApplied);

} // namespace zorvan
