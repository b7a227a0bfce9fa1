#pragma once

namespace zorvan {
class TypeRegistry;
}

namespace zorvan::content {

/// Registers every component and data class that templates and data assets may name, so that the content build
/// checks them as the game reads them. A library whose classes content names adds its registration here.
void RegisterContentTypes(TypeRegistry& registry);

} // namespace zorvan::content
