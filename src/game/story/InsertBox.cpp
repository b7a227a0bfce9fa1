/*
 * Shows a caption box that opens sideways, types its text, waits, closes and destroys its own
 * object. Init starts a chain in which each stage begins when the one before it completes, and
 * each checks that the box still exists.
 */
#include "game/story/InsertBox.h"

#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/util/TypeTextComponentUtility.h"

#include <chrono>

namespace zorvan {

void InsertBox::Reflect(TypeBuilder<InsertBox>& type) {
    type.Field("content", &InsertBox::content);
}

// The caption types at 0.02 s a character.
void InsertBox::Init(const std::string& text, float posX, float posY, float width, float height) {
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    rect->SetAnchoredPosition({posX, posY});
    // The box starts at full height and no width, so the tween below changes the width alone.
    rect->SetSizeDelta({0, height});
    if (Label* label = content.Get()) {
        label->SetText("");
    }
    Ref<InsertBox> self(this);
    Tweens::Size(*rect, {width, height}, 0.1f).OnComplete([self, text, height] {
        Label* label = self ? self->content.Get() : nullptr;
        if (!label) {
            return;
        }
        // The utility is given a rate, not a delay: 1 / 0.02 is 50 characters a second, so a
        // caption of 100 takes about 2 seconds.
        TypeTextComponentUtility::TypeText(*label, text, 1 / 0.02f, [self, height] {
            if (!self) {
                return;
            }
            // The two seconds count from the end of the typing, however long the text, and the
            // wait is tied to the box's lifetime.
            Rx::Timer(std::chrono::seconds(2))
                .Subscribe([self, height](int64_t) {
                    auto* box = self ? self->GetObject().GetComponent<RectTransform>() : nullptr;
                    if (!box) {
                        return;
                    }
                    Tweens::Size(*box, {0, height}, 0.2f).OnComplete([self] {
                        if (self) {
                            self->GetWorld().Destroy(self->GetObject());
                        }
                    });
                })
                .AddTo(self->Lifetime());
        });
    });
}

} // namespace zorvan
