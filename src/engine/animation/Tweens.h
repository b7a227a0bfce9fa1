#pragma once

#include "engine/animation/Tween.h"
#include "engine/animation/TweenRunner.h"
#include "engine/animation/ValueTween.h"
#include "engine/render/Color.h"
#include "engine/scene/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class CanvasGroup;
class Graphic;
class RectTransform;
class World;

enum class Space { Local, World };

/// Makers of the common tweens. Each starts at once on the runner of the target's world (plain values: the
/// current world), targets what it changes (for `TweenRunner::Kill`) and ends without callbacks once that is
/// destroyed. Durations are in seconds.
namespace Tweens {

/// Starts `node` on the runner of `world`.
Tween Run(World& world, std::shared_ptr<TweenNode> node);
Sequence NewSequence(World& world);
Sequence NewSequence();
/// A tween that changes nothing, for waiting inside sequences or on its completion.
Tween Wait(float seconds);
/// Ends the running tweens of `target`; returns how many.
int Kill(const void* target, bool complete = false);

// Transforms.
Tween Move(Object& object, glm::vec3 to, float duration);
Tween MoveLocal(Object& object, glm::vec3 to, float duration);
/// One axis (0 x, 1 y, 2 z) of the local position.
Tween MoveLocalAxis(Object& object, int axis, float to, float duration);
Tween Scale(Object& object, glm::vec3 to, float duration);
Tween Scale(Object& object, float to, float duration);
/// One axis (0 x, 1 y, 2 z) of the local scale.
Tween ScaleAxis(Object& object, int axis, float to, float duration);
/// Turns to `to` the shorter way round.
Tween Rotate(Object& object, glm::quat to, float duration, Space space = Space::Local);
/// Turns to the Euler angles `degrees` (order z, x, y) the shorter way round.
Tween Rotate(Object& object, glm::vec3 degrees, float duration, Space space = Space::Local);
/// Adds `degrees` (Euler, order z, x, y) to the rotation at the start, the whole way: 360 is a full turn. In local
/// space the turn is about the object's own axes, in world space about the world's.
Tween RotateBy(Object& object, glm::vec3 degrees, float duration, Space space = Space::Local);
/// Shakes the local position around where it was and puts it back at the end. `vibrato` is the number of shakes,
/// `randomness` how far in degrees each new direction strays from the opposite of the last one.
Tween ShakePosition(Object& object, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Canvas.
Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration);
Tween Size(RectTransform& rect, glm::vec2 to, float duration);
Tween Color(Graphic& graphic, zorvan::Color to, float duration);
/// Alpha of a graphic's colour.
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);

// Plain values. Give `owner` to end the tween with it.
Tween Float(float from, float to, float duration, std::function<void(float)> set);
/// A float read and written through accessors, such as a material's float or a label's font size.
Tween Float(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween Vector2(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> set);
Tween Vector3(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set);
Tween Color(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> set);
/// Counts whole numbers from `from` to `to` (the fraction dropped towards `from`); `set` hears each new number,
/// the first and the last included.
Tween Integer(int from, int to, float duration, std::function<void(int)> set);
/// Writes `text` out over `duration`: `show` gets the first n characters as n grows (UTF-8 aware). With
/// `richText`, markup tags count as no characters and appear whole, so a shown prefix never cuts a tag.
Tween Typing(std::string text, float duration, std::function<void(const std::string&)> show, bool richText = true);

/// A float field of a component, such as an image's fill amount: `Member(image, &Image::fillAmount, 1, 0.3f)`.
template <typename C>
Tween Member(C& component, float C::*field, float to, float duration) {
    Ref<C> ref(&component);
    auto node = std::make_shared<ValueNode<float>>();
    node->get = [ref, field] { return ref ? (*ref).*field : 0.0f; };
    node->set = [ref, field](const float& value) {
        if (C* target = ref.Get()) {
            target->*field = value;
        }
    };
    node->end = to;
    node->duration = duration;
    node->target = &component;
    node->Guard(component);
    return Run(component.GetObject().GetWorld(), node);
}

} // namespace Tweens

} // namespace zorvan
