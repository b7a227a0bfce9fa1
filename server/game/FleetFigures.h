#pragma once

#include "platform/Database.h"
#include "protocol/common/common.pb.h"
#include "server/content/MasterSnapshot.h"

#include <cstdint>
#include <vector>

namespace zorvan {

/// The fleet totals that decide a sortie's stage values, worked out as the client's ship model works them out:
/// each ship's figure from her level, love and reinforcement and from the level of each piece she wears.
namespace FleetFigures {

/// Scouting, anti-air and air supremacy.
struct Totals {
    int32_t scouting = 0, antiAir = 0, airSupremacy = 0;
    bool operator==(const Totals&) const = default;
};

/// One ship's totals, wearing `pieces` (those naming a slot she lacks are left out).
Totals OfShip(const MasterSnapshot& master, const proto::ShipStatus& ship,
              const std::vector<proto::EquipmentStatus>& pieces);

/// Adds `more` to `sum`.
void Add(Totals& sum, const Totals& more);

} // namespace FleetFigures

} // namespace zorvan
