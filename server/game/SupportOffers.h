#pragma once

#include "protocol/player/friends.pb.h"

#include <string_view>

namespace zorvan {

class Database;

/// The support candidates the server last listed for each player: a sortie may borrow only one of them. Each new
/// list replaces the one before, and the lists outlast a restart, since the client keeps showing its last list.
namespace SupportOffers {

/// Keeps the entries of `list` as the candidates offered to `player`, in place of the ones before.
void Remember(Database& db, std::string_view player, const proto::FriendsListResp& list);

/// Whether `player`'s last list offered `supportId`, a player id or the name of a special support.
bool Offered(Database& db, std::string_view player, std::string_view supportId);

} // namespace SupportOffers

} // namespace zorvan
