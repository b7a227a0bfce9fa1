#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the title's components, so that templates may name them.
void RegisterTitleTypes(TypeRegistry& registry);

} // namespace zorvan
