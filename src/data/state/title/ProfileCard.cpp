/*
 * Copies a player's profile card out of its wire message into plain fields.
 */
#include "data/state/title/ProfileCard.h"

#include <algorithm>
#include <functional>

namespace zorvan {

ProfileCard::ProfileCard(const proto::ProfileCard* card, int32_t shipId, int32_t level)
    : pLevel(level), supportShipId(shipId) {
    // Without a card the texts and emblems stay empty and the numbers 0; level and support ship
    // are already set.
    if (!card) {
        return;
    }
    pid = card->pid();
    name = card->name();
    normalProgress = card->normalclearnum();
    hardProgress = card->hardclearnum();
    storyProgress = card->storyopennum();
    shipNum = card->shipnum();
    expeditionNum = card->expeditionnum();
    battleNum = card->battlenum();
    emblems.assign(card->emblems().begin(), card->emblems().end());
    std::stable_sort(emblems.begin(), emblems.end(), std::greater<>());
}

} // namespace zorvan
