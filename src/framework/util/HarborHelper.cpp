/*
 * Turns an object towards its parent's position on demand, and leaves a parentless object as it
 * is.
 */
#include "framework/util/HarborHelper.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace zorvan {

void HarborHelper::Reset() {
    Object* parent = GetObject().Parent();
    if (!parent) {
        return;
    }
    GetObject().transform.LookAt(parent->transform.Position());
}

} // namespace zorvan
