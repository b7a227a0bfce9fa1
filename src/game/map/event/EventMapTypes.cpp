/*
 * Binds the event map screen's class to its string name in the given registry.
 */
#include "game/map/event/EventMapTypes.h"

#include "engine/scene/Reflection.h"
#include "game/map/event/EventMapScreen.h"

namespace zorvan {

void RegisterEventMapTypes(TypeRegistry& registry) {
    registry.RegisterOnce<EventMapScreen>("EventMapScreen");
}

} // namespace zorvan
