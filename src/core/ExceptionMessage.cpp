/*
 * Turns a stored exception into text by rethrowing it and catching it by type.
 */
#include "core/ExceptionMessage.h"

#include <typeinfo>

namespace zorvan {

std::string ExceptionMessage(const std::exception_ptr& error) {
    // std::rethrow_exception requires a non-null pointer.
    if (!error)
        return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace zorvan
