#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers what templates and data assets may name from the state: the three data managers, the special
/// characters' manager, and the secretary's line and conversation assets.
void RegisterStateTypes(TypeRegistry& registry);

} // namespace zorvan
