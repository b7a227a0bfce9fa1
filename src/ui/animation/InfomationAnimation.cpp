#include "ui/animation/InfomationAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void InfomationAnimation::Infomation::Reflect(TypeBuilder<Infomation>& type) {
    type.Field("text", &Infomation::text);
}

void InfomationAnimation::Reflect(TypeBuilder<InfomationAnimation>& type) {
    type.Field("contents", &InfomationAnimation::contents)
        .Field("output", &InfomationAnimation::output)
        .Field("durationEach", &InfomationAnimation::durationEach)
        .Field("delayEach", &InfomationAnimation::delayEach)
        .Field("easeType", &InfomationAnimation::easeType);
}

void InfomationAnimation::Reset() {
    output = Ref<Label>(GetObject().GetComponent<Label>());
}

void InfomationAnimation::Start() {
    Label* label = output.Get();
    if (!label || contents.empty()) {
        return;
    }
    Ref<Label> shown = output;
    Sequence sequence = Tweens::NewSequence(GetWorld());
    for (const Infomation& entry : contents) {
        sequence.Append(Tweens::Typing(entry.text, durationEach, [shown](const std::string& text) {
                            if (shown) {
                                shown->SetText(text);
                            }
                        }).SetDelay(0.1f));
        sequence.Append(Tweens::Fade(*label, 1, delayEach).OnComplete([shown] {
            if (shown) {
                shown->SetText("");
            }
        }));
    }
    sequence.SetLoops(-1).SetOwner(*this);
}

} // namespace zorvan
