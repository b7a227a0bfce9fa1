#pragma once

#include "data/state/port/ZazudavSerif.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

/// Drives one instance of the secretary's layered model: it renders the model into a large picture for the full
/// panel and a small square one for the icon, draws only the one in use, and shows each line's expression.
class LayeredModelController : public Component {
public:
    enum class eCameraType : int32_t { Image = 0, Icon = 1 };

    /// The animator graph the model templates play: one trigger per expression and a layer 1.
    static constexpr std::string_view AnimatorPath = "ZorvanPrefabs/Animators/LayeredModel";
    static constexpr int OutputWidth = 2880;
    static constexpr int OutputHeight = 1620;
    static constexpr int IconSize = 256;

    Ref<Camera> renderCamera;
    Ref<Camera> renderCamera2;
    Ref<Animator> animator;
    std::shared_ptr<RenderTarget> outPut;
    std::shared_ptr<RenderTarget> outPutIcon;
    /// Expression to the name of its trigger.
    std::map<eZazudavExpression, std::string> expressionDict;

    void Init();
    void SetExpression(eZazudavExpression expression);
    void SwitchCamera(eCameraType type);

    /// The two pictures as sprites that images can show; empty before `Init` or without a renderer.
    std::shared_ptr<const SpriteAsset> ImageSprite() const { return imageSprite; }
    std::shared_ptr<const SpriteAsset> IconSprite() const { return iconSprite; }

    static void Reflect(TypeBuilder<LayeredModelController>& type);

private:
    std::shared_ptr<const SpriteAsset> imageSprite;
    std::shared_ptr<const SpriteAsset> iconSprite;
};

} // namespace zorvan
