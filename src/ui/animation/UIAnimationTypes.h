#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the tween sequences, tweeners and UI animation components, so that templates can name them.
void RegisterUIAnimationTypes(TypeRegistry& registry);

} // namespace zorvan
