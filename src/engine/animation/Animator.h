#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipSampler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// Plays an animator graph on its object: each layer stands in one state and plays its clip, moving to another
/// state when a transition's conditions hold. Once per frame, in this order per layer: the state's time moves on
/// and the clip events it passes fire (each once per pass of the clip); the state's behaviours hear an update; the
/// first transition that holds is taken, any-state transitions first, consuming the triggers it tested. Then every
/// layer's clip is applied, each later layer blended over the ones before by its weight.
///
/// A clip event calls `onClipEvent`, then the method of its name on the components of this object.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorGraph> graph;
    bool unscaledTime = false;
    float speed = 1;

    /// Starts over from `graph`: parameters at their values, layers in their first states, fresh behaviours. Runs
    /// by itself when the component wakes and whenever `graph` was changed since.
    void Rebuild();
    bool Valid() const { return graph != nullptr; }
    /// Rebuilds when `graph` was changed since the last build.
    void Sync() {
        if (graph != active) {
            Rebuild();
        }
    }

    /// The id of a parameter's name, the same for that name in every graph (FNV-1a of its bytes), for callers that
    /// keep it rather than the name.
    static int StringToHash(std::string_view name);

    // Parameters. An unknown name is logged as a warning and ignored.
    void SetTrigger(std::string_view name);
    /// The same by the name's id.
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Moves a layer (-1: the first layer that has the state) to the state at once, `normalizedTime` into its clip.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Plays the clip of that name looping, or once, from now on, whatever its file says: for users that share one
    /// clip and choose how it plays.
    void SetClipLoop(std::string_view clip, bool loop);
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    int LayerCount() const { return static_cast<int>(layers.size()); }

    /// The graph's clips in their order; empty without a graph.
    const std::vector<std::shared_ptr<const AnimClip>>& Clips() const;
    std::string_view CurrentStateName(int layer = 0) const;
    /// Time in the state over the length of its clip: 1 once it has played through.
    float NormalizedTime(int layer = 0) const;

    /// The first behaviour of type T on any state.
    template <typename T>
    T* FindBehaviour() const {
        for (const auto& layer : layers) {
            for (const auto& state : layer.behaviours) {
                for (const auto& behaviour : state) {
                    if (auto* typed = dynamic_cast<T*>(behaviour.get())) {
                        return typed;
                    }
                }
            }
        }
        return nullptr;
    }

    Delegate<const AnimClip::ClipEvent&> onClipEvent;

    /// One frame's worth of the animator, `seconds` long.
    void Advance(float seconds);

    static void Reflect(TypeBuilder<Animator>& type);

protected:
    void Awake() override { Rebuild(); }
    void Update() override;
    void OnDestroy() override;

private:
    struct LayerState {
        int state = 0;
        float time = 0;
        float weight = 1;
        bool entered = false;
        bool fresh = true;
        uint64_t entry = 0;
        std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;
    };

    int Parameter(std::string_view name, AnimatorGraph::ParameterKind kind) const;
    const AnimClip* ClipOf(int layer) const;
    void Enter(int layer);
    void Switch(int layer, int state, float time);
    bool Holds(const AnimatorGraph::Transition& transition, int layer) const;
    void Sample(int layer);
    void FireEvents(int layer, const AnimClip& clip, float from, float to, bool inclusive);
    bool Loops(const AnimClip& clip) const;

    std::vector<float> values;
    std::vector<LayerState> layers;
    /// Clips told to loop or not by `SetClipLoop`, by name.
    std::map<std::string, bool, std::less<>> loopChoices;
    uint64_t generation = 0;
    /// The graph the parameters and layers were built from.
    std::shared_ptr<const AnimatorGraph> active;
    ClipSampler sampler;
};

} // namespace zorvan
