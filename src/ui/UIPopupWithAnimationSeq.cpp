#include "ui/UIPopupWithAnimationSeq.h"

#include "framework/AudioManager.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void UIPopupWithAnimationSeq::Reflect(TypeBuilder<UIPopupWithAnimationSeq>& type) {
    type.Base<UIPopup>()
        .Field("_title", &UIPopupWithAnimationSeq::_title)
        .Field("_animationSeq", &UIPopupWithAnimationSeq::_animationSeq);
}

void UIPopupWithAnimationSeq::SetTitleText(const std::string& title) {
    if (Label* label = _title.Get()) {
        label->SetText(title);
    }
}

void UIPopupWithAnimationSeq::Init() {
    UIPopup::Init();
    if (Image* frame = _frame.Get()) {
        frame->GetObject().SetActive(false);
    }
}

void UIPopupWithAnimationSeq::Open() {
    isOpen = true;
    closing = false;
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(true);
    }
    Ref<UIPopupWithAnimationSeq> self(this);
    const int opening = ++turns;
    auto opened = [self, opening] {
        // A close that came during the opening has the last word: the frame must not count as open again.
        if (self && self->turns == opening) {
            self->OnFinishOpen();
        }
    };
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->Play(opened, false, 0);
    } else {
        opened();
    }
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    AudioManager* audio = AudioManager::instance();
    if (audio && playOpenSound) {
        audio->PlaySE(SoundDefine::eSE::UIOpen);
    }
}

void UIPopupWithAnimationSeq::CloseThen(std::function<void()> then) {
    if (!isOpen || closing) {
        return;
    }
    SetOnFinishClose(std::move(then));
    Close();
}

void UIPopupWithAnimationSeq::Dismiss() {
    if (!isOpen) {
        return;
    }
    Close();
    // Ends the closing now: the reverse steps jump to their end and the close finishes through them.
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->Kill();
    }
    if (isOpen) {
        closing = false;
        SetTakingTaps(false);
        if (Image* frame = _frame.Get()) {
            frame->GetObject().SetActive(false);
        }
        OnFinishClose();
    }
}

void UIPopupWithAnimationSeq::Close() {
    if (!isOpen || closing) {
        return;
    }
    closing = true;
    SetActiveChild(currentKey, false);
    currentKey = 0;
    ++turns;
    Ref<UIPopupWithAnimationSeq> self(this);
    auto closed = [self] {
        if (!self) {
            return;
        }
        self->closing = false;
        self->SetTakingTaps(false);
        // A narrowed frame still shows what sticks out of it (its buttons, its title): hidden as `Init` leaves
        // it, until the next open shows it again.
        if (Image* frame = self->_frame.Get()) {
            frame->GetObject().SetActive(false);
        }
        self->OnFinishClose();
    };
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->PlayReverse(closed, false, 0);
    } else {
        closed();
    }
}

} // namespace zorvan
