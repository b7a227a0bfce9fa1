#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec4.hpp>

#include <memory>

namespace zorvan {

/// The open rectangle of a tutorial's cover: its four edges, 0 to 1 across the cover, written to the cover's
/// material as "_Top", "_Left", "_Right" and "_Bottom"; the material draws the cover around the opening.
class HollowMask : public Component {
public:
    /// The cover's material; a material of its own until the cover gives one.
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

    static void Reflect(TypeBuilder<HollowMask>& type);

protected:
    void Start() override { SetValue(); }
};

} // namespace zorvan
