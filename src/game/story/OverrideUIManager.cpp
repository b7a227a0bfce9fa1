/*
 * Steers the story's interface through its statuses and decides what a tap does in each.
 * ChangeStatus fades the message window, moves the button group and opens or closes the back log.
 * OnInput sends a tap to the screen message first, then to a message window still typing, and last
 * to the current page. Screen messages share three flags with AUTO: one routes the taps, one marks
 * the typing as done and canPlayNext releases the chapter. AUTO and skip live in the engine's
 * config, so those settings are read from there each time.
 */
#include "game/story/OverrideUIManager.h"

#include "core/Rx.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scenario/ScenarioBackLogManager.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scenario/ScenarioSelectionManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/util/TypeTextComponentUtility.h"
#include "game/story/InsertBox.h"
#include "game/story/StoryMessageWindow.h"
#include "game/story/StoryScreen.h"
#include "ui/BaseUI.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/CommonButton.h"

#include <chrono>

namespace zorvan {

namespace {

/// The screen message types at 0.1 s a character.
constexpr float ScreenMessageSpeed = 1 / 0.1f;

std::chrono::milliseconds Seconds(float seconds) {
    // The cast drops fractions of a millisecond: 0.5 s gives 500 ms, and 0.0004 s gives 0.
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

} // namespace

void OverrideUIManager::Reflect(TypeBuilder<OverrideUIManager>& type) {
    type.Base<ScenarioUIManager>()
        .Field("overrideMessageWindow", &OverrideUIManager::overrideMessageWindow)
        .Field("insertBoxTemplate", &OverrideUIManager::insertBoxTemplate)
        .Field("screenMessageLabel", &OverrideUIManager::screenMessageLabel)
        .Field("buttonGroupAnim", &OverrideUIManager::buttonGroupAnim)
        .Field("autoButtonSprites", &OverrideUIManager::autoButtonSprites)
        .Field("autoButton", &OverrideUIManager::autoButton)
        .Field("screenMessageMask", &OverrideUIManager::screenMessageMask)
        .Method("OnClickAuto", &OverrideUIManager::OnClickAuto)
        .Method("OnClickLog", &OverrideUIManager::OnClickLog)
        .Method("OnClickSkip", &OverrideUIManager::OnClickSkip);
}

void OverrideUIManager::Start() {
    if (StoryMessageWindow* window = overrideMessageWindow.Get()) {
        window->Close();
    }
    if (ScenarioEngine* engine = Engine()) {
        if (ScenarioSelectionManager* selection = engine->SelectionManager()) {
            selection->Close();
        }
    }
}

void OverrideUIManager::Open() {
    GetObject().SetActive(true);
    // If the status is Default already, ChangeStatus returns at once, so opening then does no more
    // than activate the object: no pause, fade or button animation.
    ChangeStatus(ScenarioUIStatus::Default);
}

void OverrideUIManager::Close() {
    GetObject().SetActive(false);
    if (StoryMessageWindow* window = overrideMessageWindow.Get()) {
        window->Close();
    }
}

void OverrideUIManager::PauseFor(float seconds) {
    ScenarioEngine* engine = Engine();
    if (!engine) {
        return;
    }
    engine->Pause();
    // The resume outlives this manager on purpose: it acts on the engine, which it holds weakly.
    Ref<ScenarioEngine> weak(engine);
    // The subscription is not tied to Lifetime(), unlike the delayed work of the back log. Were it
    // cancelled with this manager, the engine would stay paused.
    Rx::Timer(Seconds(seconds)).Subscribe([weak](int64_t) {
        if (ScenarioEngine* later = weak.Get()) {
            later->Resume();
        }
    });
}

// Asking for the current status does nothing, so animations and pauses do not restart. Each case
// stores the new status as its last step, which means that anything called from inside a case
// still sees the old one.
void OverrideUIManager::ChangeStatus(ScenarioUIStatus newStatus) {
    if (newStatus == status) {
        return;
    }
    ScenarioEngine* engine = Engine();
    StoryMessageWindow* window = overrideMessageWindow.Get();
    switch (newStatus) {
    case ScenarioUIStatus::Default:
        PauseFor(0.5f);
        // While a screen message is up the message window stays faded out, since it would
        // otherwise appear together with that message.
        if (window && !isShowingScreenMessage) {
            window->PlayWindowFade(true);
        }
        if (UIAnimationProcessController* buttons = buttonGroupAnim.Get()) {
            buttons->PlayAnimation();
        }
        status = newStatus;
        return;
    case ScenarioUIStatus::Backlog: {
        ScenarioBackLogManager* log = engine ? engine->BackLogManager() : nullptr;
        // Without a back log the status stays as it was. Entering Backlog anyway would stop taps,
        // with no panel whose closing brings Default back.
        if (!log) {
            return;
        }
        // OnClickAuto is a toggle, so it is called only while AUTO is on. It also puts the button
        // back to its AUTO look, which the plain assignment to isAutoPage further down does not
        // do.
        if (engine->Config().isAutoPage) {
            OnClickAuto();
        }
        if (window) {
            window->PlayWindowFade(false);
        }
        if (UIAnimationProcessController* buttons = buttonGroupAnim.Get()) {
            buttons->PlayReverseAnimation();
        }
        log->Open();
        engine->Config().isAutoPage = false;
        engine->Config().isSkip = false;
        status = newStatus;
        return;
    }
    case ScenarioUIStatus::HideMessageWindow:
        PauseFor(0.5f);
        if (window) {
            window->PlayWindowFade(false);
        }
        if (engine) {
            if (ScenarioSelectionManager* selection = engine->SelectionManager()) {
                selection->Close();
            }
            if (ScenarioBackLogManager* log = engine->BackLogManager()) {
                // The status is still the old one here. If that is Backlog and the panel closes
                // without an animation, its closing steps switch to Default inside this call, and
                // the assignment below then sets HideMessageWindow. With an animation they run
                // later, see the new status and leave it alone.
                log->Close();
            }
            engine->Config().isSkip = false;
        }
        status = newStatus;
        return;
    }
    status = newStatus;
}

void OverrideUIManager::OnInput() {
    if (status != ScenarioUIStatus::Default) {
        return;
    }
    if (isShowingScreenMessage) {
        // A screen message takes two taps: the first completes the typing, the next sets
        // canPlayNext. Neither reaches the page, because the branch returns before
        // SendInputToCurrentPage.
        if (_isScreenMessageEnd) {
            canPlayNext = true;
        } else if (Label* label = screenMessageLabel.Get()) {
            // Finishing at once runs the typing's completion, which marks the message typed.
            TypeTextComponentUtility::SkipTypeText(*label);
            _isScreenMessageEnd = true;
        }
        return;
    }
    StoryMessageWindow* window = overrideMessageWindow.Get();
    // The first tap on a line still typing completes it; the page hears of a tap only once the
    // text stands in full.
    if (window && window->isAnimatingText) {
        window->ForceEndText();
        return;
    }
    if (ScenarioEngine* engine = Engine()) {
        engine->SendInputToCurrentPage();
    }
}

void OverrideUIManager::SetAutoButton(bool on) {
    Kerzo::CommonButton* button = autoButton.Get();
    if (!button) {
        return;
    }
    const size_t index = on ? 1 : 0;
    // With fewer than two sprites set up, an index past the end leaves the present image in place,
    // while the text below still changes.
    if (Image* image = button->GetObject().GetComponent<Image>(); image && index < autoButtonSprites.size()) {
        image->sprite = autoButtonSprites[index];
    }
    if (Label* label = button->label()) {
        // The text names what the next click does, not the present state: PAUSE while AUTO runs,
        // AUTO while it is off.
        label->SetText(on ? "PAUSE" : "AUTO");
    }
}

void OverrideUIManager::OnClickAuto() {
    ScenarioEngine* engine = Engine();
    if (!engine) {
        return;
    }
    if (engine->Config().isAutoPage) {
        engine->Config().isAutoPage = false;
        SetAutoButton(false);
        return;
    }
    engine->Config().isAutoPage = true;
    SetAutoButton(true);
    // A message that finished typing before AUTO came on has already passed the check in its
    // completion, so no timer is waiting for it. It is released here, or it would stand until a
    // tap.
    if (_isScreenMessageEnd) {
        canPlayNext = true;
    }
}

void OverrideUIManager::OnClickLog() {
    ChangeStatus(ScenarioUIStatus::Backlog);
}

void OverrideUIManager::OnClickSkip() {
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return;
    }
    // The popup may outlive this interface, so the callback keeps a Ref and tests it before
    // skipping.
    Ref<OverrideUIManager> self(this);
    layer->ShowConfirmationPopup(
        "このストーリーをスキップしますか？",
        [self] {
            if (self) {
                self->Skip();
            }
        },
        {}, false);
}

void OverrideUIManager::Skip() {
    // Skipping ends the whole story through the screen found in the world; with no such screen
    // nothing happens.
    if (StoryScreen* screen = GetWorld().FindObjectOfType<StoryScreen>()) {
        screen->EndStory();
    }
}

void OverrideUIManager::SetMask(float alpha) {
    if (Image* mask = screenMessageMask.Get()) {
        // The mask is black, and alpha alone sets how dark it gets: 0 shows the scene and 1 covers
        // it.
        mask->color = Color{0, 0, 0, alpha};
    }
}

void OverrideUIManager::ShowInsertBox(const std::string& text, float posX, float posY, float width, float height) {
    // An empty template or one without an InsertBox component is passed over. The box is made as a
    // child of this object and looks after itself once Init has run.
    Object* built = insertBoxTemplate.Empty() ? nullptr : insertBoxTemplate.Instantiate(GetObject());
    if (InsertBox* box = built ? built->GetComponent<InsertBox>() : nullptr) {
        box->Init(text, posX, posY, width, height);
    }
}

void OverrideUIManager::ShowScreenMessage(const std::string& message, glm::vec2 size, TextAlignment alignment,
                                          bool isAppend, int fontSize) {
    Label* label = screenMessageLabel.Get();
    if (!label) {
        return;
    }
    // From here OnInput sends taps to this message, and a change to Default no longer fades the
    // message window in, until HideScreenMessage resets the flag.
    isShowingScreenMessage = true;
    if (auto* rect = label->GetObject().GetComponent<RectTransform>()) {
        rect->SetSizeDelta(size);
    }
    Ref<OverrideUIManager> self(this);
    auto typed = [self] {
        OverrideUIManager* manager = self.Get();
        if (!manager) {
            return;
        }
        manager->_isScreenMessageEnd = true;
        ScenarioEngine* engine = manager->Engine();
        // AUTO is read when the typing ends, not when the message is shown, so switching it on
        // halfway still counts. The chapter then goes on a second after the last character.
        if (engine && engine->Config().isAutoPage) {
            Rx::Timer(std::chrono::seconds(1)).Subscribe([self](int64_t) {
                if (self) {
                    self->canPlayNext = true;
                }
            });
        }
    };
    label->alignment = alignment;
    label->fontSize = static_cast<float>(fontSize);
    // Both flags are reset before the typing starts. Reset afterwards, they would wipe out a
    // completion that had run during the call, and the message would never count as typed.
    _isScreenMessageEnd = false;
    canPlayNext = false;
    if (isAppend) {
        // The text already shown goes in as a prefix with a line break. With "A" on the label and
        // "B" as the message, the prefix is "A\n" and "B" is the part to add.
        TypeTextComponentUtility::AppendText(*label, message, label->text + "\n", ScreenMessageSpeed, typed);
    } else {
        TypeTextComponentUtility::TypeText(*label, message, ScreenMessageSpeed, typed);
    }
}

void OverrideUIManager::HideScreenMessage() {
    // _isScreenMessageEnd and canPlayNext keep their values here; the next ShowScreenMessage
    // resets them.
    isShowingScreenMessage = false;
    if (Label* label = screenMessageLabel.Get()) {
        label->SetText("");
    }
}

void OverrideUIManager::HideMessageFrame() {
    // Closes the window directly and leaves the status unchanged, so taps go on working as before.
    if (StoryMessageWindow* window = overrideMessageWindow.Get()) {
        window->Close();
    }
}

} // namespace zorvan
