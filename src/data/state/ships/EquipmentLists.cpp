/*
 * Filters and orders owned equipment for the list page, the breakdown page and the choice for one
 * ship slot. ListPage and Fitting each drop the pieces that do not pass, then hand the rest to
 * Sort, which orders them through Compare. Both take the same sort and filter state, though the
 * breakdown page ignores its in-use part.
 */
#include "data/state/ships/EquipmentLists.h"

#include "data/model/EquipSlotClass.h"
#include "data/model/ShipTypeClass.h"

#include <algorithm>

namespace zorvan::EquipmentLists {

namespace {

using Order = EquipTempData::EquipSortOrderData;

// A negative result puts x first. Descending with x = 5 and y = 3 gives d = -2, so 5 comes before
// 3. The 64-bit difference keeps two int values from overflowing.
int Step(int64_t x, int64_t y, const Order& order) {
    int64_t d = order.order == GameDefine::eOrderType::Desc ? y - x : x - y;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int Rarity(const EquipmentWorkData::EquipmentData& piece) {
    return piece.masterdata ? piece.masterdata->Rarity : 0;
}

int Weight(const EquipmentWorkData::EquipmentData& piece) {
    return piece.masterdata ? piece.masterdata->Weight : 0;
}

// Without master data the piece's own Eid stands in, so the last tie-break still has an id to
// compare.
int MasterId(const EquipmentWorkData::EquipmentData& piece) {
    return piece.masterdata ? piece.masterdata->Id : piece.Eid;
}

// Level and then id break ties, and they follow the chosen direction too: descending puts the
// higher level first among equal rarities.
int ByRarity(const EquipmentWorkData::EquipmentData& a, const EquipmentWorkData::EquipmentData& b, const Order& o) {
    if (Rarity(a) != Rarity(b)) {
        return Step(Rarity(a), Rarity(b), o);
    }
    if (a.Lv != b.Lv) {
        return Step(a.Lv, b.Lv, o);
    }
    return Step(MasterId(a), MasterId(b), o);
}

template <typename Mask, typename Bit>
bool Contains(Mask mask, Bit bit) {
    auto m = static_cast<int64_t>(mask);
    auto b = static_cast<int64_t>(bit);
    // Every bit of `bit` must be set in the mask: mask 6 contains 2 but not 3. A `bit` of 0 is
    // contained in any mask.
    return (m & b) == b;
}

bool InUsePasses(const EquipmentWorkData::EquipmentData& piece, const Order& order) {
    switch (order.inUse) {
    case EquipTempData::eEquipInUse::NotInUse:
        return piece.ShipId < 1;
    case EquipTempData::eEquipInUse::InUse:
        return piece.ShipId != 0;
    case EquipTempData::eEquipInUse::All:
        break;
    }
    return true;
}

} // namespace

// Negative means a comes first; 0 means that the chosen key and all its tie-breaks are equal.
// Upgrade compares level, then rarity, then id, while GainTime and Cost fall back to the rarity
// order.
int Compare(const EquipmentWorkData::EquipmentData& a, const EquipmentWorkData::EquipmentData& b, const Order& o) {
    switch (o.firstType) {
    case EquipTempData::eFirstType::Rarity:
        return ByRarity(a, b, o);
    case EquipTempData::eFirstType::Upgrade:
        if (a.Lv != b.Lv) {
            return Step(a.Lv, b.Lv, o);
        }
        if (Rarity(a) != Rarity(b)) {
            return Step(Rarity(a), Rarity(b), o);
        }
        return Step(MasterId(a), MasterId(b), o);
    case EquipTempData::eFirstType::GainTime:
        // By whole seconds: two pieces gained within one second fall back to rarity, level and id.
        if (int step = Step(a.gainTime.ToUnixSeconds(), b.gainTime.ToUnixSeconds(), o)) {
            return step;
        }
        return ByRarity(a, b, o);
    case EquipTempData::eFirstType::Cost:
        if (Weight(a) != Weight(b)) {
            return Step(Weight(a), Weight(b), o);
        }
        return ByRarity(a, b, o);
    }
    return 0;
}

void Sort(std::vector<Piece>& pieces, const Order& order) {
    // The stable sort leaves pieces that compare equal in their incoming order, so the list does
    // not shuffle between calls. The comparison dereferences both pointers, so null entries must
    // be filtered out beforehand.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const Piece& a, const Piece& b) { return Compare(*a, *b, order) < 0; });
}

bool KindPasses(const EquipmentWorkData::EquipmentData& piece, const Order& order) {
    if (order.equipType.empty()) {
        return true;
    }
    // Once kinds are chosen, a piece without master data has no type to match and is left out.
    return piece.masterdata &&
           std::find(order.equipType.begin(), order.equipType.end(), piece.masterdata->Type) != order.equipType.end();
}

std::vector<Piece> ListPage(const std::vector<Piece>& owned, bool disenchant, const Order& order) {
    std::vector<Piece> result;
    for (const Piece& piece : owned) {
        if (!piece) {
            continue;
        }
        // For breaking down, only unlocked pieces that no ship wears are offered, whatever the
        // in-use filter says.
        bool keep = disenchant ? piece->ShipId <= 0 && !piece->isLocked : InUsePasses(*piece, order);
        if (keep && KindPasses(*piece, order)) {
            result.push_back(piece);
        }
    }
    Sort(result, order);
    return result;
}

std::vector<Piece> Fitting(const std::vector<Piece>& owned, const ShipWorkData::ShipData::SlotInfo& slot,
                           const ShipWorkData::ShipData& ship, const Order& order) {
    std::vector<Piece> result;
    auto master = ship.GetMasterData();
    if (!master) {
        return result;
    }
    ShipTypeFlag shipBit = ShipTypeClass::ToFlag(master->ShipType);
    for (const Piece& piece : owned) {
        // Unlike ListPage, this drops pieces without master data, since their slot and ship types
        // cannot be checked.
        if (!piece || !piece->masterdata) {
            continue;
        }
        const Equipment& row = *piece->masterdata;
        if (order.inUse == EquipTempData::eEquipInUse::NotInUse && piece->ShipId > 0) {
            continue;
        }
        if (order.inUse == EquipTempData::eEquipInUse::InUse && piece->ShipId == 0) {
            continue;
        }
        if (!KindPasses(*piece, order)) {
            continue;
        }
        // Each slot type counts only together with the ship types of the same number. A piece
        // whose SlotType1 fits the slot, but whose ship is listed only in ShipType2, is refused
        // unless SlotType2 fits the slot as well.
        bool first = row.SlotType1 != EquipSlot::None &&
                     Contains(slot.slotFlag, EquipSlotClass::ToFlag(row.SlotType1)) && Contains(row.ShipType1, shipBit);
        bool second = row.SlotType2 != EquipSlot::None &&
                      Contains(slot.slotFlag, EquipSlotClass::ToFlag(row.SlotType2)) &&
                      Contains(row.ShipType2, shipBit);
        if (first || second) {
            result.push_back(piece);
        }
    }
    Sort(result, order);
    return result;
}

} // namespace zorvan::EquipmentLists
