#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Animator;
class Graphic;
class Label;
class LayeredModel;
class SkeletonPlayer;
class StateMachineRunner;
class StateMachineTemplate;

/// The gallery's page of run-times: a skeleton mast that swings and changes skin, a layered figure that breathes,
/// blinks and changes expression, a signal lane played by an animator whose clip events reach the page, and a
/// watch kept by a state machine that lights one lamp per state.
class RuntimesPage : public Component {
public:
    Ref<SkeletonPlayer> mast;
    Ref<Label> mastNote;
    Ref<LayeredModel> buoy;
    Ref<Label> buoyNote;
    Ref<Animator> signal;
    Ref<Label> watchState;
    std::vector<Ref<Graphic>> lamps;

    /// The watch's machine; the gallery's start-up reads it from its file.
    static void SetWatch(std::shared_ptr<const StateMachineTemplate> machine);

    void OnClickSkin();
    void OnClickExpression();
    void OnClickSignal();
    void OnClickAlarm();
    /// Lights lamp `index` of the watch and dims the others.
    void LightLamp(int index);

    static void Reflect(TypeBuilder<RuntimesPage>& type);

protected:
    void Start() override;
    void Update() override;

private:
    StateMachineRunner* runner = nullptr;
    bool night = false;
    bool alert = false;
};

} // namespace zorvan
