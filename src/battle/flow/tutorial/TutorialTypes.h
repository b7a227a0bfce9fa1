#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the tutorial battle's overlay and manager for templates, and its step classes and records for data
/// assets. Later calls do nothing.
void RegisterTutorialBattleTypes(TypeRegistry& registry);

} // namespace zorvan
