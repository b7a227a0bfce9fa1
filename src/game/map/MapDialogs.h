#pragma once

#include "ui/Dialogs.h"

namespace zorvan {

/// The map screens ask and tell through the base layer's popups.
namespace MapDialogs = Dialogs;

} // namespace zorvan
