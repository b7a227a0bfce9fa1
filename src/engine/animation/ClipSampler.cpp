/*
 * Writes clip curves into live objects and calls the methods that clip events name. For each
 * channel, Apply takes a cached pair of setter and getter, or has Resolve build one from the
 * channel's path and property text, then evaluates the curve, blends and writes. Resolve tries the
 * built-in properties first and registered components after them. Dispatch shares none of this
 * state and works through the type registry alone.
 */
#include "engine/animation/ClipSampler.h"

#include "core/Log.h"
#include "engine/animation/common/AnimatedProperties.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <fmt/format.h>

#include <cmath>
#include <typeindex>

namespace zorvan {

namespace {

// Position and colour letters share the indexes, so "g" and "y" both mean 1. An unknown letter
// gives -1, which VectorAccess turns into no binding.
int AxisIndex(std::string_view axis) {
    if (axis == "x" || axis == "r") {
        return 0;
    }
    if (axis == "y" || axis == "g") {
        return 1;
    }
    if (axis == "z" || axis == "b") {
        return 2;
    }
    if (axis == "w" || axis == "a") {
        return 3;
    }
    return -1;
}

// Each write reads the whole vector, changes one axis and puts it back, so channels for x and y of
// the same property do not overwrite each other. An axis outside the vector leaves both functions
// empty: "z" is 2, which a two-part vector does not have.
template <typename Get, typename Put, int N>
void VectorAccess(Get get, Put put, int axis, std::function<void(float)>& set,
                  std::function<std::optional<float>()>& read) {
    if (axis < 0 || axis >= N) {
        return;
    }
    set = [get, put, axis](float value) {
        auto vector = get();
        vector[axis] = value;
        put(vector);
    };
    read = [get, axis]() -> std::optional<float> { return get()[axis]; };
}

} // namespace

// A binding without a setter means the property was not found; Apply skips it and tries again on
// its next call. The functions hold a Ref, not a raw pointer, because they outlive this call and
// the object may go in between.
ClipSampler::Binding ClipSampler::Resolve(Object& root, const AnimClip::Channel& channel) {
    Binding binding;
    Object* target = ResolveObjectPath(root, channel.path);
    if (!target) {
        return binding;
    }
    binding.object = Ref<Object>(target);
    Ref<Object> ref(target);
    std::vector<std::string> parts = SplitList(channel.property, '.');
    if (parts.empty()) {
        return binding;
    }
    // The axis is the last part: "RectTransform.anchoredPosition.y" has three parts and gives 1. A
    // property of a single part has no axis.
    int axis = parts.size() > 1 ? AxisIndex(parts.back()) : -1;
    const std::string& head = parts[0];
    if (head == "active" && parts.size() == 1) {
        // A curve is continuous and the flag is not, so the object switches where the value passes
        // 0.5.
        binding.set = [ref](float value) { ref->SetActive(value > 0.5f); };
        binding.get = [ref]() -> std::optional<float> { return ref->ActiveSelf() ? 1.0f : 0.0f; };
        return binding;
    }
    if (parts.size() == 2 && (head == "position" || head == "rotation" || head == "scale")) {
        if (head == "position") {
            VectorAccess<std::function<glm::vec3()>, std::function<void(glm::vec3)>, 3>(
                [ref] { return ref->transform.LocalPosition(); },
                [ref](glm::vec3 value) { ref->transform.SetLocalPosition(value); }, axis, binding.set, binding.get);
        } else if (head == "rotation") {
            VectorAccess<std::function<glm::vec3()>, std::function<void(glm::vec3)>, 3>(
                [ref] { return ref->transform.LocalEulerAngles(); },
                [ref](glm::vec3 value) { ref->transform.SetLocalEulerAngles(value); }, axis, binding.set, binding.get);
        } else {
            VectorAccess<std::function<glm::vec3()>, std::function<void(glm::vec3)>, 3>(
                [ref] { return ref->transform.LocalScale(); },
                [ref](glm::vec3 value) { ref->transform.SetLocalScale(value); }, axis, binding.set, binding.get);
        }
        return binding;
    }
    if (parts.size() < 2) {
        return binding;
    }
    const std::string& field = parts[1];
    if (head == "RectTransform") {
        if (auto* rect = target->GetComponent<RectTransform>()) {
            Ref<RectTransform> r(rect);
            if (field == "anchoredPosition") {
                VectorAccess<std::function<glm::vec2()>, std::function<void(glm::vec2)>, 2>(
                    [r] { return r->anchoredPosition; }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, axis,
                    binding.set, binding.get);
            } else if (field == "sizeDelta") {
                VectorAccess<std::function<glm::vec2()>, std::function<void(glm::vec2)>, 2>(
                    [r] { return r->sizeDelta; }, [r](glm::vec2 v) { r->SetSizeDelta(v); }, axis, binding.set,
                    binding.get);
            }
        }
        // This head does not fall through to the registry: a missing component or another field
        // ends without a setter.
        return binding;
    }
    if (head == "CanvasGroup" && field == "alpha") {
        if (auto* group = target->GetComponent<CanvasGroup>()) {
            Ref<CanvasGroup> g(group);
            binding.set = [g](float value) { g->SetAlpha(value); };
            binding.get = [g]() -> std::optional<float> { return g->Alpha(); };
        }
        return binding;
    }
    if (head == "Graphic" && field == "color") {
        if (auto* graphic = target->GetComponent<Graphic>()) {
            Ref<Graphic> g(graphic);
            VectorAccess<std::function<glm::vec4()>, std::function<void(glm::vec4)>, 4>(
                [g] { return g->color.Vec4(); },
                [g](glm::vec4 v) {
                    g->color = {v.r, v.g, v.b, v.a};
                },
                axis, binding.set, binding.get);
        }
        return binding;
    }
    // Any other registered component: its own animated values first, then a plain field read from text.
    const TypeInfo* type = TypeRegistry::Instance().Find(head);
    // A registered type without `fromComponent` cannot be found on an object, so there is nothing
    // to search for.
    if (!type || !type->fromComponent) {
        return binding;
    }
    for (const auto& component : target->Components()) {
        void* instance = type->fromComponent(*component);
        // A null instance means the component is not of the named type. The first live match
        // decides the result, even if it has no such property.
        if (!instance || component->IsDestroying()) {
            continue;
        }
        Ref<Component> owner(component.get());
        if (field == "color" && dynamic_cast<Graphic*>(component.get())) {
            Ref<Graphic> g(dynamic_cast<Graphic*>(component.get()));
            VectorAccess<std::function<glm::vec4()>, std::function<void(glm::vec4)>, 4>(
                [g] { return g->color.Vec4(); },
                [g](glm::vec4 v) {
                    g->color = {v.r, v.g, v.b, v.a};
                },
                axis, binding.set, binding.get);
            return binding;
        }
        if (auto* animated = dynamic_cast<AnimatedProperties*>(component.get())) {
            // Everything after the type name is passed on whole, dots included: for "Panel.tint.r"
            // the component is asked for "tint.r".
            std::string name = channel.property.substr(head.size() + 1);
            // Having a value now is the proof that the component knows this name; otherwise the
            // plain field below is tried.
            if (animated->AnimatedValue(name)) {
                // `animated` is a raw pointer into the component, so it may be used only while
                // `owner` still refers to it.
                binding.set = [owner, animated, name](float value) {
                    if (owner) {
                        animated->SetAnimatedValue(name, value);
                    }
                };
                binding.get = [owner, animated, name]() -> std::optional<float> {
                    return owner ? animated->AnimatedValue(name) : std::nullopt;
                };
                return binding;
            }
        }
        const FieldInfo* info = parts.size() == 2 ? type->FindField(field) : nullptr;
        if (info && info->fromText) {
            auto fromText = info->fromText;
            // Only a setter is made, since a field is written through text and not read back;
            // Apply then writes the curve's value without blending.
            binding.set = [owner, fromText, instance](float value) {
                if (!owner) {
                    return;
                }
                // Failed attempts are expected, so their messages go to a context that is thrown
                // away. For 0.7 the field is offered "0.7", then the rounded "1", then "true",
                // until one is accepted.
                BuildContext scratch(TypeRegistry::Instance(), {});
                // The field may hold a float, a whole number or a flag; try them in that order.
                if (fromText(instance, fmt::format("{}", value), scratch).empty()) {
                    return;
                }
                if (fromText(instance, fmt::format("{}", std::lround(value)), scratch).empty()) {
                    return;
                }
                fromText(instance, value > 0.5f ? "true" : "false", scratch);
            };
        }
        return binding;
    }
    return binding;
}

void ClipSampler::Apply(Object& root, const AnimClip& clip, float time, float weight) {
    // At no weight the targets would keep their values, so nothing is looked up or written.
    if (weight <= 0) {
        return;
    }
    for (size_t i = 0; i < clip.channels.size(); ++i) {
        // The key names the clip and the channel but not the root, so a sampler belongs to one
        // root; before it is used with another, Forget must clear the bindings.
        auto key = std::make_pair(&clip, i);
        auto it = bindings.find(key);
        // A binding is resolved anew when its object has gone or when it never got a setter, so a
        // component added later is picked up.
        if (it == bindings.end() || !it->second.object || !it->second.set) {
            it = bindings.insert_or_assign(key, Resolve(root, clip.channels[i])).first;
        }
        Binding& binding = it->second;
        if (!binding.object || !binding.set) {
            continue;
        }
        float value = clip.channels[i].curve.Evaluate(time);
        // With 10 in the target, 20 from the curve and a weight of 0.25, the target gets 12.5. A
        // getter may also give nothing, and then the curve's value is written as it is.
        if (weight < 1 && binding.get) {
            if (auto current = binding.get()) {
                value = *current + (value - *current) * weight;
            }
        }
        binding.set(value);
    }
}

int ClipSampler::Dispatch(Object& root, const AnimClip::ClipEvent& event) {
    std::vector<std::string> args;
    if (!event.argument.empty()) {
        args.push_back(event.argument);
    }
    std::vector<std::function<void()>> calls;
    for (const auto& component : root.Components()) {
        if (component->IsDestroying()) {
            continue;
        }
        Component& target = *component;
        // typeid on a reference gives the type the component really has, not Component, so the
        // method is looked up on the derived type.
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(target)));
        const MethodInfo* method = type ? type->FindMethod(event.function) : nullptr;
        if (!method) {
            continue;
        }
        std::string error;
        auto call = method->bind(type->fromComponent(target), args, error);
        // A method that cannot take the argument is logged and left out of the count, while the
        // other components are still called.
        if (!call) {
            Log::Error("[Animation] event {} on {}: {}", event.function, root.Path(), error);
            continue;
        }
        calls.push_back(std::move(call));
    }
    // Bound first and called after, so that a call that removes a component does not disturb the walk.
    for (auto& call : calls) {
        call();
    }
    return static_cast<int>(calls.size());
}

} // namespace zorvan
