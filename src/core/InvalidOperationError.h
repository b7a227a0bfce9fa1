#pragma once

#include <stdexcept>
#include <string>

namespace zorvan {

/// Misuse of an object's life cycle, or an operation that its current state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

/// A stream ended without the value that was waited for. Failed calls whose failure was already shown to the player
/// end their stream this way, so code that awaits them usually drops this error without a word.
class EmptyStreamError : public InvalidOperationError {
public:
    EmptyStreamError() : InvalidOperationError("Sequence contains no elements.") {}
    explicit EmptyStreamError(const std::string& message) : InvalidOperationError(message) {}
};

} // namespace zorvan
