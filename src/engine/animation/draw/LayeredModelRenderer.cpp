/*
 * Draws the posed model either into the world's shared draw list or, on request, through a list
 * and camera of its own into a texture. Both paths build their quads the same way and share the
 * picture cache; they differ in the space the parts end up in.
 */
#include "engine/animation/draw/LayeredModelRenderer.h"

#include "engine/animation/draw/LayeredModelQuads.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LayeredModelRenderer::Reflect(TypeBuilder<LayeredModelRenderer>& type) {
    type.Base<WorldGraphic>().Field("color", &LayeredModelRenderer::color);
}

void LayeredModelRenderer::Draw(DrawList& list) {
    auto* model = GetComponent<LayeredModel>();
    if (!model || !model->Valid() || color.a <= 0) {
        return;
    }
    std::vector<PartQuad> quads;
    AppendLayeredModelQuads(*model, glm::mat4(1), color, sprites ? sprites : AnimationPictures::Source(), pictures,
                            quads);
    AddPartQuads(list, quads, Style("LayeredModelRenderer"));
}

void LayeredModelRenderer::RenderTo(Renderer& renderer, const std::shared_ptr<RenderTarget>& target, glm::vec4 frame,
                                    Color clear) {
    if (!target || frame.z <= 0 || frame.w <= 0) {
        return;
    }
    // With nothing to show the list stays empty, but the camera still renders it, so the target is
    // cleared instead of keeping its old picture.
    DrawList list;
    if (auto* model = GetComponent<LayeredModel>(); model && model->Valid() && color.a > 0) {
        std::vector<PartQuad> quads;
        // `DrawItems` has already multiplied in the object's transform; the inverse cancels it.
        glm::mat4 toModel = glm::inverse(GetObject().transform.LocalToWorld());
        AppendLayeredModelQuads(*model, toModel, color, sprites ? sprites : AnimationPictures::Source(), pictures,
                                quads);
        ItemStyle style = Style("LayeredModelRenderer");
        style.layer = 0;
        AddPartQuads(list, quads, style);
    }
    // A frame of {-2, 0, 4, 6} shows x from -2 to 2 and y from 0 to 6.
    CameraView camera = CameraView::Orthographic(frame.x, frame.x + frame.z, frame.y, frame.y + frame.w);
    camera.name = GetObject().Path();
    camera.target = target;
    camera.clear = ClearMode::Color;
    camera.clearColor = clear;
    renderer.Render(camera, list);
}

} // namespace zorvan
