#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "framework/loader/Progress.h"

#include <string>
#include <vector>

namespace zorvan {

/// The downloads of a draw's pulls, each reporting to its share of the loading panel. A failed package or file is
/// logged and skipped, so that the road always reaches the performance.
namespace GachaDownloads {

/// The asset packages `bundles` (with their dependencies), at most 8 at a time; nothing in simulation mode.
Observable<Signal> Packages(std::vector<std::string> bundles, J::ProgressPtr progress);
/// The voices of `shipIds` that have them, and every other catalogued sound file not yet fetched.
Observable<Signal> Voices(const std::vector<int32_t>& shipIds, J::ProgressPtr progress);

} // namespace GachaDownloads
} // namespace zorvan
