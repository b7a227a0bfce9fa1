#pragma once

#include "engine/animation/Tween.h"
#include "ui/widgets/InputGate.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class Component;
class RectTransform;

/// The page turn of the paged lists: the old page leaves 15 units the way the pages go while it fades out
/// (0.2 s), the new page is put in and comes in from the other side while it fades in (0.2 s). Input is blocked
/// for the 0.4 s. A component keeps one turner as a member and calls `ReleaseAll` when it is destroyed, so that a
/// turn cut short by its owner going away still gives input back.
class PageTurner {
public:
    /// A fade of the page to `alpha` over `seconds`.
    using Fade = std::function<Tween(float alpha, float seconds)>;

    /// Turns `page`, a child of `owner`'s object, to the next page (it leaves to the left) or the previous one;
    /// `showNewPage` puts the new page in while nothing shows.
    void Turn(Component& owner, RectTransform& page, Fade fade, bool isNext, std::function<void()> showNewPage);
    void ReleaseAll();

private:
    std::vector<std::shared_ptr<InputGate::Block>> blocks;
};

} // namespace zorvan
