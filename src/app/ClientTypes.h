#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers every component and data class of the libraries the client links, so that its templates and data
/// assets may name them.
void RegisterClientTypes(TypeRegistry& registry);

} // namespace zorvan
