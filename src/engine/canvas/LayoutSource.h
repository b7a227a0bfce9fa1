#pragma once

namespace zorvan {

class Object;

/// A component with a size of its own for the layout: the smallest it may be, the size it would like, and its share
/// of space left over. A negative value says nothing; where several components of an object speak, the highest
/// priority wins and within it the largest value. Axis 0 is the width, 1 the height.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float MinSize(int axis) { return -1; }
    virtual float PreferredSize(int axis) { return -1; }
    virtual float FlexibleSize(int axis) { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// What the layout reads of an object's size, from its `LayoutSource`s (0 where none speaks).
namespace LayoutUtility {

float MinSize(const Object& object, int axis);
/// Never below the minimum.
float PreferredSize(const Object& object, int axis);
float FlexibleSize(const Object& object, int axis);
/// An enabled `LayoutElement` asks layout groups to leave the object alone.
bool IgnoresLayout(const Object& object);

} // namespace LayoutUtility
} // namespace zorvan
