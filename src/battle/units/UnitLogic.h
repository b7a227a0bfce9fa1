#pragma once

#include "battle/lockstep/LsAgent.h"
#include "battle/units/BattleTypes.h"
#include "battle/units/GridCollider.h"
#include "battle/units/TargetInfo.h"
#include "battle/units/UnitAnimMotion.h"
#include "battle/units/UnitEffect.h"
#include "battle/units/UnitSide.h"
#include "battle/units/UnitStatus.h"
#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "core/ReplaySubject.h"
#include "core/Subject.h"
#include "engine/scene/Delegate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class GridTile;

/// The deterministic battle unit: one player ship or one enemy on the grid. It moves in the simulate phase and its
/// weapons fire in the late-simulate phase. Rules and views learn what happens to it only through its streams.
///
/// Units are built in two steps, `Create` making the object and then running the set-up that depends on the kind
/// (its side and body), and stay owned by the battle until it ends: a sunk unit is disposed, not freed, and stays
/// readable by the shots, torpedoes and effects that still refer to it.
class UnitLogic : public LsAgent, public ISimulate, public ILateSimulate, public IGridCollider {
public:
    using PlayMotionHandler = Delegate<UnitAnimMotion, const std::string&, int, bool>;

    /// A unit's tile bookkeeping: the tile it is parked on and the tile reserved for its target.
    struct MoveData {
        static constexpr FixedPoint EnterTileThreshold = FixedPoint(1) / FixedPoint(9);
        static constexpr FixedPoint CollisionJudgingThreshold = FixedPoint::Half;
        static constexpr FixedPoint MinRepathInterval = FixedPoint::Half;

        GridTile* PosTile = nullptr;
        GridTile* TargetPosTile = nullptr;

        void Pending(UnitLogic& unit);
        void CancelPending(UnitLogic& unit);
        void Enter(UnitLogic& unit);
        void Leave(UnitLogic& unit);
    };

    class AntiAirProcess;

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto unit = std::make_shared<T>(std::forward<Args>(args)...);
        unit->Build();
        Adopt(unit);
        return unit;
    }

    ~UnitLogic() override;

    FixedVector CenterOffset;
    std::string Name;
    const int UnitId;
    std::unique_ptr<UnitStatus> Status;
    std::unique_ptr<UnitEffect> Effect;
    std::vector<std::shared_ptr<ActiveSkill>> ActiveSkills;
    std::vector<std::shared_ptr<PassiveSkill>> PassiveSkills;
    Subject<AttackInfoPtr> CauseAttackSubject;
    Subject<AttackInfoPtr> TakeAttackSubject;
    Subject<DamageInfoPtr> CauseDamageSubject;
    Subject<DamageInfoPtr> TakeDamageSubject;
    Subject<HealInfoPtr> HealSubject;
    Subject<BulletInfoPtr> BulletSubject;
    Subject<std::shared_ptr<AircraftLogic>> AircraftSubject;
    Subject<std::shared_ptr<TorpedoLogic>> TorpedoSubject;
    Subject<ActiveSkill*> CastSubject;
    CompositeDisposable AutoDispose;
    std::function<void()> MoveMethod;
    PlayMotionHandler PlayMotionEvent;
    bool IsAAing = false;
    /// The enemy the weapons prefer while it is alive and in range.
    ReactiveProperty<UnitLogic*> PriorityTarget{nullptr};
    int PauseAttackCounter = 0;
    /// Firing order: a weapon that fires moves to the end.
    std::vector<WeaponLogic*> Weapons;
    std::vector<WeaponLogic*> AttackedWeapons;
    WeaponLogic* DefaultWeapon = nullptr;
    bool IsMoving = false;
    std::optional<FixedVector> TargetPos;
    MoveData move;
    FixedPoint lastRepathTime;

    int BodySizeX() const { return Status ? Status->BodySize.first : 1; }
    int BodySizeZ() const { return Status ? Status->BodySize.second : 1; }
    FixedVector Pos() const override { return pos; }
    void SetPos(FixedVector value) { pos = value; }
    FixedVector HitBox() const override { return hitBox; }
    /// The centre of the unit's body.
    FixedVector SnapPos() const { return pos + CenterOffset; }
    virtual bool IsBoss() const { return false; }
    virtual int8_t TeamId() const = 0;
    virtual UnitSide Side() const = 0;
    virtual TargetComparer DefaultTargetComparer() const;
    ActiveSkill* DefaultActiveSkill() const;

    Observable<UnitLogic*> ObserveRegister() const { return registerSubject.AsObservable(); }
    Observable<DamageInfoPtr> ObserveDie() const { return dieSubject.AsObservable(); }

    void Simulate() override;
    void LateSimulate() override;
    /// Publishes the killing blow, then disposes the unit.
    void Die(const DamageInfoPtr& info);

    /// Extends the global cooldown to now + `cooldown`; only `force` shortens it.
    void SetGCD(FixedPoint cooldown, bool force);
    bool CanAct() const;
    FixedPoint CurrentCooldown() const;
    void PushPauseAttack() { ++PauseAttackCounter; }
    void PopPauseAttack() { --PauseAttackCounter; }
    bool IsAttackPaused() const { return PauseAttackCounter > 0; }

    void PlayMotion(UnitAnimMotion motion, std::optional<int> priority = std::nullopt,
                    std::optional<bool> loop = std::nullopt);
    void PlaySpecialMotion(const std::string& motion, int priority, bool loop);

    /// The live registry of the opposite side, in ascending unit id.
    const std::map<int, UnitLogic*>& EnemyUnits() const;
    /// The enemies whose box collides with `collider`, as a copy.
    std::vector<UnitLogic*> SearchEnemy(const IGridCollider& collider) const;
    /// The enemies whose position lies inside `collider`, as a copy.
    std::vector<UnitLogic*> SearchEnemyWithin(const IGridCollider& collider) const;
    std::shared_ptr<zorvan::AttackSnapshot> AttackSnapshot(DamageType damageType,
                                                           std::optional<int> weaponCount = std::nullopt);

    // Movement.
    virtual FixedPoint EnterTileThreshold() const { return MoveData::EnterTileThreshold; }
    virtual FixedPoint CollisionJudgingThreshold() const { return MoveData::CollisionJudgingThreshold; }
    virtual FixedPoint MinRepathInterval() const { return MoveData::MinRepathInterval; }
    /// Rounds and clamps the target into the side's parkable columns and reserves its tile.
    virtual void SetTargetPos(FixedVector position);
    virtual void InitMove();
    virtual std::optional<FixedVector> SearchParkablePos(FixedVector targetPos, FixedVector myPos);
    void DefaultMoveMethod();
    virtual bool TryRepath();
    void Repath();

    /// Whether an aircraft group flies low over the unit's anti-air cells.
    bool IsInAARange(const AircraftLogic& aircraft) const;
    const AntiAirProcess* AntiAir() const { return antiAir.get(); }

protected:
    UnitLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos);
    /// The set-up that reads the kind: hit box, body offset, position, name, weapons and skills.
    virtual void Build();
    void OnRegister() override;
    void OnDispose() override;

private:
    static void Adopt(const std::shared_ptr<UnitLogic>& unit);
    void InitWeapons();
    void InitSkills();
    void InitAA();
    void SimulateWeapons();

    FixedVector pos;
    FixedVector startPos;
    FixedVector hitBox;
    FixedPoint nextActionTime;
    ReplaySubject<UnitLogic*> registerSubject;
    ReplaySubject<DamageInfoPtr> dieSubject;
    mutable const std::map<int, UnitLogic*>* m_EnemyUnits = nullptr;
    std::vector<std::unique_ptr<WeaponLogic>> ownedWeapons;
    std::unique_ptr<WeaponLogic> dummyWeapon;
    std::unique_ptr<AntiAirProcess> antiAir;
};

/// One of the player's ships; team 1 for the host's, 2 for the guest's.
class PlayerLogic final : public UnitLogic {
public:
    PlayerLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos, bool isHostUnit)
        : UnitLogic(std::move(status), startPos), isHost(isHostUnit) {}
    /// Each kind lets go of what is bound to it while it is still whole: the bindings ask for its side.
    ~PlayerLogic() override { AutoDispose.Dispose(); }
    int8_t TeamId() const override { return isHost ? 1 : 2; }
    UnitSide Side() const override { return UnitSide::Player; }

private:
    bool isHost;
};

/// An ordinary enemy.
class EnemyLogic final : public UnitLogic {
public:
    EnemyLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos) : UnitLogic(std::move(status), startPos) {}
    ~EnemyLogic() override { AutoDispose.Dispose(); }
    int8_t TeamId() const override { return -1; }
    UnitSide Side() const override { return UnitSide::Enemy; }
};

/// A stand-in at a position, owned by another unit and never registered: a torpedo that reaches the player's base
/// line reports one of the player's team as what it hit.
class DummyUnit final : public UnitLogic {
public:
    static std::shared_ptr<DummyUnit> Create(UnitLogic* owner, FixedVector startPos,
                                             std::optional<int8_t> teamId = std::nullopt);
    DummyUnit(UnitLogic* owner, FixedVector startPos, std::optional<int8_t> teamId);
    ~DummyUnit() override { AutoDispose.Dispose(); }

    UnitLogic* const Owner;
    int8_t TeamId() const override { return teamId; }
    UnitSide Side() const override { return teamId == -1 ? UnitSide::Enemy : UnitSide::Player; }

private:
    int8_t teamId;
};

} // namespace zorvan
