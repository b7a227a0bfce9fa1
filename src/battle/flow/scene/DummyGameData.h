#pragma once

#include "battle/units/GameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

/// A development aid for the battle scene: a battle input to start from without the map, and the world's time
/// scale at hand. The game itself never reads it.
class DummyGameData : public Component {
public:
    DummyGameData() { Reset(); }

    std::shared_ptr<zorvan::GameData> GameData;

    /// A fresh input: the scenario "Default", the first ship as the leader, no support ship.
    void Reset();
    double TimeScale() const;
    void SetTimeScale(double scale);

    static void Reflect(TypeBuilder<DummyGameData>& type);
};

} // namespace zorvan
