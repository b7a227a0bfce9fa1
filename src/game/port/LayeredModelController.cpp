/*
 * Sets up two render targets for one model, gives each to a camera and wraps both as sprites for
 * images to show. Init() has to come first: it creates the targets and sprites and fills the table
 * that SetExpression() looks triggers up in. SwitchCamera() then chooses which of the two cameras
 * draws.
 */
#include "game/port/LayeredModelController.h"

#include "core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "shell/ApplicationContent.h"

namespace zorvan {

void LayeredModelController::Reflect(TypeBuilder<LayeredModelController>& type) {
    type.Field("renderCamera", &LayeredModelController::renderCamera)
        .Field("renderCamera2", &LayeredModelController::renderCamera2)
        .Field("animator", &LayeredModelController::animator);
}

namespace {

// The sprite shares the target's texture instead of copying it, so what the camera draws later
// appears in the sprite without making a new one. A missing target gives a null sprite.
std::shared_ptr<const SpriteAsset> SpriteOf(const std::shared_ptr<RenderTarget>& target) {
    if (!target || !target->texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->name = target->name;
    sprite->sprite.texture = target->texture;
    sprite->pixelSize = {static_cast<float>(target->width), static_cast<float>(target->height)};
    return sprite;
}

// Paired by index with ExpressionNames, so both arrays must keep the same order and length: index
// 1 joins Happy to "Happy". The names are the animator's trigger names and must match its graph
// letter for letter, "Idel" included.
constexpr eZazudavExpression Expressions[] = {eZazudavExpression::Idel,      eZazudavExpression::Happy,
                                              eZazudavExpression::Shy,       eZazudavExpression::Sad,
                                              eZazudavExpression::Reluctant, eZazudavExpression::Anger};
constexpr const char* ExpressionNames[] = {"Idel", "Happy", "Shy", "Sad", "Reluctant", "Anger"};

} // namespace

void LayeredModelController::Init() {
    RenderTargetOptions options;
    options.depthStencil = true;
    options.depth16 = true;
    if (Renderer* renderer = ApplicationContent::GetRenderer()) {
        outPut = renderer->CreateRenderTarget(OutputWidth, OutputHeight, "LayeredModel.Image", options);
        outPutIcon = renderer->CreateRenderTarget(IconSize, IconSize, "LayeredModel.Icon", options);
    }
    if (Camera* camera = renderCamera.Get()) {
        camera->targetTexture = outPut;
    }
    if (Camera* camera = renderCamera2.Get()) {
        camera->targetTexture = outPutIcon;
    }
    imageSprite = SpriteOf(outPut);
    iconSprite = SpriteOf(outPutIcon);
    expressionDict.clear();
    for (size_t i = 0; i < std::size(Expressions); ++i) {
        expressionDict[Expressions[i]] = ExpressionNames[i];
    }
}

// Does nothing for an expression missing from the table, which before Init() means all of them.
void LayeredModelController::SetExpression(eZazudavExpression expression) {
    auto found = expressionDict.find(expression);
    Animator* model = animator.Get();
    if (found != expressionDict.end() && model) {
        model->SetTrigger(found->second);
    }
}

void LayeredModelController::SwitchCamera(eCameraType type) {
    bool icon = type == eCameraType::Icon;
    // A value outside the two known types changes neither camera.
    if (type != eCameraType::Icon && type != eCameraType::Image) {
        return;
    }
    if (Camera* camera = renderCamera.Get()) {
        camera->SetEnabled(!icon);
    }
    if (Camera* camera = renderCamera2.Get()) {
        camera->SetEnabled(icon);
    }
    // Layer 1 exists only from two layers up, hence the count test. It plays at 0.35 of its weight
    // for the icon and in full for the large picture.
    if (Animator* model = animator.Get(); model && model->LayerCount() > 1) {
        model->SetLayerWeight(1, icon ? 0.35f : 1.0f);
    }
}

} // namespace zorvan
