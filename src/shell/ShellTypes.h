#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the application root, the start-up scenes, the scene and screen bases, navigation and the video
/// picture, so that templates may name them.
void RegisterShellTypes(TypeRegistry& registry);

} // namespace zorvan
