#pragma once

#include "core/FixedVector.h"

namespace zorvan {

/// An inclusive rectangle of grid cells: columns `MinX`..`MaxX`, rows `MinZ`..`MaxZ`.
class GridBound {
public:
    constexpr GridBound(int minX, int maxX, int minZ, int maxZ)
        : m_MinX(minX), m_MaxX(maxX), m_MinZ(minZ), m_MaxZ(maxZ) {}

    int MinX() const { return m_MinX; }
    int MaxX() const { return m_MaxX; }
    int MinZ() const { return m_MinZ; }
    int MaxZ() const { return m_MaxZ; }
    FixedVector Min() const { return {m_MinX, 0, m_MinZ}; }
    FixedVector Max() const { return {m_MaxX, 0, m_MaxZ}; }

    /// Columns 0 to 7; the player's side parks on 0 to 4 and alone holds 0 to 2, the enemy parks on 3 to 7 and
    /// alone holds 5 to 7. Rows 0 to 2 throughout.
    static const GridBound Map;
    static const GridBound PlayerParkable;
    static const GridBound PlayerOnly;
    static const GridBound Neutral;
    static const GridBound EnemyOnly;
    static const GridBound EnemyParkable;

private:
    int m_MinX;
    int m_MaxX;
    int m_MinZ;
    int m_MaxZ;
};

inline constexpr GridBound GridBound::Map{0, 7, 0, 2};
inline constexpr GridBound GridBound::PlayerParkable{0, 4, 0, 2};
inline constexpr GridBound GridBound::PlayerOnly{0, 2, 0, 2};
inline constexpr GridBound GridBound::Neutral{3, 4, 0, 2};
inline constexpr GridBound GridBound::EnemyOnly{5, 7, 0, 2};
inline constexpr GridBound GridBound::EnemyParkable{3, 7, 0, 2};

} // namespace zorvan
