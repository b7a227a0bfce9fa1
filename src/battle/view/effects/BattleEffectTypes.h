#pragma once

namespace zorvan {

class TypeRegistry;

/// The components and records of the battle's effects, for templates; also the engine's world types they are
/// made of. Registering twice does nothing.
void RegisterBattleEffectTypes(TypeRegistry& registry);

} // namespace zorvan
