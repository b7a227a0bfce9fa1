#pragma once

#include "data/BattleEnums.h"

#include <cstdint>

namespace zorvan {

/// A set of enemy kinds: bit n stands for `EnemyType` n.
enum class EnemyTypeFlag : int32_t {
    None = 0,
    Mob = 2,
    Elite = 4,
    MiniBoss = 8,
    Boss = 16,
};

class FleetTypeClass {
public:
    /// 1 shifted left by the type, modulo 32.
    static FleetTypeFlag ToFlag(FleetType type) {
        return static_cast<FleetTypeFlag>(1u << (static_cast<uint32_t>(type) % 32u));
    }
};

class EnemyTypeClass {
public:
    static EnemyTypeFlag ToFlag(EnemyType type) {
        return static_cast<EnemyTypeFlag>(1u << (static_cast<uint32_t>(type) % 32u));
    }
    /// `MiniBoss` or `Boss`.
    static bool IsBoss(EnemyType type) { return (static_cast<int32_t>(ToFlag(type)) & 24) != 0; }
};

} // namespace zorvan
