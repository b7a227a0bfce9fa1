#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

/// The tutorial pages of one screen, a data asset loaded with the screen when the screen table says it has some.
class ScreenTutorialImageScript : public CloneableData<ScreenTutorialImageScript> {
public:
    std::vector<std::shared_ptr<const SpriteAsset>> images;

    static void Reflect(TypeBuilder<ScreenTutorialImageScript>& type) {
        type.Field("images", &ScreenTutorialImageScript::images);
    }
};

} // namespace zorvan
