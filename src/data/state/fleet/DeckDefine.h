#pragma once

#include "core/FixedVector.h"
#include "core/OrderedMap.h"

#include <cstdint>
#include <map>

namespace zorvan {

/// A fleet's member slots: slot number (1 to 8) to a ship id, `NoneUnitShipIdInt` for an empty slot or `FriendKey`
/// for the borrowed support ship, in slot order.
using DeckMembers = OrderedMap<int32_t, int32_t>;

/// The fleet constants and the encoding of formation positions: a position is a grid point (x, 0, z) with x and z
/// from 0 to 2, encoded as x + 3 z.
class DeckDefine {
public:
    static constexpr int32_t StartingMemberCnt = 5;
    static constexpr int32_t AllMemberCnt = 8;
    static constexpr int32_t DeckCnt = 5;
    static constexpr int32_t ShipListPlateCnt = 12;
    static constexpr int32_t MaxPosX = 2;
    static constexpr int32_t MaxPosZ = 2;
    static constexpr int32_t FriendKey = -1;
    static constexpr int32_t NoneUnitShipIdInt = 0;
    static constexpr int32_t NoneUnitPosInt = -1;
    static const FixedVector NoneUnitPosFixedVector;
    /// The off-grid positions of the sub member slots 6 to 8.
    static const std::map<int32_t, FixedVector>& SubPosDic();

    /// `NoneUnitPosInt` when both x and z are negative; otherwise z x 3 + x, the fraction dropped.
    static int32_t ParsePosToInt(FixedVector pos);
    /// (pos mod 3, 0, pos div 3), or `NoneUnitPosFixedVector` for a negative pos.
    static FixedVector ParsePosToFixedVector(int32_t pos);

    /// The value of `slot`, `NoneUnitShipIdInt` when the slot is missing.
    static int32_t MemberAt(const DeckMembers& members, int32_t slot);
};

} // namespace zorvan
