#include "ui/animation/ConnectingAnim.h"

#include "engine/animation/Tweens.h"

namespace zorvan {

void ConnectingAnim::Reflect(TypeBuilder<ConnectingAnim>& type) {
    type.Field("rectTransform", &ConnectingAnim::rectTransform);
}

void ConnectingAnim::Awake() {
    if (!rectTransform) {
        rectTransform = Ref<RectTransform>(GetComponent<RectTransform>());
    }
}

void ConnectingAnim::OnEnable() {
    RectTransform* rect = rectTransform.Get();
    if (!rect) {
        return;
    }
    rect->sizeDelta = StartSize;
    Ref<RectTransform> target = rectTransform;
    sequence = Tweens::NewSequence(GetWorld());
    sequence.Append(Tweens::Size(*rect, EndSize, 1.0f)).Append(Tweens::Size(*rect, EndSize, 0.5f).OnComplete([target] {
        if (RectTransform* reset = target.Get()) {
            reset->sizeDelta = StartSize;
        }
    }));
    sequence.SetLoops(-1).SetOwner(*this);
    sequence.Play();
}

void ConnectingAnim::OnDisable() {
    if (sequence) {
        sequence.Kill();
    }
}

} // namespace zorvan
