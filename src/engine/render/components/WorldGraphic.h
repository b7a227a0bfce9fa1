#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Something drawn in the world (not on a canvas) on its object's layer: sprites, lines, trails, particles.
/// Within a camera, lower `sortingLayer`, then lower `sortingOrder`, draw first.
class WorldGraphic : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual void Draw(DrawList& list) = 0;

    /// The material this graphic draws with, made on first use with the standard shader: its values (a light
    /// direction, texture offsets) are this graphic's own. Until it is asked for, the graphic draws without one.
    Material& GetMaterial();
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }

    static void Reflect(TypeBuilder<WorldGraphic>& type);

protected:
    ItemStyle Style(const char* name) const;

private:
    std::shared_ptr<Material> material;
};

} // namespace zorvan
