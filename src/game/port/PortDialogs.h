#pragma once

#include "ui/Dialogs.h"

namespace zorvan {

/// The port and its rooms ask and tell through the base layer's popups.
namespace PortDialogs = Dialogs;

} // namespace zorvan
