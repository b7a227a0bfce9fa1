#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers every component of the canvas, text and input layers under its type name: the one call a program
/// makes before it reads templates. Calling it again does nothing.
void RegisterInputTypes(TypeRegistry& registry);

} // namespace zorvan
