/*
 * Turns a camera component into the per-frame CameraView and converts between screen pixels and
 * world points. Aspect feeds View, and both the pixel-to-world and world-to-pixel paths go through
 * View, so they share its projection and matrix. Pixels count from the top left while the viewport
 * rectangle counts from the lower left, which is why y is flipped on the way in and out.
 */
#include "engine/render/components/Camera.h"

#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zorvan {

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport);
}

float Camera::Aspect(glm::ivec2 screen) const {
    // The viewport's share scales the size before the division: a 1920x1080 screen with a viewport
    // 0.5 wide and 1 high gives 960 / 1080, about 0.89. A height of zero yields 1 instead of a
    // division by zero.
    glm::vec2 size = targetTexture ? glm::vec2(targetTexture->width, targetTexture->height) : glm::vec2(screen);
    size *= glm::vec2(viewport.z, viewport.w);
    return size.y > 0 ? size.x / size.y : 1.0f;
}

CameraView Camera::View(glm::ivec2 screen) const {
    float aspect = Aspect(screen);
    CameraView view = orthographic ? CameraView::Orthographic(-orthographicSize * aspect, orthographicSize * aspect,
                                                              -orthographicSize, orthographicSize, nearClip, farClip)
                                   : CameraView::Perspective(fieldOfView, aspect, nearClip, farClip);
    // The renderer's view space looks down -z; the scene's forward is +z.
    const Transform& transform = GetObject().transform;
    // Only position and rotation enter the matrix, so scaling the camera's object does not stretch
    // the picture.
    glm::mat4 world = glm::translate(glm::mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The inverse must act first and the z flip second: a point 10 units ahead is z = 10 in camera
    // space and becomes z = -10.
    view.view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
    view.name = GetObject().name;
    view.target = targetTexture;
    view.viewport = viewport;
    view.clear = clear;
    view.clearColor = backgroundColor;
    view.layerMask = cullingMask;
    view.sort = orthographic ? SortMode::Ordered : SortMode::BackToFront;
    view.post = post;
    return view;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixel, float distance, glm::ivec2 screen) const {
    Ray ray = ScreenRay(pixel, screen);
    return ray.origin + ray.direction * distance;
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world, glm::ivec2 screen) const {
    glm::vec3 point = View(screen).WorldToViewport(world);
    glm::vec2 pixel =
        (glm::vec2(viewport.x, viewport.y) + glm::vec2(point) * glm::vec2(viewport.z, viewport.w)) * glm::vec2(screen);
    return {pixel.x, static_cast<float>(screen.y) - pixel.y};
}

Ray Camera::ScreenRay(glm::vec2 pixel, glm::ivec2 screen) const {
    // With a 1920x1080 screen and the viewport {0.5, 0, 0.5, 1}, pixel (1440, 270) becomes unit
    // (0.75, 0.75) and local (0.5, 0.75). Nothing is clamped, so pixels outside the viewport give
    // values outside 0 to 1.
    glm::vec2 unit(pixel.x / static_cast<float>(screen.x), 1.0f - pixel.y / static_cast<float>(screen.y));
    glm::vec2 local = (unit - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.z, viewport.w);
    return View(screen).ViewportRay(local);
}

} // namespace zorvan
