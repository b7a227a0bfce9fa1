/*
 * Drives a typing effect as a small state machine. The start methods set the mode and go through
 * `AfterDelay`, which waits and then switches to playing; `Update` advances the timer and hands
 * over to the step method of the current mode, which shows a prefix of the text and returns to
 * idle at the end. `characters` is the decoded form of `cache` and must be renewed whenever
 * `cache` changes, since lengths and positions are taken from it.
 */
#include "ui/animation/TypeWriterEffect.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "ui/animation/UITimer.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void TypeWriterEffect::Reflect(TypeBuilder<TypeWriterEffect>& type) {
    // The cast picks the overload with a delay alone, as the bare name would be ambiguous.
    type.Base<UIAnimationBase>()
        .Field("label", &TypeWriterEffect::label)
        .Field("_tmpLabel", &TypeWriterEffect::_tmpLabel)
        .Field("cache", &TypeWriterEffect::cache)
        .Field("interval", &TypeWriterEffect::interval)
        .Field("isInterval", &TypeWriterEffect::isInterval)
        .Field("maxTime", &TypeWriterEffect::maxTime)
        .Method("StartEffect", static_cast<void (TypeWriterEffect::*)(float)>(&TypeWriterEffect::StartEffect))
        .Method("ForceEndPlay", &TypeWriterEffect::ForceEndPlay);
}

void TypeWriterEffect::Awake() {
    Label* own = GetObject().GetComponent<Label>();
    if (own && !label && !_tmpLabel) {
        (own->richText ? _tmpLabel : label) = Ref<Label>(own);
    }
    // Loaded fields fill `cache` directly, without the setter, so the decoding is done here.
    characters = Utf8::Decode(cache);
}

void TypeWriterEffect::text(std::string value) {
    cache = std::move(value);
    characters = Utf8::Decode(cache);
    if (state == eState::None) {
        Show(Length());
    }
}

Label* TypeWriterEffect::Shown() const {
    return label ? label.Get() : _tmpLabel.Get();
}

void TypeWriterEffect::Show(int count) {
    if (Label* shown = Shown()) {
        count = std::clamp(count, 0, Length());
        shown->SetText(count == Length() ? cache : Utf8::Encode(std::u32string_view(characters).substr(0, count)));
    }
}

void TypeWriterEffect::Reset() {
    if (!_tmpLabel) {
        if (Label* own = GetObject().GetComponent<Label>(); own && own->richText) {
            _tmpLabel = Ref<Label>(own);
        }
    }
    if (Label* shown = Shown()) {
        // The label is read before it is cleared below. On a replay `cache` is already filled, so
        // a half-typed label cannot replace the full text.
        if (cache.empty()) {
            cache = shown->text;
            characters = Utf8::Decode(cache);
        }
        shown->SetText("");
    }
    index = 0;
    prevIndex = 0;
    isReversePlay = false;
}

void TypeWriterEffect::AfterDelay(float delay, std::function<void(TypeWriterEffect&)> begin) {
    // Set before the timer is made: a delay of 0 runs the callback inside `After`, and setting it
    // later would undo the change to playing.
    state = eState::WaitingToPlay;
    Ref<TypeWriterEffect> self(this);
    UITimer::After(delay, [self, begin = std::move(begin)] {
        if (TypeWriterEffect* effect = self.Get(); effect && !effect->GetObject().IsDestroying()) {
            effect->state = eState::Playing;
            begin(*effect);
        }
    });
}

void TypeWriterEffect::StartEffect(float delay) {
    Reset();
    AfterDelay(delay, [](TypeWriterEffect& effect) { effect.isInterval = true; });
}

void TypeWriterEffect::StartEffect(float time, float delay) {
    Reset();
    maxTime = time;
    AfterDelay(delay, [](TypeWriterEffect& effect) {
        effect.timer = 0;
        effect.isInterval = false;
    });
}

void TypeWriterEffect::StartReverseEffect(float time, float delay) {
    // `Reset` is not called here, since it would clear the label and the text has to stay visible
    // during the delay.
    maxTime = time;
    AfterDelay(delay, [](TypeWriterEffect& effect) {
        effect.timer = 0;
        effect.index = 0;
        effect.prevIndex = 0;
        effect.isInterval = false;
        effect.isReversePlay = true;
    });
}

void TypeWriterEffect::PlayAppend(std::string message) {
    // Types on from the last character already there; an empty text starts from its beginning.
    index = std::max(Length() - 1, 0);
    // `index` was taken from the old length, so the text may grow only now. With "Hey" it is 2:
    // the first step shows "Hey" again and the next adds the line break.
    cache += "\n" + message;
    characters = Utf8::Decode(cache);
    timer = 0;
    state = eState::Playing;
    isInterval = true;
}

void TypeWriterEffect::ForceEndPlay() {
    index = 0;
    isReversePlay = false;
    prevIndex = 0;
    state = eState::None;
    Show(Length());
}

void TypeWriterEffect::Animation() {
    GetObject().SetActive(true);
    // The two-argument overload, so a process piece runs in duration mode and starts without
    // delay.
    StartEffect(duration, 0);
}

void TypeWriterEffect::Update() {
    if (state != eState::Playing) {
        return;
    }
    timer += static_cast<float>(GetWorld().time.deltaTime);
    if (isInterval) {
        StepInterval();
    } else {
        StepDuration();
    }
}

namespace {

/// Frame times summed in floats fall a hair short of the step they reach.
constexpr float Slack = 1e-5f;

} // namespace

void TypeWriterEffect::StepInterval() {
    if (timer + Slack < interval) {
        return;
    }
    timer = 0; // at most one step a frame: what is left over is dropped
    ++index;
    int length = Length();
    // The end comes one step after the last character: a text of 3 shows 1, 2 and 3 characters,
    // and the fourth step goes idle.
    if (index > length) {
        state = eState::None;
        return;
    }
    // `index` already counts the new character, hence the minus one. In "a<b>c" the second step
    // lands on the bracket, runs past the closing one to 4 and then to 5, showing everything. An
    // unclosed bracket reveals the rest at once.
    if (characters[index - 1] == U'<') {
        bool closed = false;
        while (index < length && !closed) {
            closed = characters[index] == U'>';
            ++index;
        }
        if (closed && index < length) {
            ++index; // the first character after the tag shows in the same step
        }
    }
    Show(index);
}

void TypeWriterEffect::StepDuration() {
    int length = Length();
    // A `maxTime` of 0 fails this test and goes straight to the final state, so the division below
    // never sees it.
    if (timer + Slack < maxTime) {
        // Rounded up, with the slack taken off so that a hair over a boundary does not count as
        // the next character. For 10 characters in 2 seconds, 0.4 seconds gives 2 and 0.5 gives 3.
        index = static_cast<int>(std::ceil(static_cast<double>(length) * (timer - Slack) / maxTime));
        // Spares the label a new text in frames where no character was gained.
        if (index == prevIndex) {
            return;
        }
        Show(isReversePlay ? length - index : index);
        prevIndex = index;
        return;
    }
    Show(isReversePlay ? 0 : length);
    state = eState::None;
}

} // namespace zorvan
