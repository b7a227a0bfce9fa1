/*
 * Keeps four edge values and the material that shows them in step. Start settles which material to
 * use, preferring one the graphic already holds, then calls SetValue. SetHole and both presets end
 * there too, so edges set before Start still reach the material chosen later.
 */
#include "ui/HollowMask.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"

namespace zorvan {

namespace {

// A local static is built on first use, so a factory can be registered from any static initialiser
// whatever the order.
HollowMask::MaterialFactory& Factory() {
    static HollowMask::MaterialFactory factory;
    return factory;
}

} // namespace

void HollowMask::SetMaterialFactory(MaterialFactory factory) {
    Factory() = std::move(factory);
}

void HollowMask::Reflect(TypeBuilder<HollowMask>& type) {
    type.Field("left", &HollowMask::left)
        .Field("right", &HollowMask::right)
        .Field("top", &HollowMask::top)
        .Field("bottom", &HollowMask::bottom)
        .Method("SetDefault", &HollowMask::SetDefault)
        .Method("SetAllMask", &HollowMask::SetAllMask);
}

void HollowMask::Start() {
    Graphic* cover = GetObject().GetComponent<Graphic>();
    if (cover && cover->material) {
        target = cover->material;
    } else if (!target || !target->shader) {
        // An unset factory, or one that returns null, leaves the target as it was.
        if (std::shared_ptr<Material> made = Factory() ? Factory()() : nullptr) {
            target = made;
        }
    }
    // A material without the hollow shader would draw the cover whole, hiding what the opening must show.
    if (cover && target && target->shader) {
        cover->material = target;
    }
    SetValue();
}

void HollowMask::SetValue() {
    if (target) {
        target->SetFloat("_Top", top);
        target->SetFloat("_Right", right);
        target->SetFloat("_Left", left);
        target->SetFloat("_Bottom", bottom);
    }
    outPut = {left, right, top, bottom};
}

void HollowMask::SetDefault() {
    SetHole(0, 1, 1, 0);
}

void HollowMask::SetAllMask() {
    // All edges meet in the middle, so the opening has zero width and height.
    SetHole(0.5f, 0.5f, 0.5f, 0.5f);
}

void HollowMask::SetHole(float left, float right, float top, float bottom) {
    this->left = left;
    this->right = right;
    this->top = top;
    this->bottom = bottom;
    SetValue();
}

} // namespace zorvan
