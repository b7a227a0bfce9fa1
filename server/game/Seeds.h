#pragma once

#include <cstdint>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// A few other players who exist from the start, so that there is someone to lend a support ship. They cannot log
/// in: their login tokens are random and never told to anyone.
namespace Seeds {

/// Adds the seeded players that are missing, once the master data holds ships for them.
void Ensure(Database& db, const MasterSnapshot& master, int64_t now);

} // namespace Seeds

} // namespace zorvan
