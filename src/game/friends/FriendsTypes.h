#pragma once

namespace zorvan {

class TypeRegistry;

/// The friend plates, their list, the friend screens' base and popups, and the support list.
void RegisterFriendsTypes(TypeRegistry& registry);

} // namespace zorvan
