/*
 * Plays the message bar as one tween sequence held in _seq, which Show replaces and OnDestroy
 * ends.
 */
#include "ui/MessageBoxHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void MessageBoxHandler::Reflect(TypeBuilder<MessageBoxHandler>& type) {
    type.Field("_message", &MessageBoxHandler::_message).Field("_rect", &MessageBoxHandler::_rect);
}

void MessageBoxHandler::Show(const std::string& message) {
    // The earlier message stops where it is, without its ending hiding the bar.
    _seq.Kill(false);
    RectTransform* rect = _rect.Get();
    if (!rect) {
        return;
    }
    const glm::vec2 open = _originSize();
    // The ending of an earlier message switches the bar off, so each new one switches it on again.
    rect->GetObject().SetActive(true);
    // The height is full from the start; only the width is animated, from 0 to 950 and back.
    rect->SetSizeDelta({0, open.y});
    if (Label* label = _message.Get()) {
        label->SetText(message);
    }
    Ref<RectTransform> bar(rect);
    _seq = Tweens::NewSequence(GetWorld());
    _seq.Append(Tweens::Size(*rect, open, animationDuration).SetEase(Ease::Linear))
        .AppendWait(showTime)
        .Append(Tweens::Size(*rect, {0, open.y}, animationDuration).SetEase(Ease::Linear))
        .AppendCall([bar] {
            if (bar) {
                bar->GetObject().SetActive(false);
            }
        });
}

void MessageBoxHandler::OnDestroy() {
    // Stops the sequence with its component, without running its ending.
    _seq.Kill(false);
}

} // namespace zorvan
