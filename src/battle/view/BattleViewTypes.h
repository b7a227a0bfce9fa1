#pragma once

namespace zorvan {

class TypeRegistry;

/// Enters the battle view components, so that templates may name them.
void RegisterBattleViewTypes(TypeRegistry& registry);

} // namespace zorvan
