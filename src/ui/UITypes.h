#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the base UI layer, the popups, their managers and the shared plates, so that templates can name them.
void RegisterUITypes(TypeRegistry& registry);

} // namespace zorvan
