#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the story's components: the tutorial player, its steps, popup and mask.
void RegisterStoryTypes(TypeRegistry& registry);

} // namespace zorvan
