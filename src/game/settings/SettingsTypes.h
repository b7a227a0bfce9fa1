#pragma once

namespace zorvan {

class TypeRegistry;

/// The settings popup, its pages and small popups.
void RegisterSettingsTypes(TypeRegistry& registry);

} // namespace zorvan
