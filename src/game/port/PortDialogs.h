#pragma once

#include <functional>
#include <string>

namespace zorvan {

/// The popups the port and its rooms open, through the base UI layer.
namespace PortDialogs {

/// A confirmation with two buttons: `onLeft` (the main choice) and `onRight`.
void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight);
/// A confirmation with its left button only.
void ConfirmLeftOnly(const std::string& message, std::function<void()> onLeft);
void Message(const std::string& message);
void Error(const std::string& title, const std::string& message);

} // namespace PortDialogs
} // namespace zorvan
