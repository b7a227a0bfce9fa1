#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// When a story is the player's to open: the game offers a story at the event its row names, so it may be unlocked
/// or read, and its first reading paid, only once that event has come for this player. A sortie's story (with no
/// extra condition: the first story) is open from the start, or once its condition's lane is cleared; a lane's
/// once the lane is open to the player; a cleared lane's once it is cleared; an event operation's while its event
/// runs. A story the player has opened before stays open.
namespace StoryRules {

bool Reached(Database& db, const MasterSnapshot& master, std::string_view player, int32_t storyId, int64_t now);
/// The stories that play before any sortie, with no condition: the opening story, which the first-play tutorial
/// plays first.
std::vector<int32_t> OpeningStories(const MasterSnapshot& master);

} // namespace StoryRules

} // namespace zorvan
