/*
 * Works out a start, a middle and a final rectangle for the popup's frame and tweens the frame
 * between them. SetPopupParams has to run before Open, because it stores the start point and the
 * sizes that opening and closing read. Open and Close raise the blocking and scene-animating
 * flags, and the completion callbacks lower them through OnFinishOpen and OnFinishClose. Without a
 * frame rectangle both skip the tweens and finish at once.
 */
#include "ui/HorizontalStretchPopup.h"

#include "engine/animation/Tweens.h"
#include "framework/AudioManager.h"

namespace zorvan {
namespace {

constexpr float StretchSeconds = 0.2f;
constexpr float SettleSeconds = 0.1f;
constexpr float CloseSeconds = 0.3f;

RectTransform* FrameRect(const Ref<Image>& frame) {
    return frame ? frame->GetObject().GetComponent<RectTransform>() : nullptr;
}

} // namespace

void HorizontalStretchPopup::Reflect(TypeBuilder<HorizontalStretchPopup>& type) {
    type.Base<UIPopup>()
        .Field("originSize", &HorizontalStretchPopup::originSize)
        .Field("finalSize", &HorizontalStretchPopup::finalSize)
        .Field("centerPos", &HorizontalStretchPopup::centerPos)
        .Field("defultSize", &HorizontalStretchPopup::defultSize)
        .Field("_title", &HorizontalStretchPopup::_title);
}

void HorizontalStretchPopup::SetTitleText(const std::string& title) {
    if (Label* label = _title.Get()) {
        label->SetText(title);
    }
}

void HorizontalStretchPopup::SetPopupParams(const RectTransform& source, glm::vec2 size, glm::vec2 finalPosition) {
    RectTransform::Rect area = source.GetRect();
    originSize = area.size;
    finalSize = size;
    centerPos = glm::vec3(finalPosition, 0);
    // The control may sit anywhere in the tree (the panel's buttons lie on its board, the frame under the popup
    // manager), so its rectangle's centre is carried over into the space the frame moves in.
    const glm::vec3 centre = source.GetObject().transform.TransformPoint(glm::vec3(area.min + area.size * 0.5f, 0));
    RectTransform* rect = FrameRect(_frame);
    Object* space = rect ? rect->GetObject().Parent() : nullptr;
    // Without a frame parent there is no space to convert into, so the control's own local
    // position stands in.
    from = space ? space->transform.InverseTransformPoint(centre) : source.GetObject().transform.LocalPosition();
    from.z = 0;
}

glm::vec2 HorizontalStretchPopup::pivot() const {
    RectTransform* rect = FrameRect(_frame);
    return rect ? rect->pivot : glm::vec2(0.5f);
}

glm::vec2 HorizontalStretchPopup::MiddleSize() const {
    // A control of 200 by 100 that opens to 1640 by 750 gets a middle width of 200 * 750 / 100 =
    // 1500. A control of zero height takes the final width, which avoids dividing by zero.
    const float width = originSize.y != 0 ? originSize.x * finalSize.y / originSize.y : finalSize.x;
    return {width, finalSize.y};
}

glm::vec2 HorizontalStretchPopup::MiddlePoint() const {
    // Half the width still to be gained, (1640 - 1500) / 2 = 70 in the example of MiddleSize. With
    // a centred pivot and a control on the right, the middle frame's right edge lies at 70 + 750 =
    // 820 from the centre, just where the final frame's will be, so the second stage grows towards
    // the other side only.
    const float c = (finalSize.x - MiddleSize().x) * 0.5f;
    return {from.x > centerPos.x ? centerPos.x + c : centerPos.x - c, centerPos.y};
}

void HorizontalStretchPopup::Open() {
    if (RectTransform* node = _baseNode ? _baseNode->GetComponent<RectTransform>() : nullptr) {
        node->SetAnchoredPosition({0, centerPos.y});
    }
    StretchOpen(Ease::OutSine, Ease::Linear);
}

void HorizontalStretchPopup::StretchOpen(Ease stretch, Ease settle) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::UIOpen);
    }
    if (Image* frame = _frame.Get()) {
        frame->GetObject().SetActive(true);
    }
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(true);
    }
    if (!buttons.empty() && buttons[0]) {
        buttons[0]->GetObject().SetActive(true);
    }
    Ref<HorizontalStretchPopup> self(this);
    auto opened = [self] {
        if (!self) {
            return;
        }
        if (CanvasGroup* group = self->_canvasGroup.Get()) {
            group->SetAlpha(1);
            group->interactable = true;
            group->blocksRaycasts = true;
        }
        self->OnFinishOpen();
    };
    // Set directly and not through _animateState, which would start the fade in UIPopup::Update
    // beside the tweens.
    blocking = true;
    SetSceneAnimating(true);
    RectTransform* rect = FrameRect(_frame);
    if (!rect) {
        opened();
        return;
    }
    // The tweens name only their targets, so the starting place and size must be written first.
    rect->SetAnchoredPosition({from.x, from.y});
    rect->SetSizeDelta(originSize);
    Sequence sequence = Tweens::NewSequence(GetWorld());
    // Join runs a tween beside the one appended before it, so place and size change together in
    // both stages.
    sequence.Append(Tweens::MoveAnchored(*rect, MiddlePoint(), StretchSeconds).SetEase(stretch))
        .Join(Tweens::Size(*rect, MiddleSize(), StretchSeconds).SetEase(stretch))
        .Append(Tweens::Size(*rect, finalSize, SettleSeconds).SetEase(settle).OnComplete(opened))
        .Join(Tweens::MoveAnchored(*rect, glm::vec2(centerPos), SettleSeconds).SetEase(settle));
    sequence.SetOwner(*this);
}

void HorizontalStretchPopup::Close() {
    // OnFinishOpen sets isOpen, so a close asked for while the popup is still opening does
    // nothing.
    if (!isOpen) {
        return;
    }
    blocking = true;
    SetSceneAnimating(true);
    Ref<HorizontalStretchPopup> self(this);
    auto closed = [self] {
        if (!self) {
            return;
        }
        if (CanvasGroup* group = self->_canvasGroup.Get()) {
            group->SetAlpha(0);
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        self->HideFrame();
    };
    RectTransform* rect = FrameRect(_frame);
    if (!rect) {
        closed();
        return;
    }
    // Closing goes straight back in one stage of 0.3 s, without the middle size. Both tweens last
    // equally long, and the completion hangs on the size tween.
    Tweens::MoveAnchored(*rect, {from.x, from.y}, CloseSeconds).SetEase(Ease::InSine).SetOwner(*this);
    Tweens::Size(*rect, originSize, CloseSeconds).SetEase(Ease::InSine).SetOwner(*this).OnComplete(closed);
}

void HorizontalStretchPopup::HideFrame() {
    if (!buttons.empty() && buttons[0]) {
        buttons[0]->GetObject().SetActive(false);
    }
    if (Image* frame = _frame.Get()) {
        frame->GetObject().SetActive(false);
    }
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(false);
    }
    // Comes last, so that a close callback finds the button, the frame and the mask already
    // hidden.
    OnFinishClose();
}

} // namespace zorvan
