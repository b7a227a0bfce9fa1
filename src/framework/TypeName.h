#pragma once

#include <string>
#include <typeinfo>

namespace zorvan {

/// The unqualified name of a type as written in the source ("RpcManager" for zorvan::RpcManager), for messages.
std::string TypeNameOf(const std::type_info& type);
/// The same from the compiler's encoded name (`std::type_index::name()`).
std::string TypeNameOfMangled(const char* mangled);

template <typename T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
}

} // namespace zorvan
