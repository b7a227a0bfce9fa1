/*
 * Shows the current line and speaker of the scenario engine's message window manager and drives
 * the window's fades and its next-page mark. A text change blanks the line, sets isAnimatingText
 * and starts typing; the flag drops when typing reports its end or when ForceEndText cuts it
 * short, and IsTyping returns it. Clear empties the texts and hides the icons on both init and
 * reset.
 */
#include "game/story/StoryMessageWindow.h"

#include "core/Utf8.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/util/TypeTextComponentUtility.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

void StoryMessageWindow::Reflect(TypeBuilder<StoryMessageWindow>& type) {
    type.Field("text", &StoryMessageWindow::text)
        .Field("nameText", &StoryMessageWindow::nameText)
        .Field("rootChildren", &StoryMessageWindow::rootChildren)
        .Field("canvasGroup", &StoryMessageWindow::canvasGroup)
        .Field("iconWaitInput", &StoryMessageWindow::iconWaitInput)
        .Field("iconBrPage", &StoryMessageWindow::iconBrPage)
        .Field("nextPageMark", &StoryMessageWindow::nextPageMark)
        .Field("uiAnimation", &StoryMessageWindow::uiAnimation);
}

ScenarioEngine* StoryMessageWindow::Engine() {
    // The parent search runs once and its result is kept; a search that finds nothing is repeated
    // on the next call.
    if (!engine) {
        engine = GetObject().GetComponentInParent<ScenarioEngine>();
    }
    return engine.Get();
}

void StoryMessageWindow::OnTextChanged(ScenarioMessageWindowManager& window) {
    Ref<StoryMessageWindow> self(this);
    if (Label* line = text.Get()) {
        line->SetText("");
        isAnimatingText = true;
        // Typing may end after the window is gone, so the callback checks a Ref instead of using a
        // bare this.
        auto done = [self] {
            if (self) {
                self->isAnimatingText = false;
            }
        };
        const std::string& full = window.Text();
        // A shown length below 1 means a new line, typed from its start; otherwise only the part
        // not yet shown is typed.
        if (window.ShownLength() < 1) {
            TypeTextComponentUtility::TypeText(*line, full, TypingSpeed, done);
        } else {
            // ShownLength counts characters while substr counts bytes, so the cut uses the byte
            // size of the prefix. For "éab" with 1 shown, the prefix is "é", 2 bytes, and
            // substr(2) leaves "ab" to type.
            const std::string shown(Utf8::Prefix(full, static_cast<size_t>(window.ShownLength())));
            TypeTextComponentUtility::AppendText(*line, full.substr(shown.size()), shown, TypingSpeed, done);
        }
    }
    // The name is typed again only when it differs, so a speaker with several lines in a row does
    // not flicker.
    if (Label* name = nameText.Get(); name && name->text != window.NameText()) {
        name->SetText("");
        TypeTextComponentUtility::TypeText(*name, window.NameText(), TypingSpeed, {});
    }
}

void StoryMessageWindow::Clear() {
    for (Label* label : {text.Get(), nameText.Get()}) {
        if (label) {
            label->SetText("");
        }
    }
    for (Object* icon : {iconWaitInput.Get(), iconBrPage.Get(), nextPageMark.Get()}) {
        if (icon) {
            icon->SetActive(false);
        }
    }
}

void StoryMessageWindow::PlayMessageInAnimation(std::function<void()> callback) {
    if (Object* root = rootChildren.Get()) {
        root->SetActive(true);
    }
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    Ref<StoryMessageWindow> self(this);
    // The mark appears before the caller's callback runs, so the callback finds the window
    // complete.
    auto finished = [self, callback = std::move(callback)] {
        if (Object* mark = self ? self->nextPageMark.Get() : nullptr) {
            mark->SetActive(true);
        }
        if (callback) {
            callback();
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayAnimation(finished);
    } else {
        // With no animation set the end runs at once; otherwise the callback would not be called.
        finished();
    }
}

void StoryMessageWindow::PlayWindowFade(bool fadeIn) {
    if (CanvasGroup* group = canvasGroup.Get()) {
        // The fade takes 0.5 s and leaves the next-page mark alone, unlike Open and Close, which
        // switch both at once.
        Tweens::Fade(*group, fadeIn ? 1.0f : 0.0f, 0.5f);
    }
}

void StoryMessageWindow::Open() {
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    if (Object* mark = nextPageMark.Get()) {
        mark->SetActive(true);
    }
}

void StoryMessageWindow::Close() {
    if (CanvasGroup* group = canvasGroup.Get()) {
        // Only the alpha goes to 0 and the window's object stays active, so Open can bring it back
        // by alpha alone.
        group->SetAlpha(0);
    }
    if (Object* mark = nextPageMark.Get()) {
        mark->SetActive(false);
    }
}

void StoryMessageWindow::ForceEndText() {
    if (Label* line = text.Get(); line && TypeTextComponentUtility::IsSkippable(*line)) {
        TypeTextComponentUtility::SkipTypeText(*line);
    }
    // Cleared even when the label has nothing to skip, so IsTyping is false after this call in
    // every case.
    isAnimatingText = false;
}

} // namespace zorvan
