#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// Gives the sprite renderer of its object one of the view pictures (`ViewTextures`) when it wakes.
class ViewSprite : public Component {
public:
    std::string texture;

    static void Reflect(TypeBuilder<ViewSprite>& type) { type.Field("texture", &ViewSprite::texture); }

protected:
    void Awake() override;
};

/// Gives the canvas image of its object one of the HUD's plates (`ViewTextures::UiSprite`) when it wakes.
class ViewImage : public Component {
public:
    std::string texture;

    static void Reflect(TypeBuilder<ViewImage>& type) { type.Field("texture", &ViewImage::texture); }

protected:
    void Awake() override;
};

} // namespace zorvan
