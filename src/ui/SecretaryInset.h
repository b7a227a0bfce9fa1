#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <optional>

namespace zorvan {

/// Keeps a rectangle of a screen clear of the secretary. Where the rectangle reaches down into the height of her
/// area (`BaseUI::SecretaryClearance`) and right into its width, it ends `gap` units short of the area: one that
/// stretches with its parent gives up its right side, one of a fixed width moves left. A rectangle wholly above or
/// beside the area stays as it is. It does so by moving its horizontal anchors, so that tweens and code may still
/// move and size it by its offsets; the template's anchors are read once, when it first applies.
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
    /// The template's horizontal anchors, minimum and maximum.
    std::optional<glm::vec2> authored;
};

} // namespace zorvan
