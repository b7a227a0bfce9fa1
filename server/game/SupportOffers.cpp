/*
 * Stores a player's latest support list as support_offers rows and answers from those rows whether
 * a support was on it.
 */
#include "server/game/SupportOffers.h"

#include "platform/Database.h"

#include <string>

namespace zorvan::SupportOffers {

void Remember(Database& db, std::string_view player, const proto::FriendsListResp& list) {
    // The delete runs before the loop, so an empty list leaves the player with no offers.
    DatabaseStatement forget = db.Prepare("DELETE FROM support_offers WHERE player_id = ?");
    forget.Bind(1, std::string(player));
    forget.Step();
    for (const proto::FriendShip& entry : list.ships()) {
        // OR IGNORE lets a support id listed twice pass without an error.
        DatabaseStatement keep =
            db.Prepare("INSERT OR IGNORE INTO support_offers (player_id, support_id) VALUES (?, ?)");
        keep.Bind(1, std::string(player)).Bind(2, entry.friendid());
        keep.Step();
    }
}

bool Offered(Database& db, std::string_view player, std::string_view supportId) {
    DatabaseStatement statement = db.Prepare("SELECT 1 FROM support_offers WHERE player_id = ? AND support_id = ?");
    statement.Bind(1, std::string(player)).Bind(2, std::string(supportId));
    return statement.Step();
}

} // namespace zorvan::SupportOffers
