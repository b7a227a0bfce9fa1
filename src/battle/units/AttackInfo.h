#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/BulletFlyingInfo.h"
#include "core/Disposable.h"
#include "core/EnumNames.h"
#include "core/FixedVector.h"
#include "core/Subject.h"
#include "data/BattleEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

/// The builder of attacks: it collects an attack's members, each unset, defaulted or set, so that a later step can
/// either override a member or only supply a default for it, and creates any number of attacks from them. Every
/// setter returns the procedure; procedures are shared by the shots of a volley and by a torpedo fan.
class AttackProcedure : public std::enable_shared_from_this<AttackProcedure> {
public:
    /// A member's value and whether it counts as set. A default stores a value but leaves the mark alone.
    template <typename V>
    struct Item {
        V value{};
        bool set = false;
    };
    struct Member {
        Item<UnitLogic*> Source;
        Item<FixedPoint> HitRate;
        Item<FixedPoint> CritRate;
        Item<FixedPoint> CritMultiplier;
        Item<FixedPoint> BurnRate;
        Item<FixedPoint> FloodRate;
        Item<UnitLogic*> Target;
        Item<FixedVector> TargetPos;
        Item<zorvan::DamageType> DamageType;
        Item<FixedPoint> Power;
        Item<FixedPoint> Delay;
        Item<bool> IsHit;
    };

    AttackProcedure& SetSource(UnitLogic* unit);
    AttackProcedure& SetTarget(UnitLogic* unit);
    AttackProcedure& SetTargetPos(FixedVector pos);
    AttackProcedure& SetDamageType(zorvan::DamageType type);
    AttackProcedure& SetPower(FixedPoint power);
    AttackProcedure& SetDelay(FixedPoint delay);
    AttackProcedure& SetIsHit(bool isHit);
    AttackProcedure& SetHitRate(FixedPoint rate);
    AttackProcedure& SetCritRate(FixedPoint rate);
    AttackProcedure& SetCritMultiplier(FixedPoint value);
    AttackProcedure& SetBurnRate(FixedPoint rate);
    AttackProcedure& SetFloodRate(FixedPoint rate);
    AttackProcedure& SetHitRateDelta(FixedPoint delta);
    AttackProcedure& SetCritRateDelta(FixedPoint delta);
    AttackProcedure& SetCritMultiplierDelta(FixedPoint delta);
    AttackProcedure& SetBurnRateDelta(FixedPoint delta);
    AttackProcedure& SetFloodRateDelta(FixedPoint delta);
    AttackProcedure& SetDamageTypeToAP();
    AttackProcedure& SetDamageTypeToHE();
    AttackProcedure& SetIsGraze(bool value);
    AttackProcedure& SetIsDot(bool value);
    AttackProcedure& SetNoMinusCrit(bool value);
    AttackProcedure& SetCanBurn(bool value);
    AttackProcedure& SetWeapon(WeaponLogic* weapon);
    AttackProcedure& SetOverwriteBulletDegree(std::optional<FixedPoint> degree);
    /// True gives the procedure a new attack group; false removes it.
    AttackProcedure& SetIsGroupAttack(bool value);

    UnitLogic* Source() const { return member.Source.value; }
    UnitLogic* Target() const { return member.Target.value; }
    FixedVector TargetPos() const { return member.TargetPos.value; }
    zorvan::DamageType DamageType() const { return member.DamageType.value; }
    FixedPoint Power() const { return member.Power.value; }
    FixedPoint Delay() const { return member.Delay.value; }
    bool IsHit() const { return member.IsHit.value; }
    FixedPoint HitRate() const { return member.HitRate.value; }
    FixedPoint CritRate() const { return member.CritRate.value; }
    FixedPoint CritMultiplier() const { return member.CritMultiplier.value; }
    FixedPoint BurnRate() const { return member.BurnRate.value; }
    FixedPoint FloodRate() const { return member.FloodRate.value; }
    const Member& Members() const { return member; }

    std::optional<int> GroupId;
    bool CanBurn = true;
    bool IsGraze = false;
    bool IsDot = false;
    bool NoMinusCrit = false;
    WeaponLogic* Weapon = nullptr;
    std::optional<FixedPoint> OverwriteBulletDegree;

    /// A new attack with its hit rolled; throws `InvalidOperationError` when source, damage type, target or power
    /// is not set (a default does not count).
    AttackInfoPtr CreateInfo();
    /// `CreateInfo`, then `AttackInfo::Apply`.
    Disposable Apply(const Subject<AttackInfoPtr>* subject = nullptr);
    /// The twelve members with their marks; every other field at its default.
    std::shared_ptr<AttackProcedure> Clone() const;

private:
    enum class Mode { Override, OverrideFalse, Default };
    template <typename V>
    bool Store(Item<V>& item, V value, Mode mode);
    void StoreSource(UnitLogic* unit, Mode mode);
    void StoreTarget(UnitLogic* unit, Mode mode);

    Member member;
};

ZORVAN_ENUM(AttackInfoFilter, int32_t, None = 0, Hit = 1, Graze = 2, Miss = 4, Dot = 1048576);

/// One attack with its hit already rolled. `Apply` announces it to the attacker and the target, whose observers may
/// still change it; after its delay (for shells their flight) `DoDamage` turns it into a `DamageInfo`.
class AttackInfo : public std::enable_shared_from_this<AttackInfo> {
public:
    using Procedure = AttackProcedure;
    using DamageHook = std::function<void(const DamageInfoPtr&)>;

    static std::shared_ptr<Procedure> NewProcedure();

    std::optional<int> GroupId;
    UnitLogic* Source = nullptr;
    FixedPoint CritRate;
    FixedPoint CritMultiplier;
    UnitLogic* Target = nullptr;
    FixedVector TargetPos;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint OriginPower;
    FixedPoint Power;
    FixedPoint Delay;
    FixedPoint HitRate;
    bool IsHit = false;
    bool IsGraze = false;
    bool IsDot = false;
    bool NoMinusCrit = false;
    bool CanBurn = true;
    FixedPoint BurnRate;
    FixedPoint FloodRate;
    WeaponLogic* Weapon = nullptr;
    std::shared_ptr<zorvan::BulletFlyingInfo> BulletFlyingInfo;
    FixedPoint ApplyTime;

    /// The handle of the pending damage (disposing it cancels the damage), or an empty handle.
    Disposable Apply(const Subject<AttackInfoPtr>* subject = nullptr);
    AttackInfo& BeforeDamage(DamageHook action);
    AttackInfo& AfterDamage(DamageHook action);
    AttackInfo& RollHit();
    AttackInfo& RollHit(FixedPoint newRate);
    void DoDamage();

private:
    void RollBurnAndFlood();

    std::vector<DamageHook> beforeDamage;
    std::vector<DamageHook> afterDamage;
};

class AttackInfoFilterClass {
public:
    /// `Dot`, else `Hit`, `Graze` or `Miss`.
    static AttackInfoFilter FilteType(const AttackInfo& info);
    static bool Filter(AttackInfoFilter mask, const AttackInfo& info);
};

} // namespace zorvan
