#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the renderers of skeletons and layered models, in the world and on canvases; safe to call more than
/// once.
void RegisterAnimationDrawTypes(TypeRegistry& registry);

} // namespace zorvan
