#pragma once

namespace zorvan {

class TypeRegistry;

/// The framework's development tools, the tracking launcher, and the components that templates hold for their
/// fields alone.
void RegisterDevelopmentTypes(TypeRegistry& registry);

} // namespace zorvan
