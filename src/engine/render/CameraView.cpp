/*
 * Builds a camera's matrices and converts points between the world and the viewport. The factories
 * set the projection and `LookAt` the view; the axes, the eye and the conversions are worked out
 * from these two at each call, so changing a matrix needs no further update.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace zorvan {

CameraView CameraView::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    CameraView camera;
    camera.projection = glm::ortho(left, right, bottom, top, nearPlane, farPlane);
    return camera;
}

CameraView CameraView::Perspective(float fovY, float aspect, float nearPlane, float farPlane) {
    CameraView camera;
    camera.projection = glm::perspective(glm::radians(fovY), aspect, nearPlane, farPlane);
    // See-through things blend properly only over what is already drawn behind them, hence the
    // order by distance.
    camera.sort = SortMode::BackToFront;
    return camera;
}

void CameraView::LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    view = glm::lookAt(eye, target, up);
}

glm::vec3 CameraView::Eye() const {
    // The inverse view leads from camera space to the world, and its last column is where the
    // camera's origin lands.
    return glm::vec3(glm::inverse(view)[3]);
}

// The rows of the view matrix are the camera's axes in world space.
glm::vec3 CameraView::Forward() const {
    // Negated because the camera looks along its own -z.
    return -glm::vec3(view[0][2], view[1][2], view[2][2]);
}
glm::vec3 CameraView::Right() const {
    return glm::vec3(view[0][0], view[1][0], view[2][0]);
}
glm::vec3 CameraView::Up() const {
    return glm::vec3(view[0][1], view[1][1], view[2][1]);
}

glm::vec3 CameraView::WorldToViewport(glm::vec3 world) const {
    glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // A w of 0, as for a point level with a perspective camera's eye, cannot be divided by.
    if (clip.w == 0.0f)
        return glm::vec3(0.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return ndc * 0.5f + 0.5f;
}

glm::vec3 CameraView::ViewportToWorld(glm::vec3 viewportPoint) const {
    glm::vec4 ndc(viewportPoint * 2.0f - 1.0f, 1.0f);
    glm::vec4 world = glm::inverse(ViewProjection()) * ndc;
    return world.w == 0.0f ? glm::vec3(world) : glm::vec3(world) / world.w;
}

Ray CameraView::ViewportRay(glm::vec2 viewportPoint) const {
    glm::vec3 nearPoint = ViewportToWorld({viewportPoint, 0.0f});
    glm::vec3 farPoint = ViewportToWorld({viewportPoint, 1.0f});
    glm::vec3 direction = farPoint - nearPoint;
    float length = glm::length(direction);
    // Should both points coincide, there is no direction to normalize, and `Forward` takes its
    // place.
    return {nearPoint, length > 0.0f ? direction / length : Forward()};
}

} // namespace zorvan
