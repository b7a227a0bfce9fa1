/*
 * Starts, extends and finishes typing on a label through the Typewriter of its object. Both typing
 * calls go through Prepare, which sets the pace and replaces the completion listeners, so a new
 * call silences the callback of the one before.
 */
#include "framework/util/TypeTextComponentUtility.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/text/Typewriter.h"

namespace zorvan::TypeTextComponentUtility {

namespace {

Typewriter& Prepare(Label& label, float speed, std::function<void()> onComplete) {
    Typewriter& typewriter = label.GetObject().GetOrAddComponent<Typewriter>();
    // Turns a rate into a delay: 20 characters per second wait 0.05 seconds each. The test also
    // keeps a speed of 0 out of the division.
    typewriter.secondsPerCharacter = speed > 0 ? 1.0f / speed : 0.0f;
    typewriter.onComplete.RemoveAllListeners();
    if (onComplete) {
        typewriter.onComplete.AddListener(std::move(onComplete));
    }
    return typewriter;
}

} // namespace

void TypeText(Label& label, const std::string& text, float speed, std::function<void()> onComplete) {
    Typewriter& typewriter = Prepare(label, speed, std::move(onComplete));
    typewriter.Play(text);
    if (speed <= 0) {
        typewriter.Skip();
    }
}

void AppendText(Label& label, const std::string& text, const std::string& textShown, float speed,
                std::function<void()> onComplete) {
    // No callback yet: finishing the text already shown must not be reported to the caller.
    Typewriter& typewriter = Prepare(label, speed, nullptr);
    // What is already there shows whole, quietly; only the new part is typed and reported.
    typewriter.Play(textShown);
    typewriter.Skip();
    // Added after the Skip above and before Append, so it hears only the new part finish.
    if (onComplete) {
        typewriter.onComplete.AddListener(std::move(onComplete));
    }
    typewriter.Append(text);
    if (speed <= 0) {
        typewriter.Skip();
    }
}

bool IsSkippable(Label& label) {
    return label.GetObject().GetOrAddComponent<Typewriter>().IsTyping();
}

void SkipTypeText(Label& label) {
    Typewriter& typewriter = label.GetObject().GetOrAddComponent<Typewriter>();
    if (typewriter.IsTyping()) {
        typewriter.Skip();
    }
}

} // namespace zorvan::TypeTextComponentUtility
