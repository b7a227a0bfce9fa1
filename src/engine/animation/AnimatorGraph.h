#pragma once

#include "engine/animation/AnimClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/common/AssetShelf.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// States that play clips, the parameters that move between them and the layers that play at once. Read from XML
/// (".animator"); its clips come in the order given, which is the order `Animator::Clips` reports:
///
///   <AnimatorGraph name="cutin">
///     <Clip name="idle" length="1" loop="true"/>
///     <Clip name="play" length="1.5"> ... </Clip>
///     <Parameter name="Play" type="trigger"/>                 trigger, bool, int or float, with a value
///     <Layer name="Base" weight="1">                           the first state is where a layer starts
///       <State name="Idle" clip="idle"/>
///       <State name="Play" clip="play" speed="1"><StateExitObserver/></State>
///       <Transition from="Idle" to="Play"><Condition parameter="Play" mode="true"/></Transition>
///       <Transition from="Play" to="Idle" exitTime="1"/>       once the clip has played through
///       <Transition from="Any" to="Idle"> ... </Transition>     from every other state, tried first
///     </Layer>
///   </AnimatorGraph>
///
/// Condition modes: "true" (a trigger is set, a bool true or a number other than 0), "false", and "above",
/// "below", "equal", "unequal" (against `value`). A transition needs its conditions, or an exit time, or both.
class AnimatorGraph {
public:
    enum class ParameterKind { Trigger, Bool, Int, Float };
    enum class ConditionMode { IsTrue, IsFalse, Above, Below, Equal, Unequal };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Trigger;
        float value = 0;
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::IsTrue;
        float value = 0;
    };
    struct Transition {
        /// -1 for any state.
        int from = -1;
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        /// Index into `clips`, -1 for a state that plays nothing.
        int clip = -1;
        float speed = 1;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int FindState(std::string_view stateName) const;
    };

    std::string name;
    std::vector<std::shared_ptr<const AnimClip>> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    int FindParameter(std::string_view parameterName) const;

    static std::shared_ptr<const AnimatorGraph> Read(const std::string& text, const std::string& source,
                                                     std::vector<Diagnostic>& errors);
};

using AnimatorGraphShelf = AssetShelf<AnimatorGraph>;

template <>
struct FieldCodec<std::shared_ptr<const AnimatorGraph>> {
    static std::string Parse(std::string_view text, std::shared_ptr<const AnimatorGraph>& out, BuildContext&);
};

} // namespace zorvan
