/*
 * Reveals a label's text by raising its maxVisibleCharacters as time passes. Play and Append set
 * the text and the counters, Update turns elapsed seconds into a character count, and Complete,
 * reached from Update or Skip, lifts the limit and raises onComplete.
 */
#include "engine/text/Typewriter.h"

#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <cmath>

namespace zorvan {

void Typewriter::Reflect(TypeBuilder<Typewriter>& type) {
    type.Field("secondsPerCharacter", &Typewriter::secondsPerCharacter)
        .Field("unscaledTime", &Typewriter::unscaledTime)
        .Field("onComplete", &Typewriter::onComplete)
        .Method("Play", &Typewriter::Play)
        .Method("Skip", &Typewriter::Skip);
}

Label* Typewriter::Target() const {
    return GetComponent<Label>();
}

void Typewriter::Play(std::string text) {
    Label* label = Target();
    if (!label) {
        return;
    }
    label->text = std::move(text);
    label->maxVisibleCharacters = 0;
    shown = 0;
    elapsed = 0;
    typing = true;
}

void Typewriter::Append(std::string more) {
    Label* label = Target();
    if (!label) {
        return;
    }
    // Text at rest counts as typed: 10 characters at 0.05 seconds set elapsed to 0.5, so the next
    // is due at 0.55.
    if (!typing) {
        shown = label->CharacterCount();
        elapsed = shown * static_cast<double>(secondsPerCharacter);
    }
    label->text += more;
    label->maxVisibleCharacters = shown;
    typing = true;
}

void Typewriter::Skip() {
    if (typing) {
        Complete();
    }
}

void Typewriter::Complete() {
    typing = false;
    if (Label* label = Target()) {
        shown = label->CharacterCount();
        label->maxVisibleCharacters = -1;
    }
    // Raised last, with typing already off, so a handler that calls Play starts a run that nothing
    // here overwrites.
    onComplete.Invoke();
}

void Typewriter::Update() {
    Label* label = Target();
    if (!typing || !label) {
        return;
    }
    elapsed += unscaledTime ? GetWorld().time.unscaledDeltaTime : GetWorld().time.deltaTime;
    int total = label->CharacterCount();
    // The 1e-9 keeps a quotient rounded to just under a whole number from losing a character. A
    // delay of zero or less makes everything due.
    int due = secondsPerCharacter > 0 ? static_cast<int>(std::floor(elapsed / secondsPerCharacter + 1e-9)) : total;
    if (due >= total) {
        Complete();
        return;
    }
    shown = due;
    label->maxVisibleCharacters = shown;
}

} // namespace zorvan
