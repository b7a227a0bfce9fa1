#pragma once

#include "core/Disposable.h"
#include "engine/canvas/ListView.h"

#include <functional>

namespace zorvan {

/// Closes up row `index` of `list` from `size` to nothing in ten steps 5 ms apart, holding input meanwhile, then
/// runs `onClosed`: how a received mission or present leaves its list. A row the list no longer has is left as it
/// is, and `onClosed` still runs.
Disposable CollapseListRow(Ref<ListView> list, int index, float size, std::function<void()> onClosed);

} // namespace zorvan
