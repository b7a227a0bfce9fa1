#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Keeps a rectangle of a screen clear of the secretary. Where the rectangle reaches down into the height of her
/// area (`BaseUI::SecretaryClearance`) and right into its width, it ends `gap` units short of the area: one that
/// stretches with its parent gives up its right side, one of a fixed width moves left. A rectangle wholly above or
/// beside the area stays as it is. Its anchors and offsets stay as authored otherwise, and code may still move it.
/// Screens put what takes taps and what must be read under such rectangles, so that their layouts keep her free at
/// every screen size; while she has no area nothing changes.
class SecretaryInset : public Component {
public:
    float gap = 0;

    /// Trims the rectangle for the secretary's area now; every frame does it anyway.
    void Apply();

    static void Reflect(TypeBuilder<SecretaryInset>& type) { type.Field("gap", &SecretaryInset::gap); }

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    /// How far the rectangle's right edge has come in, in its parent's units.
    float trimmed = 0;
};

} // namespace zorvan
