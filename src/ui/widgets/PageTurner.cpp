/*
 * Turns a page in two tweened halves: the old page slides out and fades, the content is swapped,
 * and the new page comes in from the other side. One shared input block spans both halves and is
 * also listed in `blocks`, so `ReleaseAll` can let go of it early.
 */
#include "ui/widgets/PageTurner.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace zorvan {

void PageTurner::Turn(Component& owner, RectTransform& page, Fade fade, bool isNext,
                      std::function<void()> showNewPage) {
    // Next slides from 0 to -15, jumps to 15 and slides back to 0, at 0.2 seconds a slide;
    // previous mirrors the signs.
    const float x = isNext ? -15.0f : 15.0f;
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    blocks.push_back(block);
    Ref<Component> self(&owner);
    Ref<RectTransform> moved(&page);
    // The turner is a member of `owner`: it is reached only while `self` reads as alive.
    PageTurner* turner = this;
    auto comeIn = [self, moved, fade, showNewPage, block, turner, x] {
        Component* component = self.Get();
        RectTransform* rect = moved.Get();
        if (!component || !rect) {
            // The second half is not started on this path, so its completion cannot free input.
            block->Release();
            return;
        }
        showNewPage();
        rect->SetAnchoredPosition({-x, rect->anchoredPosition.y});
        Tweens::MoveAnchored(*rect, {0, rect->anchoredPosition.y}, 0.2f)
            .SetOwner(*component)
            .OnComplete([self, block, turner] {
                block->Release();
                if (self) {
                    std::erase(turner->blocks, block);
                }
            });
        if (fade) {
            fade(1, 0.2f).SetOwner(*component);
        }
    };
    Tweens::MoveAnchored(page, {x, page.anchoredPosition.y}, 0.2f).SetOwner(owner).OnComplete(comeIn);
    if (fade) {
        fade(0, 0.2f).SetOwner(owner);
    }
}

void PageTurner::ReleaseAll() {
    for (auto& block : blocks) {
        // A completion that runs later releases the same block again, which does nothing.
        block->Release();
    }
    blocks.clear();
}

} // namespace zorvan
