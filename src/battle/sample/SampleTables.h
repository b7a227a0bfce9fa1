#pragma once

#include "battle/units/MemoryMaster.h"

#include <filesystem>
#include <map>
#include <memory>

namespace zorvan {

/// Adds the rows of one of the content's master tables to the sample rows, so that the sample stages can use
/// them; rows the sample already has keep the sample's values. A missing table adds nothing; a row that cannot be
/// read is logged and skipped.
template <typename Row>
void AddTableRows(std::map<int, std::shared_ptr<const Row>>& rows, const std::filesystem::path& table);

} // namespace zorvan
