/*
 * Writes a text to whichever label the panel has, and joins in opening and closing without an
 * animation of its own.
 */
#include "ui/MessagePopup.h"

namespace zorvan {

void MessagePopup::Reflect(TypeBuilder<MessagePopup>& type) {
    type.Field("_message", &MessagePopup::_message).Field("_messageRichText", &MessagePopup::_messageRichText);
}

void MessagePopup::SetMessage(const std::string& message) {
    if (Label* plain = _message.Get()) {
        plain->SetText(message);
    } else if (Label* rich = _messageRichText.Get()) {
        rich->SetText(message);
    }
}

void MessagePopup::OnOpen(std::function<void()> onComplete) {
    // Completion is reported before returning, as there is nothing to wait for; calling an empty
    // function would throw.
    if (onComplete) {
        onComplete();
    }
}

void MessagePopup::OnClose(std::function<void()> onComplete) {
    if (onComplete) {
        onComplete();
    }
}

} // namespace zorvan
