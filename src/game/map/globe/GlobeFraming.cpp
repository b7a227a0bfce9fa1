/*
 * Fits a perspective camera and the picture behind the globe to the current screen shape. `Fit`
 * runs on waking and again in each late update, so a resized window is followed. It sets the field
 * of view first, because the backdrop's size is worked out from it.
 */
#include "game/map/globe/GlobeFraming.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {
constexpr float DesignAspect = 16.0f / 9.0f;
// A little beyond the view, so that no rounding shows the backdrop's edge.
constexpr float BackdropMargin = 1.02f;
} // namespace

void GlobeFraming::Reflect(TypeBuilder<GlobeFraming>& type) {
    type.Field("camera", &GlobeFraming::camera).Field("backdrop", &GlobeFraming::backdrop);
}

float GlobeFraming::FieldOfViewFor(float designFieldOfView, float aspect) {
    float halfHeight = std::tan(glm::radians(designFieldOfView) * 0.5f);
    if (aspect <= 0 || aspect >= DesignAspect) {
        return designFieldOfView;
    }
    // Half the view's width is the half height times the aspect, so the tangent grows as the
    // aspect shrinks. At 4:3 a field of 60 degrees becomes about 75.2.
    return glm::degrees(2 * std::atan(halfHeight * DesignAspect / aspect));
}

glm::vec2 GlobeFraming::CoverSize(glm::vec2 view, glm::vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0) {
        return view;
    }
    // The larger ratio covers both sides: a 20 by 10 view and a 16 by 9 picture give 1.25, so 20
    // by 11.25.
    float scale = std::max(view.x / picture.x, view.y / picture.y);
    return picture * scale;
}

void GlobeFraming::Awake() {
    Fit();
}

void GlobeFraming::LateUpdate() {
    Fit();
}

void GlobeFraming::Fit() {
    Camera* shown = camera.Get();
    if (!shown) {
        return;
    }
    // The scene's values are those of a 16:9 screen; they are read before the first fit changes them.
    if (designFieldOfView <= 0) {
        designFieldOfView = shown->fieldOfView;
    }
    float aspect = shown->Aspect(Canvas::DefaultScreenSize());
    shown->fieldOfView = FieldOfViewFor(designFieldOfView, aspect);
    SpriteRenderer* picture = backdrop.Get();
    if (!picture || shown->orthographic) {
        return;
    }
    if (designBackdropSize.x <= 0) {
        designBackdropSize = picture->size;
    }
    const Transform& eye = shown->GetObject().transform;
    // Depth along the view direction, not the straight distance, sets how much the camera sees
    // there.
    float distance = glm::dot(picture->GetObject().transform.Position() - eye.Position(), eye.Forward());
    if (distance <= 0) {
        return;
    }
    float height = 2 * distance * std::tan(glm::radians(shown->fieldOfView) * 0.5f);
    picture->size = CoverSize(glm::vec2(height * aspect, height) * BackdropMargin, designBackdropSize);
}

} // namespace zorvan
