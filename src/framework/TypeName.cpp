/*
 * Demangles a type's encoded name through the C++ ABI and strips its namespaces and enclosing
 * classes.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorvan {

std::string TypeNameOf(const std::type_info& type) {
    return TypeNameOfMangled(type.name());
}

std::string TypeNameOfMangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates the result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments may hold "::" themselves, so cut at the last separator outside angle brackets.
    int depth = 0;
    // "zorvan::RpcManager" cuts at 8, and "a::Box<b::C>" becomes "Box<b::C>". Without a separator
    // the cut stays 0 and the whole name returns.
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            cut = i + 2;
        }
    }
    return name.substr(cut);
}

} // namespace zorvan
