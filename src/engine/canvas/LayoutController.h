#pragma once

#include "engine/scene/Component.h"

namespace zorvan {

/// A component that sets the sizes and places of rectangles: layout groups (their children) and size fitters
/// (their own). The width of a whole tree is settled before its heights, since text wraps to its width. Once a
/// frame, after the updates, the topmost controller of each tree lays the tree out.
class LayoutController : public Component {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    void LateUpdate() override;
};

} // namespace zorvan
