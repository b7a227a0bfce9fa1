/*
 * Connects the page's buttons and labels to a skeleton, a layered model, an animator and a state
 * machine. Start subscribes to skeleton events and, if a watch template was set, adds a runner
 * that Update then steps and reports on. Control also comes back the other way: GalleryHold finds
 * this page on its owner and calls LightLamp when its state is entered. References that resolve to
 * nothing are skipped, so a page with parts left out still works.
 */
#include "RuntimesPage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "engine/statemachine/StateMachine.h"
#include "engine/statemachine/StateMachineRunner.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace zorvan {
namespace {

// One template shared by all pages. Start reads it once, so SetWatch has to come first; a later
// call does not reach a page that has already started.
std::shared_ptr<const StateMachineTemplate>& Watch() {
    static std::shared_ptr<const StateMachineTemplate> machine;
    return machine;
}

constexpr Color lampLit = Color::Hex(0x00FFFFFF);
constexpr Color lampDim = Color::Hex(0x1B4A6AFF);

} // namespace

void RuntimesPage::SetWatch(std::shared_ptr<const StateMachineTemplate> machine) {
    Watch() = std::move(machine);
}

void RuntimesPage::Reflect(TypeBuilder<RuntimesPage>& type) {
    type.Field("mast", &RuntimesPage::mast)
        .Field("mastNote", &RuntimesPage::mastNote)
        .Field("buoy", &RuntimesPage::buoy)
        .Field("buoyNote", &RuntimesPage::buoyNote)
        .Field("signal", &RuntimesPage::signal)
        .Field("watchState", &RuntimesPage::watchState)
        .Field("lamps", &RuntimesPage::lamps)
        .Method("OnClickSkin", &RuntimesPage::OnClickSkin)
        .Method("OnClickExpression", &RuntimesPage::OnClickExpression)
        .Method("OnClickSignal", &RuntimesPage::OnClickSignal)
        .Method("OnClickAlarm", &RuntimesPage::OnClickAlarm);
}

void RuntimesPage::Start() {
    if (SkeletonPlayer* player = mast.Get()) {
        // The listener captures a copy of the reference rather than the page or a raw label
        // pointer, and resolves it on each event.
        Ref<Label> note = mastNote;
        player->onEvent.AddListener([note](const SkeletonTrack&, const SkeletonData::Event& event) {
            if (Label* label = note.Get()) {
                label->text = fmt::format("イベント：{} {}", event.name, event.stringValue);
            }
        });
    }
    // Without a template the runner stays null, and Update and OnClickAlarm then do nothing.
    if (Watch()) {
        runner = &GetObject().AddComponent<StateMachineRunner>();
        runner->SetTemplate(Watch());
    }
    // No lamp has index -1, so this dims them all.
    LightLamp(-1);
}

void RuntimesPage::Update() {
    if (!runner) {
        return;
    }
    // One step a rendered frame, as the battle steps its machines once a simulated frame.
    runner->Step();
    // Read after the step, so the label shows the state and round count that the step left behind.
    if (Label* label = watchState.Get(); label && runner->Machine()) {
        const StateMachine& machine = *runner->Machine();
        label->text =
            fmt::format("{}　<color=#9FC3D9>周回 {}</color>", machine.CurrentStateName(), machine.GetInt("rounds"));
    }
}

void RuntimesPage::OnClickSkin() {
    if (SkeletonPlayer* player = mast.Get()) {
        // Flipped only when a player is there, so the flag keeps matching the last skin asked for:
        // the first click gives "night", the second "day".
        night = !night;
        player->SetSkin(night ? "night" : "day");
    }
}

void RuntimesPage::OnClickExpression() {
    if (LayeredModel* model = buoy.Get()) {
        alert = !alert;
        model->SetExpression(alert ? "alert" : "calm");
        if (Label* label = buoyNote.Get()) {
            label->text = alert ? "表情：警戒" : "表情：平静";
        }
    }
}

void RuntimesPage::OnClickSignal() {
    if (Animator* animator = signal.Get()) {
        animator->SetTrigger("Play");
    }
}

void RuntimesPage::OnClickAlarm() {
    if (runner && runner->Machine()) {
        runner->Machine()->SendEvent("Alarm");
    }
}

void RuntimesPage::LightLamp(int index) {
    for (size_t i = 0; i < lamps.size(); ++i) {
        if (Graphic* lamp = lamps[i].Get()) {
            // Writes every lamp on each call, so no record of the previously lit one is needed.
            lamp->color = static_cast<int>(i) == index ? lampLit : lampDim;
        }
    }
}

} // namespace zorvan
