/*
 * Runs the state machine of an animator graph, turning elapsed time into clip events, behaviour
 * calls, transitions and applied clip values. Update feeds the frame time to Advance, which works
 * through the layers with FireEvents, Holds and Switch, and then samples them. Event listeners and
 * behaviours may call Play or change the graph in the middle of this, so two counters tell the
 * running code that its ground has shifted: `generation` for a rebuild, a layer's `entry` for a
 * state change. The parameter setters call Sync first, so that they write to the values of the
 * current graph.
 */
#include "engine/animation/Animator.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>
#include <cstdint>

namespace zorvan {

namespace {

// Clips returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<std::shared_ptr<const AnimClip>> noClips;

} // namespace

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Field("graph", &Animator::graph)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("speed", &Animator::speed);
}

// The new layers are left unentered: OnEnter waits for the next Advance or Play. Choices made with
// SetClipLoop are kept, since they go by clip name and not by graph.
void Animator::Rebuild() {
    ++generation;
    active = graph;
    values.clear();
    layers.clear();
    sampler.Forget();
    if (!active) {
        return;
    }
    for (const auto& parameter : active->parameters) {
        // Values run parallel to the graph's parameters, one float each whatever the kind. A
        // trigger starts unset even if the graph gives it a value.
        values.push_back(parameter.kind == AnimatorGraph::ParameterKind::Trigger ? 0 : parameter.value);
    }
    for (const auto& layer : active->layers) {
        LayerState state;
        state.weight = layer.weight;
        for (const auto& graphState : layer.states) {
            std::vector<std::shared_ptr<StateBehaviour>> copies;
            for (const auto& behaviour : graphState.behaviours) {
                // The graph is shared between animators, so each one works on its own copies of
                // the behaviours.
                copies.push_back(std::dynamic_pointer_cast<StateBehaviour>(behaviour->CloneData()));
            }
            state.behaviours.push_back(std::move(copies));
        }
        layers.push_back(std::move(state));
    }
}

// Parameters.

int Animator::Parameter(std::string_view name, AnimatorGraph::ParameterKind kind) const {
    // A parameter of another kind counts as unknown: SetBool on a trigger warns and changes
    // nothing. Callers must check for -1 before indexing the values.
    int index = active ? active->FindParameter(name) : -1;
    if (index < 0 || active->parameters[index].kind != kind) {
        Log::Warning("[Animator] {}: no such parameter '{}'", GetObject().Path(), name);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    Sync();
    if (int index = Parameter(name, AnimatorGraph::ParameterKind::Trigger); index >= 0) {
        values[index] = 1;
    }
}

// The cast to an unsigned byte keeps characters above 127 from being sign-extended, which would
// make the id differ between platforms. The result may be negative, so the sign says nothing about
// whether an id is valid.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetTrigger(int id) {
    Sync();
    if (active) {
        // No ids are stored; the trigger names are hashed on each call, and the first match wins.
        for (size_t index = 0; index < active->parameters.size(); ++index) {
            const AnimatorGraph::Parameter& parameter = active->parameters[index];
            if (parameter.kind == AnimatorGraph::ParameterKind::Trigger && StringToHash(parameter.name) == id) {
                values[index] = 1;
                return;
            }
        }
    }
    Log::Warning("[Animator] {}: no trigger of id {}", GetObject().Path(), id);
}

void Animator::ResetTrigger(std::string_view name) {
    Sync();
    if (int index = Parameter(name, AnimatorGraph::ParameterKind::Trigger); index >= 0) {
        values[index] = 0;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    Sync();
    if (int index = Parameter(name, AnimatorGraph::ParameterKind::Bool); index >= 0) {
        values[index] = value ? 1.0f : 0.0f;
    }
}

void Animator::SetInt(std::string_view name, int value) {
    Sync();
    if (int index = Parameter(name, AnimatorGraph::ParameterKind::Int); index >= 0) {
        // Kept as a float, so whole numbers are exact up to 16777216 in size; 16777217 would read
        // back as 16777216.
        values[index] = static_cast<float>(value);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    Sync();
    if (int index = Parameter(name, AnimatorGraph::ParameterKind::Float); index >= 0) {
        values[index] = value;
    }
}

// The getters are const and don't call Sync, so they answer from the graph last built.
bool Animator::GetBool(std::string_view name) const {
    int index = Parameter(name, AnimatorGraph::ParameterKind::Bool);
    return index >= 0 && values[index] != 0;
}

int Animator::GetInt(std::string_view name) const {
    int index = Parameter(name, AnimatorGraph::ParameterKind::Int);
    return index >= 0 ? static_cast<int>(values[index]) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int index = Parameter(name, AnimatorGraph::ParameterKind::Float);
    return index >= 0 ? values[index] : 0;
}

// States.

const std::vector<std::shared_ptr<const AnimClip>>& Animator::Clips() const {
    return active ? active->clips : noClips;
}

// Needs a built graph and a valid layer index, which the callers ensure. Null means that the state
// has no clip.
const AnimClip* Animator::ClipOf(int layer) const {
    int clip = active->layers[layer].states[layers[layer].state].clip;
    return clip >= 0 ? active->clips[clip].get() : nullptr;
}

std::string_view Animator::CurrentStateName(int layer) const {
    if (!active || layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return active->layers[layer].states[layers[layer].state].name;
}

float Animator::NormalizedTime(int layer) const {
    if (!active || layer < 0 || layer >= LayerCount()) {
        return 0;
    }
    const AnimClip* clip = ClipOf(layer);
    // Time isn't wrapped, so a looping clip of 0.5 seconds gives 2.5 after 1.25 seconds. A state
    // without a clip, or with one of length 0, counts as played through.
    return clip && clip->length > 0 ? layers[layer].time / clip->length : 1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Sync();
    if (layer >= 0 && layer < LayerCount()) {
        layers[layer].weight = weight;
    }
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0;
}

void Animator::Enter(int layer) {
    LayerState& state = layers[layer];
    state.entered = true;
    // A copy, because OnEnter may rebuild the animator and so destroy the list being walked.
    auto behaviours = state.behaviours[state.state];
    for (const auto& behaviour : behaviours) {
        behaviour->OnEnter(*this, layer);
    }
}

void Animator::Switch(int layer, int target, float time) {
    LayerState& state = layers[layer];
    // A state whose OnEnter hasn't run, as after a rebuild, gets no OnExit either.
    if (state.entered) {
        auto behaviours = state.behaviours[state.state];
        uint64_t entry = state.entry;
        for (const auto& behaviour : behaviours) {
            behaviour->OnExit(*this, layer);
            if (state.entry != entry) {
                return; // a behaviour moved the layer itself
            }
        }
    }
    state.state = target;
    state.time = time;
    state.fresh = true;
    // Raised before OnEnter and even when the target is the current state, so that code further up
    // the call stack notices the move.
    ++state.entry;
    Enter(layer);
}

// Playing the state a layer is already in restarts it, with OnExit and OnEnter.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Sync();
    if (!active) {
        return;
    }
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) {
            continue;
        }
        int target = active->layers[i].FindState(stateName);
        if (target < 0) {
            continue;
        }
        const AnimatorGraph::State& state = active->layers[i].states[target];
        // A state without a clip has nothing to measure against and starts at 0. With a clip of
        // 0.8 seconds, a normalized time of 0.5 starts at 0.4.
        float length = state.clip >= 0 ? active->clips[state.clip]->length : 0;
        Switch(i, target, normalizedTime * length);
        return;
    }
    Log::Warning("[Animator] {}: no state '{}'", GetObject().Path(), stateName);
}

bool Animator::Holds(const AnimatorGraph::Transition& transition, int layer) const {
    // A transition with a source needs the layer to be in that state. An any-state one is refused
    // when it leads to the current state, as it would otherwise restart that state while its
    // conditions held.
    if (transition.from >= 0 ? transition.from != layers[layer].state : transition.to == layers[layer].state) {
        return false;
    }
    // Since normalized time keeps growing in a loop, an exit time of 2 waits for two passes. The
    // small margin forgives rounding just short of the mark.
    if (transition.hasExitTime && NormalizedTime(layer) + 1e-5f < transition.exitTime) {
        return false;
    }
    // Conditions are joined by "and"; a transition without them holds as soon as the checks above
    // pass.
    for (const auto& condition : transition.conditions) {
        float value = values[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
        case AnimatorGraph::ConditionMode::IsTrue:
            holds = value != 0;
            break;
        case AnimatorGraph::ConditionMode::IsFalse:
            holds = value == 0;
            break;
        case AnimatorGraph::ConditionMode::Above:
            holds = value > condition.value;
            break;
        case AnimatorGraph::ConditionMode::Below:
            holds = value < condition.value;
            break;
        case AnimatorGraph::ConditionMode::Equal:
            holds = value == condition.value;
            break;
        case AnimatorGraph::ConditionMode::Unequal:
            holds = value != condition.value;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Fires the events after `from` up to and including `to`, so that adjoining frames don't fire one
// twice. `inclusive` adds those exactly at `from`, which the first frame of a state or a new pass
// needs for events at time 0.
void Animator::FireEvents(int layer, const AnimClip& clip, float from, float to, bool inclusive) {
    uint64_t entry = layers[layer].entry;
    for (const auto& event : clip.events) {
        // Shifted by a hair, so that a frame that lands a rounding error short of the end still fires it.
        bool after = inclusive ? event.time >= from : event.time > from + 1e-5f;
        if (!after || event.time > to + 1e-5f) {
            continue;
        }
        onClipEvent.Invoke(event);
        ClipSampler::Dispatch(GetObject(), event);
        // The listener may have moved the layer or rebuilt the animator. A rebuild can leave
        // `entry` at the same number, but it sets `fresh` again, which Advance cleared before
        // firing; the new graph may also have fewer layers.
        if (layers.size() <= static_cast<size_t>(layer) || layers[layer].entry != entry || layers[layer].fresh) {
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    Sync();
    if (!active) {
        return;
    }
    uint64_t built = generation; // a listener may rebuild the animator
    for (int i = 0; i < LayerCount(); ++i) {
        if (!layers[i].entered) {
            Enter(i);
            if (generation != built) {
                return;
            }
        }
        LayerState& layer = layers[i];
        uint64_t entry = layer.entry;
        const AnimatorGraph::State& state = active->layers[i].states[layer.state];
        float before = layer.time;
        layer.time += seconds * speed * state.speed;
        // Remembered and cleared before events fire, because FireEvents reads a set flag as a sign
        // that the layer was restarted.
        bool fresh = layer.fresh;
        layer.fresh = false;
        if (const AnimClip* clip = ClipOf(i)) {
            float length = clip->length;
            if (!Loops(*clip) || length <= 0) {
                // Once past its end, a clip played once fires nothing more. With length 0.5, a
                // step from 0.48 to 0.51 is cut to 0.5 and fires an event there; the next step
                // starts beyond the end. `fresh` lets a clip of length 0 fire its events once.
                if (before < length || fresh) {
                    FireEvents(i, *clip, before, std::min(layer.time, length), fresh);
                }
            } else {
                // Each pass of a looping clip fires its events once.
                double passStart = std::floor(std::max(before, 0.0f) / length) * length;
                bool inclusive = fresh;
                float from = static_cast<float>(before - passStart);
                // With length 0.5, a step from 0.4 to 1.1 fires the events from 0.4 to 0.5, then a
                // whole pass, then those from 0 to 0.1. The cap bounds the work when a long frame
                // meets a tiny clip; passes beyond 1000 are skipped. `generation` is tested first,
                // as after a rebuild the layer may be gone.
                for (int guard = 0; guard < 1000 && generation == built && layers[i].entry == entry; ++guard) {
                    double passEnd = passStart + length;
                    if (layer.time < passEnd) {
                        FireEvents(i, *clip, from, static_cast<float>(layer.time - passStart), inclusive);
                        break;
                    }
                    FireEvents(i, *clip, from, length, inclusive);
                    passStart = passEnd;
                    from = 0;
                    inclusive = true;
                }
            }
        }
        if (generation != built) {
            return;
        }
        // The layer has moved on, so the old state's update and transitions no longer apply; the
        // new state gets its first step in the next frame.
        if (layers[i].entry != entry) {
            continue;
        }
        auto behaviours = layers[i].behaviours[layers[i].state];
        for (const auto& behaviour : behaviours) {
            behaviour->OnTick(*this, i);
        }
        if (generation != built) {
            return;
        }
        if (layers[i].entry != entry) {
            continue;
        }
        const auto& transitions = active->layers[i].transitions;
        const AnimatorGraph::Transition* taken = nullptr;
        // Two walks over the same list, any-state transitions first. Within each walk the order in
        // the graph decides.
        for (bool any : {true, false}) {
            for (const auto& transition : transitions) {
                if ((transition.from < 0) == any && Holds(transition, i)) {
                    taken = &transition;
                    break;
                }
            }
            if (taken) {
                break;
            }
        }
        if (taken) {
            // Triggers stay set until a transition that tests them is taken or they are reset. The
            // values are shared by the layers, so a trigger consumed here is gone for the layers
            // after this one.
            for (const auto& condition : taken->conditions) {
                if (active->parameters[condition.parameter].kind == AnimatorGraph::ParameterKind::Trigger) {
                    values[condition.parameter] = 0;
                }
            }
            // The state being left shows where it got to, so that a clip played through ends on its last keys.
            Sample(i);
            Switch(i, taken->to, 0);
        }
    }
    // Done after the transitions of the layers, so a state entered in this frame already shows its
    // start.
    for (int i = 0; i < LayerCount(); ++i) {
        Sample(i);
    }
}

void Animator::SetClipLoop(std::string_view clip, bool loop) {
    // Kept here by name because the clip itself is shared and const; the choice applies to each
    // clip of that name in the graph.
    loopChoices.insert_or_assign(std::string(clip), loop);
}

bool Animator::Loops(const AnimClip& clip) const {
    auto chosen = loopChoices.find(clip.name);
    return chosen != loopChoices.end() ? chosen->second : clip.loop;
}

void Animator::Sample(int layer) {
    const AnimClip* clip = ClipOf(layer);
    if (!clip) {
        return;
    }
    // The stored time runs on past the end and is fitted to the clip here. At 1.1 seconds a clip
    // of 0.5 shows 0.1 when looping and holds its last keys at 0.5 otherwise.
    float at = layers[layer].time;
    if (clip->length <= 0) {
        at = 0;
    } else if (Loops(*clip)) {
        at = std::fmod(at, clip->length);
    } else {
        at = std::min(at, clip->length);
    }
    // The first layer is the base and is applied in full, whatever its weight was set to.
    sampler.Apply(GetObject(), *clip, at, layer == 0 ? 1.0f : layers[layer].weight);
}

void Animator::Update() {
    const Time& time = GetWorld().time;
    Advance(static_cast<float>(unscaledTime ? time.unscaledDeltaTime : time.deltaTime));
}

void Animator::OnDestroy() {
    // Reaches the behaviours of all states, entered or not; the current state gets no OnExit here.
    for (const auto& layer : layers) {
        for (const auto& state : layer.behaviours) {
            for (const auto& behaviour : state) {
                behaviour->OnAnimatorDestroyed();
            }
        }
    }
}

} // namespace zorvan
