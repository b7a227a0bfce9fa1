#pragma once

namespace zorvan {

class TypeRegistry;

/// The shop's components.
void RegisterShopTypes(TypeRegistry& registry);

} // namespace zorvan
