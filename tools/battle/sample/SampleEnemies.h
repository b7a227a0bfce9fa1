#pragma once

#include "battle/units/MemoryMaster.h"

#include <filesystem>

namespace zorvan {

/// Adds the enemies of the content's enemy table to the sample rows, so that the sample stages can field them.
/// A missing table adds nothing; a row that cannot be read is logged and skipped.
void AddTableEnemies(MemoryMaster& rows, const std::filesystem::path& table);

} // namespace zorvan
