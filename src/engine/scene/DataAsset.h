#pragma once

#include "engine/scene/BuildContext.h"
#include "engine/scene/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zorvan {

/// Reads a data asset: an XML text whose root element names a registered data class, filled like a template's
/// component (attributes for fields, child elements for lists and records, element names picking the class of
/// each entry of a polymorphic list). `services` are what its fields may look things up in, such as pictures.
/// Returns null and fills `diagnostics` with file and line on any error.
std::shared_ptr<DataObject> ReadDataAsset(const std::string& text, const std::string& source,
                                          std::vector<Diagnostic>& diagnostics,
                                          TypeRegistry& registry = TypeRegistry::Instance(),
                                          const std::map<std::type_index, void*>& services = {});

/// As `ReadDataAsset`, also refusing a root of another class than T.
template <typename T>
std::shared_ptr<T> ReadDataAssetAs(const std::string& text, const std::string& source,
                                   std::vector<Diagnostic>& diagnostics) {
    auto data = ReadDataAsset(text, source, diagnostics);
    auto typed = std::dynamic_pointer_cast<T>(data);
    if (data && !typed) {
        diagnostics.push_back({source, 1, "the asset is not of the expected class"});
    }
    return typed;
}

} // namespace zorvan
