#pragma once

namespace zorvan {

class TypeRegistry;

/// The ship list's components and records.
void RegisterShipsTypes(TypeRegistry& registry);

} // namespace zorvan
