#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the expedition screen's components.
void RegisterExpeditionTypes(TypeRegistry& registry);

} // namespace zorvan
