#pragma once

#include "protocol/common/common.pb.h"
#include "protocol/player/flag.pb.h"

#include <functional>
#include <vector>

namespace zorvan {

/// What the missions and the present box show after a grant: a ship new to the fleet has its pictures and voices
/// fetched behind the connecting indicator, the received-items popup lists everything, and once it closes the new
/// ship is revealed.
namespace RewardFlow {

/// The ship to reveal among `items`: one carried whole (not a duplicate turned into an item). `lastWins` picks the
/// last such entry, else the first; 0 when there is none.
int32_t NewShipOf(const std::vector<proto::ItemEntity>& items, bool lastWins);

/// Shows `items`. `onAwardClosed` runs as soon as the received-items popup closes; `onDone` once the reveal of
/// `newShipId` has closed, or at once when there is no ship to reveal or the reveal cannot be built.
void Show(std::vector<proto::ItemEntity> items, int32_t newShipId, std::function<void()> onAwardClosed,
          std::function<void()> onDone);

/// Reports the messages new ships brought, in the background; a failure is dropped.
void ReportMessages(const std::vector<proto::MessageEntity>& messages);

} // namespace RewardFlow

} // namespace zorvan
