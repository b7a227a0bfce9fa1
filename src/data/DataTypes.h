#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers the data classes of this folder that data assets name (the UI texts, the loading tips).
void RegisterDataTypes(TypeRegistry& registry);

} // namespace zorvan
