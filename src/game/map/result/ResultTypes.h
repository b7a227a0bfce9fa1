#pragma once

namespace zorvan {

class TypeRegistry;

/// The battle result's components.
void RegisterResultTypes(TypeRegistry& registry);

} // namespace zorvan
