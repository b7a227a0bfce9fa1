/*
 * Answers what size an object wants by asking the layout sources among its components. The public
 * functions differ in the question they pass to one shared search, which skips disabled components
 * and negative answers. Results are computed afresh on each call, so a changed component counts at
 * once.
 */
#include "engine/canvas/LayoutSource.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

namespace {

template <typename Read>
float Property(const Object& object, Read read) {
    float value = 0;
    int best = -1000000;
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->IsActiveAndEnabled()) {
            continue;
        }
        float found = read(*source);
        if (found < 0) {
            continue;
        }
        int priority = source->LayoutPriority();
        // With 80 and 120 at priority 0, the result is 120; a further source saying 50 at priority
        // 1 makes it 50, while one saying -1 leaves it at 120.
        if (priority > best) {
            best = priority;
            value = found;
        } else if (priority == best) {
            value = std::max(value, found);
        }
    }
    return value;
}

} // namespace

namespace LayoutUtility {

float MinSize(const Object& object, int axis) {
    return Property(object, [axis](LayoutSource& source) { return source.MinSize(axis); });
}

float PreferredSize(const Object& object, int axis) {
    // A preferred size below the minimum would upset the groups' blending from one to the other.
    return std::max(MinSize(object, axis),
                    Property(object, [axis](LayoutSource& source) { return source.PreferredSize(axis); }));
}

float FlexibleSize(const Object& object, int axis) {
    return Property(object, [axis](LayoutSource& source) { return source.FlexibleSize(axis); });
}

bool IgnoresLayout(const Object& object) {
    auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->ignoreLayout;
}

} // namespace LayoutUtility
} // namespace zorvan
