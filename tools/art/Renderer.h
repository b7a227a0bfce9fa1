#pragma once

#include "Composer.h"

#include <string>
#include <vector>

namespace zorvan {

/// Draws render jobs into PNG files on `threads` threads. Each file is replaced atomically, so a stopped run leaves
/// no half-written picture. Returns the failures as "file: reason" lines.
std::vector<std::string> RenderAll(const std::vector<RenderJob>& jobs, int threads);

} // namespace zorvan
