#pragma once

#include "engine/animation/AnimClip.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zorvan {

class Object;

/// Writes the values of clips into the objects under one root, finding each channel's target once and again
/// whenever it has gone. Channels whose object or property does not exist are skipped.
class ClipSampler {
public:
    /// Applies `clip` at `time` seconds; with `weight` below 1 each value is blended with what its target holds.
    void Apply(Object& root, const AnimClip& clip, float time, float weight = 1);
    /// Calls the event's method on every component of `root` that declares it; returns how many did.
    static int Dispatch(Object& root, const AnimClip::ClipEvent& event);
    void Forget() { bindings.clear(); }

private:
    struct Binding {
        Ref<Object> object;
        std::function<void(float)> set;
        std::function<std::optional<float>()> get;
    };
    static Binding Resolve(Object& root, const AnimClip::Channel& channel);

    std::map<std::pair<const AnimClip*, size_t>, Binding> bindings;
};

} // namespace zorvan
