#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the animator, the clip player, the state behaviours, the skeleton components, the layered model and
/// their renderers for templates and graphs; safe to call more than once.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace zorvan
