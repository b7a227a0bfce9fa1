#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the skeleton components for templates; safe to call more than once.
void RegisterSkeletonTypes(TypeRegistry& registry);

} // namespace zorvan
