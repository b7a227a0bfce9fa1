#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the event map screen.
void RegisterEventMapTypes(TypeRegistry& registry);

} // namespace zorvan
