/*
 * Runs the story's back log as a panel whose opening and closing are split around an animation.
 * Opening activates the base panel at once, hands the engine's filled lines to the list a frame
 * later and plays the slide. Closing plays that slide backwards first; then the list is emptied,
 * the base closes and the scenario interface returns from Backlog to Default.
 */
#include "game/story/OverrideBackLogManager.h"

#include "core/Rx.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scenario/ScenarioUIManager.h"
#include "engine/scene/Object.h"
#include "game/story/StoryBackLogScrollView.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

void OverrideBackLogManager::Reflect(TypeBuilder<OverrideBackLogManager>& type) {
    type.Base<ScenarioBackLogManager>()
        .Field("scrollView", &OverrideBackLogManager::scrollView)
        .Field("UIAnimation", &OverrideBackLogManager::UIAnimation)
        .Method("Close", &OverrideBackLogManager::Close);
}

void OverrideBackLogManager::Start() {
    // A panel that starts on its first opening keeps what that opening gave it.
    if (isOpen) {
        return;
    }
    // Reached only while the panel is not open, so a scene that loads with the panel active begins
    // with it hidden and its list empty.
    GetObject().SetActive(false);
    if (StoryBackLogScrollView* list = scrollView.Get()) {
        list->OnClose();
    }
}

void OverrideBackLogManager::Open() {
    ScenarioBackLogManager::Open();
    // The list starts with the panel; it takes the lines on the frame after.
    Ref<OverrideBackLogManager> self(this);
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            OverrideBackLogManager* manager = self.Get();
            ScenarioEngine* engine = manager ? manager->Engine() : nullptr;
            // A panel closed again within that one frame must not be filled, or the hidden list
            // would keep lines that OnClose has already dropped.
            if (engine && manager->isOpen) {
                manager->InitialzeAsMessageWindow(engine->BackLog().Filled());
            }
        })
        .AddTo(Lifetime());
    if (UIAnimationProcessController* animation = UIAnimation.Get()) {
        animation->PlayAnimation();
    }
}

void OverrideBackLogManager::Close() {
    Ref<OverrideBackLogManager> self(this);
    auto closed = [self] {
        OverrideBackLogManager* manager = self.Get();
        if (!manager) {
            return;
        }
        if (StoryBackLogScrollView* list = manager->scrollView.Get()) {
            list->OnClose();
        }
        // The qualified name calls the base version. A plain Close() would dispatch back to this
        // override and start over.
        manager->ScenarioBackLogManager::Close();
        // Back to the chapter.
        if (ScenarioEngine* engine = manager->Engine()) {
            // The status is checked because it may have moved on during the slide. If the
            // interface has gone to HideMessageWindow meanwhile, it stays hidden instead of
            // jumping back to Default.
            if (ScenarioUIManager* ui = engine->UIManager(); ui && ui->Status() == ScenarioUIStatus::Backlog) {
                ui->ChangeStatus(ScenarioUIStatus::Default);
            }
        }
    };
    // A panel that is not open has nothing to slide out, so the closing steps run within this
    // call.
    if (UIAnimationProcessController* animation = UIAnimation.Get(); animation && isOpen) {
        animation->PlayReverseAnimation(closed);
    } else {
        closed();
    }
}

void OverrideBackLogManager::InitialzeAsMessageWindow(const std::vector<ScenarioBackLog::Entry>& entries) {
    if (StoryBackLogScrollView* list = scrollView.Get()) {
        list->SetData(entries);
    }
}

} // namespace zorvan
