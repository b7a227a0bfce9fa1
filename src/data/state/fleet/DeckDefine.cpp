/*
 * Converts formation positions between grid points and single numbers, and reads member slots with
 * a fallback for missing ones.
 */
#include "data/state/fleet/DeckDefine.h"

namespace zorvan {

const FixedVector DeckDefine::NoneUnitPosFixedVector{FixedPoint(-1), FixedPoint(0), FixedPoint(-1)};

const std::map<int32_t, FixedVector>& DeckDefine::SubPosDic() {
    static const std::map<int32_t, FixedVector> positions{
        {6, FixedVector(FixedPoint(-2), FixedPoint(0), FixedPoint(2))},
        {7, FixedVector(FixedPoint(-2), FixedPoint(0), FixedPoint(1))},
        {8, FixedVector(FixedPoint(-2), FixedPoint(0), FixedPoint(0))},
    };
    return positions;
}

// Only grid points survive the round trip: (2, 0, 1) gives 1 x 3 + 2 = 5, and 5 gives back (5 mod
// 3, 0, 5 div 3). A sub position does not: (-2, 0, 1) gives 1, the number of (1, 0, 0).
int32_t DeckDefine::ParsePosToInt(FixedVector pos) {
    if (pos.x < FixedPoint(0) && pos.z < FixedPoint(0)) {
        return NoneUnitPosInt;
    }
    return (pos.z * FixedPoint(3) + pos.x).ToInt();
}

FixedVector DeckDefine::ParsePosToFixedVector(int32_t pos) {
    if (pos < 0) {
        return NoneUnitPosFixedVector;
    }
    return {FixedPoint(pos % 3), FixedPoint(0), FixedPoint(pos / 3)};
}

int32_t DeckDefine::MemberAt(const DeckMembers& members, int32_t slot) {
    auto found = members.find(slot);
    return found == members.end() ? NoneUnitShipIdInt : found->second;
}

} // namespace zorvan
