#pragma once

#include <cstdint>

namespace zorvan {

/// The base of every master record: the column `Id`, primary key of every master table.
struct BaseData {
    int32_t Id = 0;
};

/// The base of records whose rows can be switched off: 1 in `IsAvailable` marks a row in use.
struct BaseDataWithAvailableFlag : BaseData {
    int32_t IsAvailable = 0;
};

} // namespace zorvan
