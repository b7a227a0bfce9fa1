#pragma once

#include "Composer.h"
#include "Recipe.h"

#include <filesystem>
#include <vector>

namespace zorvan {

/// Lays the drawn pictures that name a sheet section out on one PNG, section by section, each cell labelled.
/// Returns false when the sheet cannot be written.
bool WriteContactSheet(const std::vector<RenderJob>& jobs, const std::vector<SheetSection>& sections,
                       const std::filesystem::path& file);

} // namespace zorvan
