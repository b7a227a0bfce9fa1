#pragma once

#include "core/EnumNames.h"

#include <cstdint>

namespace zorvan {

/// The battle's sound effects; the value is also the cue id in the "BattleSE" sheet.
ZORVAN_ENUM(eBattleSEType, int32_t, None = 0, FireLarge = 1, FireMedium = 2, FireSmall = 3, AircraftTakeOff = 4,
            AircraftDiving = 5, TorpedoLaunch = 6, HitBomb = 7, HitLarge = 8, HitMedium = 9, HitMinusCrit = 10,
            HitSmall = 11, HitTorpedo = 12, Miss = 13, Skill = 14, AntiAir = 15, DeadLong = 16, DeadShort = 17,
            EnemySkill = 18, BossLaser = 19, BossBeam = 20, SurpriseAttack = 21, Warning = 22, Charge = 23,
            Roaring = 24, MetalCollision = 25, WaterSmash = 26, SpecialDeath = 27);

/// The channel priority of a sound effect: 0 for `None`, 1 for any value outside the table.
int SoundPriority(eBattleSEType se);

} // namespace zorvan
