#pragma once

namespace zorvan {

class TypeRegistry;

/// The lane map's scene, screen, layout parts and popups.
void RegisterMapTypes(TypeRegistry& registry);

} // namespace zorvan
