#pragma once

#include "engine/scene/Reflection.h"

namespace zorvan {

/// Registers the fleet and formation screens, their plates and slots.
void RegisterFleetTypes(TypeRegistry& registry);

} // namespace zorvan
