#pragma once

namespace zorvan {

class TypeRegistry;

/// The scenario player's components, for templates.
void RegisterScenarioTypes(TypeRegistry& registry);

} // namespace zorvan
