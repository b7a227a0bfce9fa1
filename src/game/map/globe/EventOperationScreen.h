#pragma once

#include "engine/scene/Reflection.h"
#include "game/map/globe/OperationScreen.h"

namespace zorvan {

/// The harbor and lane choice of the running lane-map event (204): the operation screen over the event's harbors,
/// normal and hard, with the difficulty kept apart from the normal operations' and no weekday filter or tutorial.
class EventOperationScreen : public OperationScreen {
public:
    void ShowLineAndList(glm::vec3 originInWorld) override;
    void SwitchDifficulty(int v) override;
    void Init() override;

    static void Reflect(TypeBuilder<EventOperationScreen>& type);

protected:
    void AddLoadTask() override;
};

} // namespace zorvan
