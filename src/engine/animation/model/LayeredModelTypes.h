#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the layered model component for templates; safe to call more than once.
void RegisterLayeredModelTypes(TypeRegistry& registry);

} // namespace zorvan
