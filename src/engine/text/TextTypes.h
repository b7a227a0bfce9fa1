#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the canvas components and the text ones (`Label`, `Typewriter`) under their type names. Calling it
/// again does nothing.
void RegisterTextTypes(TypeRegistry& registry);

} // namespace zorvan
