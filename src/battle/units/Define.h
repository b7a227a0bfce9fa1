#pragma once

#include "core/FixedVector.h"
#include "data/BattleEnums.h"
#include "data/ShipType.h"

#include <cstdint>
#include <string>

namespace zorvan {

struct Equipment;
class UnitLogic;
enum class UnitSide : int32_t;

/// The battle's tuning constants, factor tables, AI scores and asset paths. A fraction is the fixed-point quotient
/// of two integers (n / `H`), so that every device holds the same bits; `AntiAirInterval` is a product of the
/// library's tenth and `DefaultWeaponToArmor` that tenth itself, which differ from n / 100 in the last bit.
class Define {
public:
    static constexpr int MapBoundX = 7;
    static constexpr int MapBoundZ = 2;
    static constexpr int MapSideLine = 3;
    static constexpr int MapCountZ = 3;
    static constexpr int DefaultMaxEnemyNum = 4;

    static constexpr FixedPoint M = 1000000;
    static constexpr FixedPoint K = 1000;
    static constexpr FixedPoint H = 100;
    static constexpr FixedPoint P80 = FixedPoint(80) / H;
    static constexpr FixedPoint P74 = FixedPoint(74) / H;
    static constexpr FixedPoint P60 = FixedPoint(60) / H;
    static constexpr FixedPoint P40 = FixedPoint(40) / H;
    static constexpr FixedPoint P26 = FixedPoint(26) / H;
    static constexpr FixedPoint P20 = FixedPoint(20) / H;

    static constexpr FixedPoint MinAttackSpeed = FixedPoint(10) / H;
    static constexpr FixedPoint MaxAttackSpeed = FixedPoint(500) / H;
    static constexpr FixedVector ShipHitBox{FixedPoint(1) / FixedPoint(2), 0, FixedPoint(1) / FixedPoint(2)};
    static constexpr FixedVector TorpedoHitBox{FixedPoint(1) / FixedPoint(4), 0, FixedPoint(1) / FixedPoint(4)};
    static constexpr FixedVector BulletHitBox{FixedPoint(1) / FixedPoint(2), 0, FixedPoint(1) / FixedPoint(4)};
    static constexpr FixedPoint DefaultTorpedoSpeed = 1;
    static constexpr FixedPoint DefaultTorpedoTravelDist = 4;
    static constexpr FixedPoint DefaultBulletSpeed = 7;
    static constexpr FixedPoint DefaultBulletTravelDist = 5;
    static constexpr FixedPoint DefaultBomberTorpedoSpeed = FixedPoint(75) / H;
    static constexpr FixedPoint DefaultBomberTorpedoTravelDist = 2;
    static constexpr FixedPoint FloodingTickDamageFactor = FixedPoint(5) / H;
    static constexpr FixedPoint FloodingTickInterval = FixedPoint::Half;
    static constexpr FixedPoint FloodingDuration = 5;
    static constexpr FixedPoint FloodingMoveSpeedModifier = FixedPoint(-50) / H;
    static constexpr FixedPoint FloodingDodgeRateModifier = FixedPoint(-10) / H;
    static constexpr FixedPoint BurningTickDamageFactor = FixedPoint(20) / H;
    static constexpr FixedPoint BurningTickInterval = FixedPoint::Half;
    static constexpr FixedPoint BurningDuration = 2;
    static constexpr FixedPoint BurningAttackSpeedModifier = FixedPoint(-20) / H;
    static constexpr FixedPoint AntiAirInterval = FixedPoint(2) * FixedPoint::Tenth;
    static constexpr FixedPoint AntiAirTickFactor = FixedPoint(30) / H;
    static constexpr FixedPoint PlayerAircraftHpFactor = FixedPoint(18) / H;
    static constexpr FixedPoint EnemyHitRateUp = FixedPoint(20) / H;
    static constexpr FixedPoint SurpriseAttackDuration = 30;
    static constexpr FixedPoint SurpriseAttackCritRateMultiplier = FixedPoint(130) / H;
    static constexpr FixedPoint SurpriseAttackBurnRateMultiplier = FixedPoint(130) / H;
    static constexpr FixedPoint WeaponBaseCooldown = 5;
    static constexpr FixedPoint AirResist = FixedPoint(15) / H;
    /// `AirResist` for the views, which fly shells in floating point.
    static inline const float FloatAirResist = AirResist.ToFloat();
    static constexpr FixedPoint Gravity = 8;
    static constexpr FixedPoint HalfGravity = FixedPoint::Half * Gravity;
    /// `HalfGravity` for the views.
    static inline const float FloatHalfGravity = HalfGravity.ToFloat();
    static constexpr FixedPoint PlayerSpawnDelay = 2;
    static constexpr FixedPoint EnemySpawnDelay = 2;
    static constexpr FixedPoint DefaultWeaponOnShip = FixedPoint(10) / H;
    static constexpr FixedPoint DefaultWeaponToArmor = FixedPoint::Tenth;

    /// The weapon's power factor on the unit's ship type; 0.1 for a missing entry, logged once per entry.
    static FixedPoint WeaponOnShipFactor(const Equipment& weapon, const UnitLogic& unit);
    /// 1 for `Special`; 0.1 for a missing entry, logged once per entry.
    static FixedPoint WeaponToArmorFactor(DamageType damageType, ArmorType armorType);
    /// How a ship of `source` type fares against one of `target` type; 0 for a pair the table lacks.
    static int ShipToShipScore(ShipType source, ShipType target);
    /// The AI's position score: 0 for every type and column.
    static int ShipPosScore(ShipType type, int x);
    static int ShipHpScore(FixedPoint ratio);

    static std::string AddonPath(const std::string& addonName);
    static std::string AIPath(const std::string& aiType);
    static std::string AircraftSkeleton(const std::string& skeleton);
    static std::string BackgroundPath(const std::string& bgName);
    static std::string BattleConfigPath(const std::string& battleConfigName);
    static std::string CoreTemplatePath(const std::string& templateName);
    static std::string CutInPath(int shipId);
    static std::string EffectPath(const std::string& effectName);
    static std::string VideoPath(const std::string& videoName);
    static std::string ShipImagePath(int shipId);
    static std::string ShipDamagedImagePath(int shipId);
    static std::string SkillLogicPathByScriptId(int scriptId, UnitSide side);
    static std::string SkillLogicPathBySkillId(int skillId);
    static std::string SkillVisualPath(const std::string& visualName);
    static std::string SkeletonPath(int shipId);
};

} // namespace zorvan
