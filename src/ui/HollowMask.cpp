#include "ui/HollowMask.h"

namespace zorvan {

void HollowMask::Reflect(TypeBuilder<HollowMask>& type) {
    type.Field("left", &HollowMask::left)
        .Field("right", &HollowMask::right)
        .Field("top", &HollowMask::top)
        .Field("bottom", &HollowMask::bottom)
        .Method("SetDefault", &HollowMask::SetDefault)
        .Method("SetAllMask", &HollowMask::SetAllMask);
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
    left = 0;
    right = 1;
    top = 1;
    bottom = 0;
    SetValue();
}

void HollowMask::SetAllMask() {
    left = right = top = bottom = 0.5f;
    SetValue();
}

} // namespace zorvan
