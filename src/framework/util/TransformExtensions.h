#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace zorvan {

class Camera;
class Canvas;
class RectTransform;
class SpriteRenderer;

/// Changing single parts of vectors, colours and transforms in one call; an absent part keeps its value. The
/// transform setters return what they were given, so that calls chain.
namespace J::Extensions::ExtensionMethods {

using Part = std::optional<float>;
using IntPart = std::optional<int>;

Color Overwrite(Color c, Part r = {}, Part g = {}, Part b = {}, Part a = {});
glm::vec2 Overwrite(glm::vec2 v, Part x = {}, Part y = {});
glm::ivec2 Overwrite(glm::ivec2 v, IntPart x = {}, IntPart y = {});
glm::vec3 Overwrite(glm::vec3 v, Part x = {}, Part y = {}, Part z = {});
glm::ivec3 Overwrite(glm::ivec3 v, IntPart x = {}, IntPart y = {}, IntPart z = {});
glm::vec4 Overwrite(glm::vec4 v, Part x = {}, Part y = {}, Part z = {}, Part w = {});

SpriteRenderer& SetColor(SpriteRenderer& sr, Color color);
SpriteRenderer& SetColor(SpriteRenderer& sr, Part r, Part g = {}, Part b = {}, Part a = {});

Transform& SetPosition(Transform& tr, glm::vec3 pos);
Transform& SetPosition(Transform& tr, Part x, Part y = {}, Part z = {});
Transform& SetLocalPosition(Transform& tr, glm::vec3 pos);
Transform& SetLocalPosition(Transform& tr, Part x, Part y = {}, Part z = {});
Transform& SetRotation(Transform& tr, glm::quat rot);
Transform& SetLocalRotation(Transform& tr, glm::quat rot);
Transform& SetEulerAngles(Transform& tr, glm::vec3 angles);
Transform& SetEulerAngles(Transform& tr, Part x, Part y = {}, Part z = {});
Transform& SetLocalEulerAngles(Transform& tr, glm::vec3 angles);
Transform& SetLocalEulerAngles(Transform& tr, Part x, Part y = {}, Part z = {});
Transform& SetLocalScale(Transform& tr, glm::vec3 scale);
Transform& SetLocalScale(Transform& tr, Part x, Part y = {}, Part z = {});

/// A rectangle on the screen or in world space: its lower corner and its size.
struct ScreenRect {
    glm::vec2 position{0};
    glm::vec2 size{0};
};

/// The nearest canvas on the element or above it.
Canvas* GetCanvas(RectTransform& rt);
/// The element's own rectangle with both corners taken into world space.
ScreenRect GetScreenRect(RectTransform& rt);
/// Places the element over a rectangle of screen pixels (top left origin), seen through the camera that draws its
/// canvas (none for a canvas drawn over the screen): anchors and pivot at the lower left, size and world position
/// from the mapped corners. Unchanged when a corner cannot be mapped onto the element's plane.
RectTransform& SetScreenRect(RectTransform& rt, ScreenRect rect);
RectTransform& SetScreenRect(RectTransform& rt, ScreenRect rect, Camera* cameraHint);

} // namespace J::Extensions::ExtensionMethods
} // namespace zorvan
