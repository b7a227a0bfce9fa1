#pragma once

#include "core/Observable.h"
#include "core/Rx.h"

namespace zorvan {

/// A signal once the shop's goods are current, for the buttons that open the shop from other screens: at once while
/// the shop's work data is fresh, and after `Store.AllStore` has filled it again when it is stale. A failed call
/// ends with its error.
Observable<Signal> RefreshStoreIfStale();

} // namespace zorvan
