#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

class Label;

/// Types the text of the label on its object one character at a time (tags appear whole and cost no time).
/// `onComplete` is raised once the whole text shows, whether it typed to the end or was skipped.
class Typewriter : public Component {
public:
    float secondsPerCharacter = 0.05f;
    /// Types in real time, unaffected by the game's time scale.
    bool unscaledTime = false;
    Delegate<> onComplete;

    /// Shows nothing of `text`, then types it.
    void Play(std::string text);
    /// Adds `more` to what is shown or being typed and types on from where it is.
    void Append(std::string more);
    /// Shows the whole text at once and completes.
    void Skip();
    bool IsTyping() const { return typing; }
    /// Characters shown so far.
    int Shown() const { return shown; }

    static void Reflect(TypeBuilder<Typewriter>& type);

protected:
    void Update() override;

private:
    Label* Target() const;
    void Complete();

    bool typing = false;
    int shown = 0;
    double elapsed = 0;
};

} // namespace zorvan
