/*
 * Changes single components of vectors, colours and transforms, and converts an element's
 * rectangle to and from other spaces. The partial setters read the current value, merge the given
 * parts through Overwrite and hand the whole to the full setter, which returns its argument for
 * chaining. SetScreenRect finds the outermost canvas and its camera, maps two opposite pixel
 * corners into world space, by ray or by the canvas's own conversion, and only then touches the
 * element, so a failed mapping changes nothing.
 */
#include "framework/util/TransformExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan::J::Extensions::ExtensionMethods {

namespace {

// Tests presence, not value: a part given as 0 replaces the current one, and only an absent part
// keeps it.
float Pick(const Part& part, float current) {
    return part ? *part : current;
}
int Pick(const IntPart& part, int current) {
    return part ? *part : current;
}

/// Where the screen ray through `pixel` meets the plane of `rt`, in world space.
std::optional<glm::vec3> OntoPlane(const Camera& camera, glm::vec2 pixel, glm::ivec2 screen, const RectTransform& rt) {
    Ray ray = camera.ScreenRay(pixel, screen);
    const Transform& transform = rt.GetObject().transform;
    glm::vec3 normal = transform.Forward();
    float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable meeting point, and the division below would
    // give a huge or infinite distance.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // Projects the way to the plane onto its normal and divides by how much of that each unit of
    // ray covers: -5 along the normal with a facing of -0.5 gives a distance of 10.
    float distance = glm::dot(transform.Position() - ray.origin, normal) / facing;
    // The plane lies behind the ray's origin, so the pixel does not see it.
    if (distance < 0) {
        return std::nullopt;
    }
    return ray.origin + ray.direction * distance;
}

/// The camera that draws a canvas's layer, for canvases drawn through one.
Camera* CameraOf(const Canvas& canvas) {
    if (canvas.renderMode == Canvas::RenderMode::Overlay) {
        return nullptr;
    }
    for (Camera* camera : canvas.GetWorld().FindObjectsOfType<Camera>()) {
        // One bit of the mask stands for each layer: layer 5 tests the bit of value 32. The first
        // camera found with the bit wins, in the order the world lists them.
        if (camera->cullingMask & (1u << canvas.cameraLayer)) {
            return camera;
        }
    }
    return nullptr;
}

// Climbs from a nested canvas to the outermost one, since the render mode and screen size are read
// from there. Null in gives null out.
Canvas* RootCanvas(Canvas* canvas) {
    while (canvas && canvas->GetObject().Parent()) {
        // The search starts at the parent; started at the canvas's own object it would find the
        // same canvas again and the loop would not end.
        Canvas* above = canvas->GetObject().Parent()->GetComponentInParent<Canvas>();
        if (!above) {
            break;
        }
        canvas = above;
    }
    return canvas;
}

} // namespace

Color Overwrite(Color c, Part r, Part g, Part b, Part a) {
    return {Pick(r, c.r), Pick(g, c.g), Pick(b, c.b), Pick(a, c.a)};
}
glm::vec2 Overwrite(glm::vec2 v, Part x, Part y) {
    return {Pick(x, v.x), Pick(y, v.y)};
}
glm::ivec2 Overwrite(glm::ivec2 v, IntPart x, IntPart y) {
    return {Pick(x, v.x), Pick(y, v.y)};
}
glm::vec3 Overwrite(glm::vec3 v, Part x, Part y, Part z) {
    return {Pick(x, v.x), Pick(y, v.y), Pick(z, v.z)};
}
glm::ivec3 Overwrite(glm::ivec3 v, IntPart x, IntPart y, IntPart z) {
    return {Pick(x, v.x), Pick(y, v.y), Pick(z, v.z)};
}
glm::vec4 Overwrite(glm::vec4 v, Part x, Part y, Part z, Part w) {
    return {Pick(x, v.x), Pick(y, v.y), Pick(z, v.z), Pick(w, v.w)};
}

SpriteRenderer& SetColor(SpriteRenderer& sr, Color color) {
    sr.color = color;
    return sr;
}
SpriteRenderer& SetColor(SpriteRenderer& sr, Part r, Part g, Part b, Part a) {
    sr.color = Overwrite(sr.color, r, g, b, a);
    return sr;
}

Transform& SetPosition(Transform& tr, glm::vec3 pos) {
    tr.SetPosition(pos);
    return tr;
}
Transform& SetPosition(Transform& tr, Part x, Part y, Part z) {
    // Absent parts are written back as they were read, so the position is still set once, as a
    // whole.
    return SetPosition(tr, Overwrite(tr.Position(), x, y, z));
}
Transform& SetLocalPosition(Transform& tr, glm::vec3 pos) {
    tr.SetLocalPosition(pos);
    return tr;
}
Transform& SetLocalPosition(Transform& tr, Part x, Part y, Part z) {
    return SetLocalPosition(tr, Overwrite(tr.LocalPosition(), x, y, z));
}
Transform& SetRotation(Transform& tr, glm::quat rot) {
    tr.SetRotation(rot);
    return tr;
}
Transform& SetLocalRotation(Transform& tr, glm::quat rot) {
    tr.SetLocalRotation(rot);
    return tr;
}
Transform& SetEulerAngles(Transform& tr, glm::vec3 angles) {
    tr.SetRotation(QuatFromEuler(angles));
    return tr;
}
Transform& SetEulerAngles(Transform& tr, Part x, Part y, Part z) {
    // The parts left out come from the angles the transform reports for its present rotation.
    return SetEulerAngles(tr, Overwrite(tr.EulerAngles(), x, y, z));
}
Transform& SetLocalEulerAngles(Transform& tr, glm::vec3 angles) {
    tr.SetLocalEulerAngles(angles);
    return tr;
}
Transform& SetLocalEulerAngles(Transform& tr, Part x, Part y, Part z) {
    return SetLocalEulerAngles(tr, Overwrite(tr.LocalEulerAngles(), x, y, z));
}
Transform& SetLocalScale(Transform& tr, glm::vec3 scale) {
    tr.SetLocalScale(scale);
    return tr;
}
Transform& SetLocalScale(Transform& tr, Part x, Part y, Part z) {
    return SetLocalScale(tr, Overwrite(tr.LocalScale(), x, y, z));
}

Canvas* GetCanvas(RectTransform& rt) {
    return rt.GetObject().GetComponentInParent<Canvas>();
}

ScreenRect GetScreenRect(RectTransform& rt) {
    RectTransform::Rect own = rt.GetRect();
    const Transform& transform = rt.GetObject().transform;
    // Just two opposite corners are transformed and their z is dropped: corners (1, 2) and (4, 6)
    // give position (1, 2) and size (3, 4).
    glm::vec3 low = transform.TransformPoint(glm::vec3(own.min, 0));
    glm::vec3 high = transform.TransformPoint(glm::vec3(own.Max(), 0));
    return {glm::vec2(low), glm::vec2(high) - glm::vec2(low)};
}

RectTransform& SetScreenRect(RectTransform& rt, ScreenRect rect) {
    Canvas* root = RootCanvas(GetCanvas(rt));
    // A null camera leads to the canvas's own conversion, whether the canvas is an overlay or no
    // camera draws its layer.
    return SetScreenRect(rt, rect, root ? CameraOf(*root) : nullptr);
}

RectTransform& SetScreenRect(RectTransform& rt, ScreenRect rect, Camera* cameraHint) {
    glm::vec2 lowPixel = rect.position;
    glm::vec2 highPixel = rect.position + rect.size;
    std::optional<glm::vec3> low;
    std::optional<glm::vec3> high;
    if (cameraHint) {
        // The default size serves an element without a canvas above it, which can still be placed
        // through a given camera.
        glm::ivec2 screen = Canvas::DefaultScreenSize();
        if (Canvas* canvas = RootCanvas(GetCanvas(rt))) {
            screen = canvas->ScreenSize();
        }
        low = OntoPlane(*cameraHint, lowPixel, screen, rt);
        high = OntoPlane(*cameraHint, highPixel, screen, rt);
    } else if (Canvas* canvas = RootCanvas(GetCanvas(rt))) {
        // A canvas drawn over the screen: its units are the world's, centred, y up.
        low = glm::vec3(canvas->ScreenToCanvas(lowPixel), rt.GetObject().transform.Position().z);
        high = glm::vec3(canvas->ScreenToCanvas(highPixel), rt.GetObject().transform.Position().z);
    }
    // Covers a ray that misses the plane as well as an element with neither camera nor canvas.
    if (!low || !high) {
        return rt;
    }
    // Pixel y runs down and world y up, so the first corner is usually the upper one. Sorting each
    // axis by itself puts this right: (-2, 3) and (1, -1) give the minimum (-2, -1) and the size
    // (3, 4).
    glm::vec3 min = glm::min(*low, *high);
    glm::vec3 max = glm::max(*low, *high);
    // With both anchors at one point the size delta is the whole size, and with the pivot at the
    // lower left the position set last is that of the minimum corner.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(glm::vec2(max - min));
    rt.GetObject().transform.SetPosition(min);
    return rt;
}

} // namespace zorvan::J::Extensions::ExtensionMethods
