#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the gacha screens, their performances, the result and their widgets.
void RegisterGachaTypes(TypeRegistry& registry);

} // namespace zorvan
