/*
 * Binds text names to the hand-set sizes, the opt-out flag and the priority; the sizes start at
 * -1, which the size lookup skips, so one left unset leaves the choice to the object's other
 * sources.
 */
#include "engine/canvas/LayoutElement.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

} // namespace zorvan
