#pragma once

#include "engine/scenario/ScenarioBackLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class ScenarioEngine;

/// The back log's panel: opened over the chapter, it lists what was read. This base shows and hides its object;
/// a game derives from it to draw the list.
class ScenarioBackLogManager : public Component {
public:
    virtual void Open();
    virtual void Close();
    /// Fills the panel with the lines of the message window.
    virtual void InitialzeAsMessageWindow(const std::vector<ScenarioBackLog::Entry>& entries) {}

    bool IsOpen() const { return isOpen; }
    ScenarioEngine* Engine() const;

    static void Reflect(TypeBuilder<ScenarioBackLogManager>& type);

protected:
    bool isOpen = false;
};

} // namespace zorvan
