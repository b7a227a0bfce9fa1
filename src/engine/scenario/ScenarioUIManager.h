#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class ScenarioEngine;

/// What the chapter's interface is doing: playing (taps advance), showing the back log, or with the message
/// window hidden (taps do nothing).
enum class ScenarioUIStatus { Default = 0, Backlog = 1, HideMessageWindow = 2 };

/// The chapter's interface over the layers. The engine calls `OnInput` for every tap on the chapter; this base
/// advances the page while playing. A game replaces it with its own by deriving from it.
class ScenarioUIManager : public Component {
public:
    virtual void Open();
    virtual void Close();
    virtual void ChangeStatus(ScenarioUIStatus newStatus);
    virtual void OnInput();

    ScenarioUIStatus Status() const { return status; }
    /// The engine on this object or above it.
    ScenarioEngine* Engine() const;

    static void Reflect(TypeBuilder<ScenarioUIManager>& type);

protected:
    ScenarioUIStatus status = ScenarioUIStatus::Default;
};

} // namespace zorvan
