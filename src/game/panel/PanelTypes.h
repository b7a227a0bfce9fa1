#pragma once

#include "core/Task.h"

#include <cstdint>

namespace zorvan {

class TypeRegistry;

/// Registers the secretary panel's components: the panel and its popups, the missions, the present box and the
/// shortcut ring.
void RegisterPanelTypes(TypeRegistry& registry);

/// Builds the secretary panel and the shortcut ring under the base layer, once for the run, and hands the
/// tutorial its way of closing the panel.
void SetUpSecretaryPanel();

} // namespace zorvan
