#pragma once

#include <exception>
#include <string>

namespace zorvan {

/// The text of an error that travels as an `exception_ptr`, for the log. Empty pointers give "no error".
std::string ExceptionMessage(const std::exception_ptr& error);

} // namespace zorvan
