#pragma once

#include "engine/scenario/ScenarioMessageWindow.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>

namespace zorvan {

class CanvasGroup;
class Label;
class ScenarioEngine;
class UIAnimationProcessController;

/// The story's message window: the speaker's name and the line, both typed, over a glass plate that fades in and
/// out as the chapter asks.
class StoryMessageWindow : public Component, public IScenarioMessageWindow {
public:
    /// The line and the name type at 0.1 s a character.
    static constexpr float TypingSpeed = 1 / 0.1f;

    Ref<Label> text;
    Ref<Label> nameText;
    Ref<Object> rootChildren;
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> iconWaitInput;
    Ref<Object> iconBrPage;
    Ref<Object> nextPageMark;
    Ref<UIAnimationProcessController> uiAnimation;
    bool IsCurrent = false;
    /// A line is being typed.
    bool isAnimatingText = false;

    void PlayMessageInAnimation(std::function<void()> callback);
    void PlayWindowFade(bool fadeIn);
    void Open();
    void Close();
    void Clear();
    /// Shows the whole line at once, as if its typing had ended.
    void ForceEndText();
    Label* Text() const { return text.Get(); }
    ScenarioEngine* Engine();

    Object& Window() override { return GetObject(); }
    void OnInit(ScenarioMessageWindowManager&) override { Clear(); }
    void OnReset(ScenarioMessageWindowManager&) override { Clear(); }
    void OnChangeCurrent(bool isCurrent) override { IsCurrent = isCurrent; }
    void OnChangeActive(bool) override {}
    void OnTextChanged(ScenarioMessageWindowManager& window) override;
    bool IsTyping() const override { return isAnimatingText; }

    static void Reflect(TypeBuilder<StoryMessageWindow>& type);

private:
    Ref<ScenarioEngine> engine;
};

} // namespace zorvan
