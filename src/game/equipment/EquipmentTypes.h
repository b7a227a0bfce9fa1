#pragma once

namespace zorvan {

class TypeRegistry;

/// The equipment list, detail and edit screens and their parts.
void RegisterEquipmentTypes(TypeRegistry& registry);

} // namespace zorvan
