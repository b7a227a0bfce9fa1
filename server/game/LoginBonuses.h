#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// Login bonuses: no call claims them. The first start-up fetch of a Japanese day grants, of every bonus table in
/// its period, the day after the one last granted (a daily table starts over after its last day; a first-time or
/// special table ends), and credits its reward at once.
namespace LoginBonuses {

/// The bonuses of this login as (table id, bonus row id), in table order. A repeated fetch in the same session
/// gets the same list, so an answer lost on the way is not a bonus lost; another session of the same day gets
/// none. A reward that cannot be given (a ship already owned, a full item) is skipped and its day still passes.
std::vector<std::pair<int32_t, int32_t>> Grant(Database& db, const MasterSnapshot& master, std::string_view player,
                                               std::string_view sessionHash, int64_t now);

} // namespace LoginBonuses

} // namespace zorvan
