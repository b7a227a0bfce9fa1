#pragma once

namespace zorvan {

class TypeRegistry;

/// The admiral room's components and records, and the inbox views.
void RegisterAdmiralTypes(TypeRegistry& registry);

} // namespace zorvan
