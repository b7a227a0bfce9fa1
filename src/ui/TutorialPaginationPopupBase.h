#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace zorvan {

/// What the base UI layer needs of the paged screen tutorial popup, which the tutorial pages fill in.
class TutorialPaginationPopupBase : public Component {
public:
    /// Sets the popup up; runs once, later calls do nothing.
    virtual void Init() = 0;
    /// The pages to show, from page 1; hides the popup.
    virtual void SetImages(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites) = 0;
    virtual void Open() = 0;
    /// Plays the closing animation, then hides the popup.
    virtual void Close() = 0;
};

} // namespace zorvan
