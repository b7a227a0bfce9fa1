#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Material;

/// Colours the outline of an equipment picture: `Set` writes the colour at `colorIndex` into the outline colour
/// of its image's material. An animation or a control calls `Set`; the template brings the colours.
class EquipOutLinePropertySetter : public Component {
public:
    /// The material parameter that holds the outline's colour.
    static constexpr const char* OutlineColor = "_FillColor_Color_1";

    std::vector<Color> rarityColor;
    int colorIndex = 0;
    /// The image's material, taken when the component starts.
    std::shared_ptr<Material> target;

    /// Takes the image's material first when none is held yet. An index outside the colours writes nothing.
    void Set();

    static void Reflect(TypeBuilder<EquipOutLinePropertySetter>& type);

protected:
    void Start() override;

private:
    void TakeMaterial();

    /// The material parameter resolved when the component starts: the material knows its parameters by name.
    std::string propertyId;
};

} // namespace zorvan
