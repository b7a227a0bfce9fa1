/*
 * Runs a popup by tweening its frame's size between zero and `finalSize`. Init sets the hidden
 * state and looks up the mask that Open and Close switch, so it has to come first. Open raises the
 * canvas group's alpha only when its tween ends; Close hides group and mask only after the frame
 * has shrunk. Both mark the popup as blocking and the scene as animating at the start.
 */
#include "ui/CenterStretchPopup.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/RectTransform.h"

namespace zorvan {
namespace {

constexpr float CloseSeconds = 0.3f;

// Null both when the reference is empty and when the frame's object has no RectTransform; Open and
// Close then finish without a tween.
RectTransform* FrameRect(const Ref<Image>& frame) {
    return frame ? frame->GetObject().GetComponent<RectTransform>() : nullptr;
}

void SetClipping(const Ref<Image>& frame, bool on) {
    if (ClipRect* clip = frame ? frame->GetObject().GetComponent<ClipRect>() : nullptr) {
        clip->SetEnabled(on);
    }
}

} // namespace

void CenterStretchPopup::Reflect(TypeBuilder<CenterStretchPopup>& type) {
    type.Base<UIPopup>()
        .Field("finalSize", &CenterStretchPopup::finalSize)
        .Field("duration", &CenterStretchPopup::duration);
}

void CenterStretchPopup::Init() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    if (Image* frame = _frame.Get()) {
        frame->GetObject().SetActive(false);
    }
    if (!buttons.empty() && buttons[0]) {
        buttons[0]->GetObject().SetActive(false);
    }
    mask = FindMask();
    isOpen = false;
    _childs.clear();
}

void CenterStretchPopup::Open() {
    if (Image* frame = _frame.Get()) {
        frame->GetObject().SetActive(true);
    }
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(true);
    }
    SetClipping(_frame, true);
    if (!buttons.empty() && buttons[0]) {
        SetEnabled(buttons[0].Get(), true);
        buttons[0]->GetObject().SetActive(false);
    }
    blocking = true;
    SetSceneAnimating(true);
    RectTransform* rect = FrameRect(_frame);
    if (!rect) {
        blocking = false;
        SetSceneAnimating(false);
        OnFinishOpen();
        return;
    }
    // A popup opened again starts from zero here, not from the size it was left with.
    rect->SetSizeDelta({0, 0});
    Ref<CenterStretchPopup> self(this);
    Tweens::Size(*rect, finalSize, duration).SetEase(Ease::OutCirc).SetOwner(*this).OnComplete([self] {
        if (!self) {
            return;
        }
        if (CanvasGroup* group = self->_canvasGroup.Get()) {
            group->interactable = true;
            group->blocksRaycasts = true;
            group->SetAlpha(1);
        }
        // Clipping covers the whole growth and ends once the frame has its full size.
        SetClipping(self->_frame, false);
        self->OnFinishOpen();
    });
}

void CenterStretchPopup::Close() {
    // While `isOpen` is false, as Init leaves it, a close has no effect at all: OnFinishClose does
    // not run either.
    if (!isOpen) {
        return;
    }
    blocking = true;
    SetSceneAnimating(true);
    if (!buttons.empty() && buttons[0]) {
        SetEnabled(buttons[0].Get(), false);
    }
    Ref<CenterStretchPopup> self(this);
    // Shared by the tween's completion and the path without a frame rect, so that group, mask and
    // OnFinishClose are handled the same way in both.
    auto finish = [self] {
        if (!self) {
            return;
        }
        if (CanvasGroup* group = self->_canvasGroup.Get()) {
            group->interactable = false;
            group->blocksRaycasts = false;
            group->SetAlpha(0);
        }
        if (Object* blocker = self->mask.Get()) {
            blocker->SetActive(false);
        }
        self->OnFinishClose();
    };
    if (RectTransform* rect = FrameRect(_frame)) {
        Tweens::Size(*rect, {0, 0}, CloseSeconds).SetEase(Ease::InCubic).SetOwner(*this).OnComplete(finish);
    } else {
        finish();
    }
}

} // namespace zorvan
