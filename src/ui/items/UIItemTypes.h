#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the item plates and popups of the base layer: the received-items list, the item detail popup, the
/// screen help pages and the ship filter popup.
void RegisterUIItemTypes(TypeRegistry& registry);

} // namespace zorvan
