#pragma once

#include "data/master/ShipSkin.h"
#include "data/model/ShipData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan {

/// The costumes of one owned ship as its costume plates list them, and the rule by which she puts one on. Her own
/// costume carries her id and is always owned; the others are her `ShipSkin` rows. A change stays on this device:
/// it sets the worn costume of the ship's data and sends nothing.
namespace ShipSkinChoice {

enum class eSkinStatus : int32_t { Normal = 0, InUse = 1, NotGain = 2 };

struct Plate {
    int32_t skinId = 0;
    eSkinStatus status = eSkinStatus::Normal;
    bool operator==(const Plate&) const = default;
};

/// Her own costume first, then one plate per entry of her `skinDict`, in its order.
std::vector<Plate> Plates(const ShipWorkData::ShipData& ship);

/// How a costume of hers stands now: worn, owned, or not owned (a costume she has no entry for counts as not
/// owned).
eSkinStatus StatusOf(const ShipWorkData::ShipData& ship, int32_t skinId);

enum class eWearResult : int32_t { Changed = 0, AlreadyWorn = 1, NotOwned = 2 };

/// Puts `skinId` on when she owns it and does not wear it already; otherwise nothing changes.
eWearResult Wear(ShipWorkData::ShipData& ship, int32_t skinId);

/// How a costume is obtained, as the costume screen words it; "-" for a value the table does not name.
std::string GainText(ShipSkin::eGainMethod method);

} // namespace ShipSkinChoice

} // namespace zorvan
