#pragma once

#include "core/EnumNames.h"
#include "engine/text/Label.h"
#include "ui/animation/UIAnimationBase.h"

#include <string>

namespace zorvan {

/// Reveals a label's text a few characters at a time, as if typed, or erases it from the end. Interval mode adds
/// one character per `interval` (a markup tag goes in whole with the character after it); duration mode spreads
/// the whole text over `maxTime`, counting tags as characters. Positions count characters, not bytes. As a piece of
/// a process it types over the part's duration.
class TypeWriterEffect : public UIAnimationBase {
public:
    ZORVAN_NESTED_ENUM(eState, int32_t, None = 0, WaitingToPlay = 1, Playing = 2);

    /// The element's label without markup; used first.
    Ref<Label> label;
    /// The element's rich-text label; used when there is no plain one.
    Ref<Label> _tmpLabel;
    /// The whole text to reveal.
    std::string cache;
    /// Characters of `cache` shown, or erased when erasing.
    int index = 0;
    /// The `index` last shown in duration mode.
    int prevIndex = 0;
    /// Seconds per step in interval mode.
    float interval = 0.1f;
    /// Seconds since the last step (interval mode) or since the start (duration mode).
    float timer = 0;
    eState state = eState::None;
    bool isInterval = true;
    /// Seconds for the whole text in duration mode.
    float maxTime = 0;
    /// Duration mode erases instead of typing.
    bool isReversePlay = false;

    Label* tmpLabel() const { return _tmpLabel.Get(); }
    const std::string& text() const { return cache; }
    /// Replaces the text; shown at once while idle, otherwise the running effect goes on with it.
    void text(std::string value);
    bool isPlaying() const { return state == eState::Playing; }

    /// Takes the label's text as the one to reveal when there is none yet, and clears the label.
    void Reset() override;
    /// Interval mode after `delay` seconds.
    void StartEffect(float delay);
    /// Duration mode over `time` seconds, after `delay` seconds.
    void StartEffect(float time, float delay);
    /// Erases the whole text from its end over `time` seconds, after `delay` seconds, from whatever is on show.
    void StartReverseEffect(float time, float delay);
    /// Goes on typing at once with a line break and `message` added.
    void PlayAppend(std::string message);
    /// Shows the whole text and stops.
    void ForceEndPlay();
    void Animation() override;

    static void Reflect(TypeBuilder<TypeWriterEffect>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    Label* Shown() const;
    /// The first `count` characters of `cache` on the label.
    void Show(int count);
    int Length() const { return static_cast<int>(characters.size()); }
    /// Turns the effect on after `delay`, unless the element has gone by then.
    void AfterDelay(float delay, std::function<void(TypeWriterEffect&)> begin);
    void StepInterval();
    void StepDuration();

    std::u32string characters; // `cache` by characters
};

} // namespace zorvan
