#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <exception>

namespace zorvan::GlobalExtensionMethods {

/// The object's component of type T, added when it has none.
template <typename T>
T& GetOrAddComponent(Object& object) {
    return object.GetOrAddComponent<T>();
}
template <typename T>
T& GetOrAddComponent(Component& component) {
    return component.GetObject().GetOrAddComponent<T>();
}

/// Raises `error` again as it was first raised; never returns.
[[noreturn]] inline void Throw(std::exception_ptr error) {
    std::rethrow_exception(error);
}
/// The same, typed so that it can stand in an expression of type T.
template <typename T>
[[noreturn]] T Throw(std::exception_ptr error) {
    std::rethrow_exception(error);
}

} // namespace zorvan::GlobalExtensionMethods
