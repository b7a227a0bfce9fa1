#pragma once

#include "core/Disposable.h"

#include <functional>

namespace zorvan::UITimer {

/// Runs `action` once, `seconds` of game time from now, on the main thread, in the first frame that reaches that
/// time; at once, inside the call, for 0 or less. The timer belongs to nobody: it fires even when whoever started it
/// has gone, unless the handle is disposed.
Disposable After(double seconds, std::function<void()> action);

} // namespace zorvan::UITimer
