#pragma once

#include "protocol/common/common.pb.h"
#include "protocol/player/friends.pb.h"
#include "server/content/MasterSnapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The ships that running events lend as special supports. No player owns them: the client names one by its ship
/// and level ("Event{ship}-{level}"), and the ship, at that level, with its skills and default equipment, comes
/// from the master data.
namespace EventSupports {

/// The name the client gives a special support in the sortie request.
std::string Id(int32_t shipId, int32_t level);
/// Whether `id` has the form of a special support's name rather than of a player id.
bool IsEventId(std::string_view id);

/// The special supports of the events running at `now`, one entry per ship and level, for the support list.
std::vector<proto::FriendShip> Entries(const MasterSnapshot& master, int64_t now);
/// The special support named `id` that the event running at `now` lends on the lanes of `harborId`, or none.
std::optional<MasterSnapshot::EventSupport> Find(const MasterSnapshot& master, std::string_view id, int32_t harborId,
                                                 int64_t now);
/// The special support named `id` as a ship at full hit points, or none when it names none.
std::optional<proto::ShipStatus> Ship(const MasterSnapshot& master, std::string_view id);
/// The default equipment of the special support named `id`.
std::vector<proto::EquipmentStatus> Equipment(const MasterSnapshot& master, std::string_view id);

} // namespace EventSupports
} // namespace zorvan
