#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the game's widgets: buttons, toggles, filters, bars and the debug menu.
void RegisterUIWidgetTypes(TypeRegistry& registry);

} // namespace zorvan
