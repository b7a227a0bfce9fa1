/*
 * Builds the ready-made tweens and hands them to a world's runner. Each factory makes a node,
 * fills in its settings and registers it, so the tween is already running when the handle comes
 * back. Tweens of an object or component use that thing's world and name it as target and guard:
 * the target lets `Kill` find them, the guard lets the runner drop them once it is gone. Plain
 * value tweens use the current world and have neither. Start values that the caller doesn't give
 * are read when the tween begins, not when it is made.
 */
#include "engine/animation/Tweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

namespace zorvan {

namespace {

// Serves the factories that get no object to take a world from; without a current world they throw
// and make nothing.
World& CurrentWorld() {
    World* world = World::Current();
    if (!world) {
        throw std::logic_error("tweens need a world");
    }
    return *world;
}

// Builds a tween whose start isn't passed in: the node gets `get` to read it with, and `set` to
// write values. `target` is just an address to match in `Kill`, while `guard` is what ties the
// tween to a lifetime.
template <typename T, typename Get, typename Set>
Tween RunValue(World& world, const Referable* guard, const void* target, Get get, Set set, T to, float duration) {
    auto node = std::make_shared<ValueNode<T>>();
    node->get = std::move(get);
    node->set = std::move(set);
    node->end = to;
    node->duration = duration;
    node->target = target;
    if (guard) {
        node->Guard(*guard);
    }
    return Tweens::Run(world, node);
}

// Both ends are known here, so the node gets a start value and no getter. With no guard, the tween
// runs on until it ends, is killed or loses an owner set on the handle.
template <typename T>
Tween RunPlain(T from, T to, float duration, std::function<void(T)> set) {
    auto node = std::make_shared<ValueNode<T>>();
    node->start = from;
    node->end = to;
    node->duration = duration;
    // An empty callback is allowed; the tween then just keeps time and runs its listeners.
    node->set = [set = std::move(set)](const T& value) {
        if (set) {
            set(value);
        }
    };
    return Tweens::Run(CurrentWorld(), node);
}

/// Turns from the rotation at the start to a fixed one, the shorter way.
class RotateNode final : public TweenNode {
public:
    Ref<Object> object;
    Space space = Space::Local;
    glm::quat to{1, 0, 0, 0};

protected:
    void Begin() override {
        Object& target = *object;
        // Read at the start of the tween, so one placed late in a sequence turns from wherever the
        // earlier parts left the object.
        from = space == Space::Local ? target.transform.LocalRotation() : target.transform.Rotation();
    }
    void Render(double local) override {
        if (Object* target = object.Get()) {
            // An ease that overshoots may give a progress above 1, which carries the turn a little
            // past `to` before it comes back.
            glm::quat value = glm::normalize(glm::slerp(from, to, Progress(local, DefaultEase)));
            if (space == Space::Local) {
                target->transform.SetLocalRotation(value);
            } else {
                target->transform.SetRotation(value);
            }
        }
    }

private:
    glm::quat from{1, 0, 0, 0};
};

/// Adds a turn to the rotation at the start.
class RotateByNode final : public TweenNode {
public:
    Ref<Object> object;
    Space space = Space::Local;
    glm::vec3 degrees{0};

protected:
    void Begin() override {
        Object& target = *object;
        from = space == Space::Local ? target.transform.LocalRotation() : target.transform.Rotation();
    }
    void Render(double local) override {
        if (Object* target = object.Get()) {
            // Scales the angles and not a quaternion, so turns beyond 180 degrees survive: 720 at
            // progress 0.5 is one full turn.
            glm::quat turn = QuatFromEuler(degrees * Progress(local, DefaultEase));
            if (space == Space::Local) {
                // The turn on the right happens about the object's own starting axes.
                target->transform.SetLocalRotation(glm::normalize(from * turn));
            } else {
                // The turn on the left happens about the world's axes; swapping the factors would
                // mix up the two spaces.
                target->transform.SetRotation(glm::normalize(turn * from));
            }
        }
    }

private:
    glm::quat from{1, 0, 0, 0};
};

// One generator for the whole process, seeded on first use, so shakes differ from run to run.
std::mt19937& ShakeRandom() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

/// A uniform number in [0, 1).
float Unit() {
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly. With all 32, the largest
    // values would round up to 1.
    return static_cast<float>(ShakeRandom()() >> 8) * (1.0f / 16777216.0f);
}

/// Moves through `vibrato` random offsets around the start and back to it.
class ShakeNode final : public TweenNode {
public:
    Ref<Object> object;
    glm::vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Begin() override {
        // Later frames add their offset to this fixed origin, so offsets don't pile up and the
        // object ends where it began.
        origin = object->transform.LocalPosition();
        // At least one segment is needed, because `Render` reads a pair of neighbouring points.
        int count = std::max(vibrato, 1);
        // The path starts and ends at offset zero. A vibrato of 10 makes ten segments with nine
        // random points between; a vibrato of 1 has no random point and stays still.
        points.assign(1, glm::vec3(0));
        float angle = Unit() * 360;
        for (int i = 1; i < count; ++i) {
            // The offsets shrink evenly towards the end: the fifth point of ten gets half the
            // strength.
            float fade = fadeOut ? 1 - static_cast<float>(i) / count : 1;
            float radians = glm::radians(angle);
            glm::vec3 direction(std::cos(radians), std::sin(radians), Unit() * 2 - 1);
            points.push_back(direction * strength * fade);
            // Swings to roughly the opposite side. With randomness 90 the next direction lies 90
            // to 270 degrees on from the last; with 0 it flips exactly.
            angle += 180 + (Unit() * 2 - 1) * randomness;
        }
        points.push_back(glm::vec3(0));
    }
    void Render(double local) override {
        Object* target = object.Get();
        if (!target) {
            return;
        }
        size_t segments = points.size() - 1;
        // Scales the time to a place along the path: a quarter of the way through ten segments is
        // 2.5, halfway between points 2 and 3.
        double where = duration > 0 ? std::clamp(local / duration, 0.0, 1.0) * segments : segments;
        // At the end `where` equals the segment count; holding the index one lower gives fraction
        // 1, which is the last point, and keeps `index + 1` in range.
        size_t index = std::min(static_cast<size_t>(where), segments - 1);
        float fraction = static_cast<float>(where - index);
        glm::vec3 offset = glm::mix(points[index], points[index + 1], fraction);
        target->transform.SetLocalPosition(origin + offset);
    }

private:
    glm::vec3 origin{0};
    std::vector<glm::vec3> points;
};

// Changes nothing; its duration alone takes up time and its callbacks run as usual.
class WaitNode final : public TweenNode {
protected:
    void Render(double) override {}
};

class IntegerNode final : public TweenNode {
public:
    int from = 0;
    int to = 0;
    std::function<void(int)> set;

protected:
    void Render(double local) override {
        float p = Progress(local, DefaultEase);
        double span = static_cast<double>(to - from) * p;
        // The cast cuts towards zero, and the nudge makes up for float rounding: 0.7 of a span of
        // 10 may come out as 6.9999999 and must give 7. The sign follows the span so that counting
        // down works alike. At the end of the pass the value is `to`, whatever the ease returns.
        int value = local >= duration ? to : from + static_cast<int>(span + (span >= 0 ? 1e-4 : -1e-4));
        // Reports changes, not frames: counting from 0 to 3 over a hundred frames calls `set` four
        // times with a linear ease.
        if (!last || *last != value) {
            last = value;
            if (set) {
                set(value);
            }
        }
    }
    // Forgets the last value, so a new pass reports its first one even when it is the same.
    void RewindContent() override { last.reset(); }

private:
    std::optional<int> last;
};

/// Byte offsets just after each shown character of `text`.
std::vector<size_t> CharacterEnds(const std::string& text, bool richText) {
    // Tags get no entry of their own, but their bytes fall inside the prefix of the next
    // character. For "<b>Hi</b>" the ends are 4 and 5, so one shown character gives "<b>H".
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            // A '<' with no '>' after it is not a tag and is counted as a character.
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length. A stray byte counts as one, so the
        // loop moves on through malformed text too.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the text must not push the offset past it.
        i = std::min(i + length, text.size());
        ends.push_back(i);
    }
    return ends;
}

class TypingNode final : public TweenNode {
public:
    std::string text;
    bool richText = true;
    std::function<void(const std::string&)> show;

protected:
    // The offsets are worked out once, at the start; `text` must not change after that, or they
    // would cut it in the wrong places.
    void Begin() override { ends = CharacterEnds(text, richText); }
    void Render(double local) override {
        float p = Progress(local, DefaultEase);
        size_t total = ends.size();
        // A hair over the product, so that a third of three characters is one and not zero.
        size_t count = local >= duration ? total : std::min(total, static_cast<size_t>(std::floor(p * total + 1e-4)));
        // Most frames reveal no new character, and skipping them saves building and showing the
        // same string.
        if (shown && *shown == count) {
            return;
        }
        shown = count;
        if (show) {
            // The full count shows the whole text and not the last prefix, so closing tags after
            // the last character are included. A count of zero has no entry in `ends` and shows an
            // empty string.
            show(count == total ? text : text.substr(0, count == 0 ? 0 : ends[count - 1]));
        }
    }
    // Without this a repeated pass could skip its first update, because the count may equal the
    // last one shown.
    void RewindContent() override { shown.reset(); }

private:
    std::vector<size_t> ends;
    std::optional<size_t> shown;
};

} // namespace

namespace Tweens {

Tween Run(World& world, std::shared_ptr<TweenNode> node) {
    // The runner takes its own share of the node, so the tween runs on even when the caller
    // ignores the handle.
    TweenRunner::Of(world).Add(node);
    return Tween(std::move(node));
}

// The sequence is registered while still empty, and an empty one completes at its first step, so
// add the parts before the runner's next pass. It has no target, so `Kill` by target finds it
// after `SetTarget` and not before.
Sequence NewSequence(World& world) {
    auto node = std::make_shared<SequenceNode>();
    TweenRunner::Of(world).Add(node);
    return Sequence(node);
}

Sequence NewSequence() {
    return NewSequence(CurrentWorld());
}

// Useful for its callbacks or as a part of a sequence; it has no target or guard to end it early.
Tween Wait(float seconds) {
    auto node = std::make_shared<WaitNode>();
    node->duration = seconds;
    return Run(CurrentWorld(), node);
}

int Kill(const void* target, bool complete) {
    World* world = World::Current();
    // Without a current world there is nothing to end, so this returns 0 and doesn't throw as the
    // factories do.
    return world ? TweenRunner::Of(*world).Kill(target, complete) : 0;
}

Tween Move(Object& object, glm::vec3 to, float duration) {
    // The callbacks hold a reference that doesn't own the object. For a standalone tween, the
    // runner checks the guard before a step, so they aren't run on an object that has gone.
    Ref<Object> ref(&object);
    return RunValue<glm::vec3>(
        object.GetWorld(), &object, &object, [ref] { return ref->transform.Position(); },
        [ref](const glm::vec3& value) { ref->transform.SetPosition(value); }, to, duration);
}

// Works in the parent's space, so the object still follows a parent that moves meanwhile.
Tween MoveLocal(Object& object, glm::vec3 to, float duration) {
    Ref<Object> ref(&object);
    return RunValue<glm::vec3>(
        object.GetWorld(), &object, &object, [ref] { return ref->transform.LocalPosition(); },
        [ref](const glm::vec3& value) { ref->transform.SetLocalPosition(value); }, to, duration);
}

Tween MoveLocalAxis(Object& object, int axis, float to, float duration) {
    Ref<Object> ref(&object);
    // An index outside 0 to 2 is pulled to the nearest axis, so 5 means z; it would otherwise read
    // past the vector.
    axis = std::clamp(axis, 0, 2);
    return RunValue<float>(
        object.GetWorld(), &object, &object, [ref, axis] { return ref->transform.LocalPosition()[axis]; },
        [ref, axis](const float& value) {
            // Reads the position afresh and replaces one component, so tweens on the other axes
            // can run at the same time.
            glm::vec3 position = ref->transform.LocalPosition();
            position[axis] = value;
            ref->transform.SetLocalPosition(position);
        },
        to, duration);
}

Tween Scale(Object& object, glm::vec3 to, float duration) {
    Ref<Object> ref(&object);
    return RunValue<glm::vec3>(
        object.GetWorld(), &object, &object, [ref] { return ref->transform.LocalScale(); },
        [ref](const glm::vec3& value) { ref->transform.SetLocalScale(value); }, to, duration);
}

Tween Scale(Object& object, float to, float duration) {
    // One factor for the three axes: 2 becomes (2, 2, 2), whatever proportions the object had
    // before.
    return Scale(object, glm::vec3(to), duration);
}

Tween ScaleAxis(Object& object, int axis, float to, float duration) {
    Ref<Object> ref(&object);
    axis = std::clamp(axis, 0, 2);
    return RunValue<float>(
        object.GetWorld(), &object, &object, [ref, axis] { return ref->transform.LocalScale()[axis]; },
        [ref, axis](const float& value) {
            // Read again at each write for the same reason as in `MoveLocalAxis`: the other two
            // axes may be changing too.
            glm::vec3 scale = ref->transform.LocalScale();
            scale[axis] = value;
            ref->transform.SetLocalScale(scale);
        },
        to, duration);
}

Tween Rotate(Object& object, glm::quat to, float duration, Space space) {
    auto node = std::make_shared<RotateNode>();
    node->object = Ref<Object>(&object);
    node->space = space;
    // `slerp` expects unit quaternions, and the caller's may not be one.
    node->to = glm::normalize(to);
    node->duration = duration;
    node->target = &object;
    node->Guard(object);
    return Run(object.GetWorld(), node);
}

Tween Rotate(Object& object, glm::vec3 degrees, float duration, Space space) {
    // The angles become an orientation first, so the path there is lost: 270 degrees from rest
    // turns 90 the other way, and 360 doesn't turn at all. `RotateBy` keeps whole turns.
    return Rotate(object, QuatFromEuler(degrees), duration, space);
}

Tween RotateBy(Object& object, glm::vec3 degrees, float duration, Space space) {
    auto node = std::make_shared<RotateByNode>();
    node->object = Ref<Object>(&object);
    node->space = space;
    // Kept as angles, so {0, 720, 0} makes two full turns.
    node->degrees = degrees;
    node->duration = duration;
    node->target = &object;
    node->Guard(object);
    return Run(object.GetWorld(), node);
}

// Sets up the shake; the random path is drawn when the tween begins. While it runs it writes the
// whole local position, so another tween moving the same object would compete with it.
Tween ShakePosition(Object& object, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto node = std::make_shared<ShakeNode>();
    node->object = Ref<Object>(&object);
    node->strength = strength;
    node->vibrato = vibrato;
    node->randomness = randomness;
    node->fadeOut = fadeOut;
    node->duration = duration;
    node->ease = Ease::Linear;
    node->target = &object;
    node->Guard(object);
    return Run(object.GetWorld(), node);
}

Tween MoveAnchored(RectTransform& rect, glm::vec2 to, float duration) {
    // Target and guard are the rect itself, so `Kill` needs the rect's address and not that of its
    // object.
    Ref<RectTransform> ref(&rect);
    return RunValue<glm::vec2>(
        rect.GetWorld(), &rect, &rect, [ref] { return ref->anchoredPosition; },
        [ref](const glm::vec2& value) { ref->SetAnchoredPosition(value); }, to, duration);
}

Tween Size(RectTransform& rect, glm::vec2 to, float duration) {
    Ref<RectTransform> ref(&rect);
    // Writes go through the setter, as in `MoveAnchored`, while the start is read straight from
    // the field.
    return RunValue<glm::vec2>(
        rect.GetWorld(), &rect, &rect, [ref] { return ref->sizeDelta; },
        [ref](const glm::vec2& value) { ref->SetSizeDelta(value); }, to, duration);
}

Tween Color(Graphic& graphic, zorvan::Color to, float duration) {
    Ref<Graphic> ref(&graphic);
    // Blends the four channels as one vector, alpha included, so a `Fade` on the same graphic at
    // the same time would fight over alpha.
    return RunValue<glm::vec4>(
        graphic.GetWorld(), &graphic, &graphic, [ref] { return ref->color.Vec4(); },
        [ref](const glm::vec4& value) {
            ref->color = {value.r, value.g, value.b, value.a};
        },
        to.Vec4(), duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    Ref<Graphic> ref(&graphic);
    return RunValue<float>(
        graphic.GetWorld(), &graphic, &graphic, [ref] { return ref->color.a; },
        [ref](const float& value) { ref->color.a = value; }, to, duration);
}

Tween Fade(CanvasGroup& group, float to, float duration) {
    // Reads and writes the group's alpha through its accessors; graphics keep their own colours.
    Ref<CanvasGroup> ref(&group);
    return RunValue<float>(
        group.GetWorld(), &group, &group, [ref] { return ref->Alpha(); },
        [ref](const float& value) { ref->SetAlpha(value); }, to, duration);
}

// Nothing ties this tween to what `set` writes to. If that can go away first, bind the tween with
// `SetOwner`.
Tween Float(float from, float to, float duration, std::function<void(float)> set) {
    return RunPlain<float>(from, to, duration, std::move(set));
}

// Reads the start from `get` when the tween begins and uses the owner as target and guard. `set`
// is called without a check, so it must not be empty.
Tween Float(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return RunValue<float>(
        owner.GetWorld(), &owner, &owner, std::move(get), [set = std::move(set)](const float& value) { set(value); },
        to, duration);
}

Tween Vector2(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> set) {
    return RunPlain<glm::vec2>(from, to, duration, std::move(set));
}

Tween Vector3(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set) {
    return RunPlain<glm::vec3>(from, to, duration, std::move(set));
}

// Blends raw components, without a graphic; the caller decides what to do with each value.
Tween Color(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> set) {
    return RunPlain<glm::vec4>(from, to, duration, std::move(set));
}

// Steps through whole numbers and calls `set` when the number changes, which suits counters that
// rebuild text.
Tween Integer(int from, int to, float duration, std::function<void(int)> set) {
    auto node = std::make_shared<IntegerNode>();
    node->from = from;
    node->to = to;
    node->duration = duration;
    node->set = std::move(set);
    return Run(CurrentWorld(), node);
}

// `duration` covers the whole text, so longer texts type faster: 20 characters in 2 s are ten per
// second with a linear ease. With `richText` off, tags are typed out like other characters.
Tween Typing(std::string text, float duration, std::function<void(const std::string&)> show, bool richText) {
    auto node = std::make_shared<TypingNode>();
    node->text = std::move(text);
    node->duration = duration;
    node->richText = richText;
    node->show = std::move(show);
    return Run(CurrentWorld(), node);
}

} // namespace Tweens

} // namespace zorvan
