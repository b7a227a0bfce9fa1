#pragma once

#include "MasterTables.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <vector>

namespace zorvan::content {

/// Checks every `AircraftSkin` row against the aircraft skeletons the art made in `artFolder`: the skeleton it
/// names has the skin it names and the "normal" motion that a plane plays in flight. A row whose skeleton was not
/// made is left to the package check. Errors name the row's file and line.
void CheckAircraftSkins(const MasterTables& tables, const std::filesystem::path& artFolder,
                        std::vector<Diagnostic>& errors);

} // namespace zorvan::content
