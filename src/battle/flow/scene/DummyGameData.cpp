/*
 * Gives a scene a ready battle input and passes the time scale straight through to the world, so
 * no copy is kept here.
 */
#include "battle/flow/scene/DummyGameData.h"

#include "engine/scene/World.h"

namespace zorvan {

void DummyGameData::Reset() {
    // Replaces the input instead of clearing it, so a holder of the old pointer keeps its data.
    GameData = std::make_shared<zorvan::GameData>();
    GameData->ConfigName = "Default";
    GameData->LeaderIndex = 0;
}

double DummyGameData::TimeScale() const {
    return GetWorld().time.timeScale;
}

void DummyGameData::SetTimeScale(double scale) {
    GetWorld().time.timeScale = scale;
}

void DummyGameData::Reflect(TypeBuilder<DummyGameData>& type) {
    type.Field("GameData", &DummyGameData::GameData);
}

} // namespace zorvan
