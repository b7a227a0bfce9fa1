#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>

namespace zorvan {

/// The open rectangle of a tutorial's cover: its four edges, 0 to 1 across the cover, written to the cover's
/// material as "_Top", "_Left", "_Right" and "_Bottom"; the material draws the cover around the opening. The cover
/// is the graphic on the same object: when it starts, the mask gives it the hollow material (one of its own unless
/// the graphic brings one), so the picture darkens everything but the opening.
class HollowMask : public Component {
public:
    /// Makes the material that leaves the opening clear; the application fills it in with its renderer's.
    using MaterialFactory = std::function<std::shared_ptr<Material>()>;
    static void SetMaterialFactory(MaterialFactory factory);

    /// The cover's material; a plain one until the cover starts and takes the hollow one.
    std::shared_ptr<Material> target = std::make_shared<Material>();
    float left = 0;
    float right = 1;
    float top = 1;
    float bottom = 0;
    /// The values last written: left, right, top, bottom.
    glm::vec4 outPut{0};

    void SetValue();
    /// The whole cover open.
    void SetDefault();
    /// Nothing open.
    void SetAllMask();
    /// Opens the rectangle whose edges are given, 0 to 1 from the cover's lower left.
    void SetHole(float left, float right, float top, float bottom);

    static void Reflect(TypeBuilder<HollowMask>& type);

protected:
    void Start() override;
};

} // namespace zorvan
