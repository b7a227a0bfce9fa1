#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the animator, the clip player and the state behaviours for templates and graphs; safe to call more
/// than once.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace zorvan
