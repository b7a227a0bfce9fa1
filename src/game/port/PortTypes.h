#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the home port's components: the port and its rooms, the login bonus panels, the resource bars, the
/// secretary and the show girl.
void RegisterPortTypes(TypeRegistry& registry);

} // namespace zorvan
