#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the globe, its markers and the operation screens.
void RegisterGlobeTypes(TypeRegistry& registry);

} // namespace zorvan
