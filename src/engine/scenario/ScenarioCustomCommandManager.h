#pragma once

#include "engine/scene/Component.h"

namespace zorvan {

/// Where a game adds commands of its own: the engine calls `OnBootInit` on every such component of its object
/// when it first boots, and the manager adds its handlers to the engine's parser there.
class ScenarioCustomCommandManager : public Component {
public:
    virtual void OnBootInit() {}
};

} // namespace zorvan
