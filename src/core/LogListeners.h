#pragma once

#include "core/Log.h"

#include <functional>
#include <string_view>

namespace zorvan::LogListeners {

/// Further receivers of every message that passes the log's level, called after its sink, on the thread that
/// logs. The id removes the listener again.
int Add(std::function<void(LogLevel, std::string_view)> listener);
void Remove(int id);

} // namespace zorvan::LogListeners
