#pragma once

#include "protocol/player/gacha.pb.h"

#include <cstdint>
#include <string>

namespace zorvan {

class CallScope;
struct GameContext;

/// The gacha draw: the price is taken as the client takes it (free diamonds before paid ones where the coin is a
/// diamond), then every pull is drawn from the gacha's pool and given. A pulled ship the player owns arrives as the
/// material of her rarity (`ShipItemId`); each pull also gives one gacha exchange point (item 1901).
///
/// The protocol carries no request id, so a draw repeated after a lost answer looks like a new one. A draw whose
/// answer did not leave (the call was cancelled or its deadline had passed when it was answered) is therefore
/// kept open with its request and the session it came in: the same request again in that session, before any
/// other draw, is answered with the kept reply and pays nothing. An answer that left closes the draw, so the
/// next request, however alike, is a new draw; a new login never sees the kept one.
namespace GachaDraws {

/// Draws `request` for the caller, or answers the open draw it repeats. Refuses a gacha not on offer
/// (`Gacha_Not_Available`), one of no known type (`Gacha_Type_Mismatch`), an empty or unknown pool
/// (`Gacha_Table_Invalid`), a count outside 1 to 10, and a price the player cannot pay
/// (`Gacha_Resource_Not_Enough`).
proto::GachaResultResp Draw(CallScope& scope, const proto::GachaReq& request);

/// Closes the caller's open draw once its answer has left.
void Delivered(GameContext& game, const std::string& player, const std::string& session);

} // namespace GachaDraws

} // namespace zorvan
