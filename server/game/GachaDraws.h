#pragma once

#include "protocol/player/gacha.pb.h"

namespace zorvan {

class CallScope;

/// The gacha draw: the price is taken as the client takes it (free diamonds before paid ones where the coin is a
/// diamond), then every pull is drawn from the gacha's pool and given. A pulled ship the player owns arrives as the
/// material of her rarity (`ShipItemId`); each pull also gives one gacha exchange point (item 1901).
///
/// A draw is one call: the client gives each draw a request id (the header "requestid", kept by its retries), and
/// a call that carries the id of a draw already answered gets that answer again and pays nothing. Every other call
/// is a draw of its own, however alike, charged and kept, or refused.
namespace GachaDraws {

/// Draws `request` for the caller, or answers the draw it repeats. Refuses a gacha not on offer
/// (`Gacha_Not_Available`), one of no known type (`Gacha_Type_Mismatch`), an empty or unknown pool
/// (`Gacha_Table_Invalid`), a count outside 1 to 10, and a price the player cannot pay
/// (`Gacha_Resource_Not_Enough`).
proto::GachaResultResp Draw(CallScope& scope, const proto::GachaReq& request);

} // namespace GachaDraws

} // namespace zorvan
