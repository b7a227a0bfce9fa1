#pragma once

#include "engine/canvas/LayoutSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Sizes given by hand for the layout group above, over what the object's graphics and groups would say.
/// Negative values are not set.
class LayoutElement : public Component, public LayoutSource {
public:
    /// The layout group above leaves this object where it is.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    static void Reflect(TypeBuilder<LayoutElement>& type);
};

} // namespace zorvan
