#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the animator, the clip player, the state behaviours, the skeleton components and the layered model
/// for templates and graphs; safe to call more than once.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace zorvan
