/*
 * Derives the state of a costume from the ship's entries and worn id, with StatusOf as the one
 * rule behind both the plate list and the change of costume. Nothing is cached, so plates built
 * before a successful Wear keep their old statuses and have to be built again.
 */
#include "data/state/ships/ShipSkinChoice.h"

namespace zorvan::ShipSkinChoice {

std::vector<Plate> Plates(const ShipWorkData::ShipData& ship) {
    std::vector<Plate> plates;
    plates.push_back({ship.shipId, StatusOf(ship, ship.shipId)});
    for (const auto& [skinId, owned] : ship.skinDict) {
        plates.push_back({skinId, StatusOf(ship, skinId)});
    }
    return plates;
}

eSkinStatus StatusOf(const ShipWorkData::ShipData& ship, int32_t skinId) {
    // Her own costume skips the lookup, so it needs no entry. For the others, an entry holding
    // false counts the same as no entry.
    if (skinId != ship.shipId) {
        auto entry = ship.skinDict.find(skinId);
        if (entry == ship.skinDict.end() || !entry->second) {
            return eSkinStatus::NotGain;
        }
    }
    return skinId == ship.currentSkinId ? eSkinStatus::InUse : eSkinStatus::Normal;
}

eWearResult Wear(ShipWorkData::ShipData& ship, int32_t skinId) {
    switch (StatusOf(ship, skinId)) {
    case eSkinStatus::InUse:
        return eWearResult::AlreadyWorn;
    case eSkinStatus::NotGain:
        return eWearResult::NotOwned;
    case eSkinStatus::Normal:
        break;
    }
    ship.currentSkinId = skinId;
    return eWearResult::Changed;
}

std::string GainText(ShipSkin::eGainMethod method) {
    switch (method) {
    case ShipSkin::eGainMethod::Shop:
        return "通常販売";
    case ShipSkin::eGainMethod::Event:
        return "イベントで獲得";
    case ShipSkin::eGainMethod::Upgrade:
        return "改造";
    case ShipSkin::eGainMethod::Marriage:
        return "結婚";
    }
    return "-";
}

} // namespace zorvan::ShipSkinChoice
