#pragma once

#include "protocol/common/common.pb.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

/// The base layer's popups as the screens open them. Without the layer a question counts as declined and a
/// message is logged, so that no road stops at a popup that cannot be shown.
namespace Dialogs {

/// A confirmation with two buttons: `onLeft` (the main choice) and `onRight`.
void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight);
/// A question that also ends when it is closed without a button (the back key): `onDismissed` runs then.
void ConfirmWithDefault(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight,
                        std::function<void()> onDismissed);
/// A confirmation with its left button only.
void ConfirmLeftOnly(const std::string& message, std::function<void()> onLeft);
void Message(const std::string& message);
void Error(const std::string& title, const std::string& message);
void AwardItems(const std::vector<proto::ItemEntity>& items, std::function<void()> onClosed);

} // namespace Dialogs
} // namespace zorvan
