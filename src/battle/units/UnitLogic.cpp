/*
 * Builds a battle unit and takes it through registration, weapon fire and death, and gives other
 * code its enemy searches, cooldown and motion calls. Create constructs the object and then runs
 * Build, which sets the geometry and makes weapons and skills; OnRegister later enters it in the
 * game manager, sets up movement, anti-air and skills, and announces it. Simulate moves the unit
 * and LateSimulate fires its weapons, held back by a shared cooldown and a pause counter. Clean-up
 * gathered in AutoDispose runs on disposal or destruction.
 */
#include "battle/units/UnitLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/AntiAirProcess.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/WeaponLogic.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// Names are indexed by the enum's numeric value, so their order must follow ShipType; a value
// outside the table gives "None".
std::string_view ShipTypeName(ShipType type) {
    static constexpr std::string_view names[] = {"None", "DD", "CL", "CA", "BC", "BB", "CV"};
    auto value = static_cast<size_t>(type);
    return value < std::size(names) ? names[value] : std::string_view("None");
}

std::string EnemyTypeName(EnemyType type) {
    static constexpr std::string_view names[] = {"NotApplicable", "Mob", "Elite", "MiniBoss", "Boss"};
    auto value = static_cast<size_t>(type);
    return value < std::size(names) ? std::string(names[value]) : std::to_string(static_cast<int32_t>(type));
}

} // namespace

// Set-up that needs Side() waits for Build, since the derived override cannot be reached while the
// base is being constructed.
UnitLogic::UnitLogic(std::unique_ptr<UnitStatus> status, FixedVector startPos)
    : UnitId(GameManager::NextUnitId()), Status(std::move(status)), startPos(startPos) {
    Effect = std::make_unique<UnitEffect>(this);
    MoveMethod = [this] { DefaultMoveMethod(); };
}

UnitLogic::~UnitLogic() {
    // What is bound to the unit goes while the weapons and processes it lets go of are still here.
    AutoDispose.Dispose();
}

void UnitLogic::Adopt(const std::shared_ptr<UnitLogic>& unit) {
    if (GameManagerInstance* manager = GameManager::Instance()) {
        manager->Adopt(unit);
    }
}

void UnitLogic::Build() {
    hitBox = FixedVector(BodySizeX() - 1, 0, BodySizeZ() - 1) + Define::ShipHitBox;
    // An even body has its centre half a tile off. For a body of 3 by 2 the hit box grows by (2,
    // 0, 1), the x offset is 0 and the z offset -1/2, so pos.z becomes startPos.z + 1/2.
    // Subtracting the offset here makes SnapPos return startPos at first.
    FixedPoint x = BodySizeX() % 2 == 0 ? Forward(Side(), FixedPoint::Half) : FixedPoint::Zero;
    FixedPoint z = BodySizeZ() % 2 == 0 ? -FixedPoint::Half : FixedPoint::Zero;
    CenterOffset = {x, 0, z};
    pos = startPos - CenterOffset;
    // A DummyUnit stops here: with no status it has a 1 by 1 body, pos equal to startPos, and no
    // name, weapons or skills.
    if (!Status) {
        return;
    }
    if (Side() == UnitSide::Player) {
        bool friendShip = UnitId == GameManager::FriendUnitId();
        std::string shipName = Status->ShipMaster ? Status->ShipMaster->ShipName : std::string();
        Name = fmt::format("[{}] #{}{} {}", UnitId, Status->ShipId, friendShip ? "F" : "", shipName);
    } else {
        int enemyId = Status->EnemyMaster ? Status->EnemyMaster->Id : 0;
        Name = fmt::format("[{}] #{} {}{}", UnitId, enemyId, EnemyTypeName(Status->EnemyType),
                           ShipTypeName(Status->ShipType));
    }
    InitWeapons();
    InitSkills();
}

void UnitLogic::InitWeapons() {
    DefaultWeapon = nullptr;
    const auto& slots = Status->Weapons();
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& entry = slots[i];
        if (!entry) {
            continue;
        }
        auto row = entry->Master();
        if (!row || row->WeaponType == DamageType::None) {
            continue;
        }
        // The weapon gets its slot index, so a skipped slot leaves a gap instead of shifting the
        // later numbers.
        auto weapon = std::make_unique<WeaponLogic>(this, static_cast<int>(i), *entry);
        WeaponLogic* raw = weapon.get();
        // The action holds a raw pointer, so AutoDispose has to run while ownedWeapons still
        // exists; the destructors see to that.
        AutoDispose.Add(Disposable([raw] { raw->Dispose(); }));
        if (!DefaultWeapon) {
            DefaultWeapon = raw;
        }
        Weapons.push_back(raw);
        ownedWeapons.push_back(std::move(weapon));
    }
    // Gives an unarmed unit a DefaultWeapon too. It is not put in Weapons, so SimulateWeapons does
    // not run it.
    if (!DefaultWeapon) {
        dummyWeapon = WeaponLogic::DummyWeapon(this);
        DefaultWeapon = dummyWeapon.get();
    }
}

namespace {

template <typename Kind>
void MakeSkills(UnitLogic& unit, const std::vector<int>& ids, std::vector<std::shared_ptr<Kind>>& list) {
    list.clear();
    BattleAssets* assets = BattleAssets::Instance();
    for (int id : ids) {
        // The empty place comes first so that the list stays parallel to ids even when a skill is
        // skipped; OnRegister pairs the two by index. With ids {7, 8} and no asset for 7, the list
        // is {null, skill 8}.
        list.emplace_back();
        auto found = unit.Status->SkillLevel.find(id);
        int level = found == unit.Status->SkillLevel.end() ? 0 : found->second;
        // A skill without a level entry counts as level 0 and is still made; a negative level
        // leaves its place empty.
        if (level < 0 || !assets) {
            continue;
        }
        SkillLogic* asset = assets->GetSkill(id, unit.Side());
        if (!dynamic_cast<Kind*>(asset)) {
            continue;
        }
        auto copy = std::dynamic_pointer_cast<Kind>(asset->CloneData());
        copy->BattleAwake();
        Kind* raw = copy.get();
        unit.AutoDispose.Add(Disposable([raw] { raw->Dispose(); }));
        list.back() = std::move(copy);
    }
}

} // namespace

void UnitLogic::InitSkills() {
    MakeSkills(*this, Status->ActiveSkills, ActiveSkills);
    MakeSkills(*this, Status->PassiveSkills, PassiveSkills);
}

// Needs a non-null Status. The announcement comes last, so that subscribers find movement,
// anti-air and skills set up; the replay subject also serves those who subscribe later.
void UnitLogic::OnRegister() {
    GameManager::RegisterUnit(*this);
    InitMove();
    InitAA();
    auto level = [this](int id) {
        auto found = Status->SkillLevel.find(id);
        return found == Status->SkillLevel.end() ? 0 : found->second;
    };
    for (size_t i = 0; i < ActiveSkills.size(); ++i) {
        if (ActiveSkills[i]) {
            ActiveSkills[i]->Init(this, level(Status->ActiveSkills[i]), true);
        }
    }
    for (size_t i = 0; i < PassiveSkills.size(); ++i) {
        if (PassiveSkills[i]) {
            PassiveSkills[i]->Init(this, level(Status->PassiveSkills[i]), true);
        }
    }
    registerSubject.OnNext(this);
    registerSubject.OnCompleted();
}

// Without a range, a hit rate or a base anti-air value no process is made, and AntiAir() stays
// null.
void UnitLogic::InitAA() {
    if (Status->AntiAirRange == AntiAirRange::Disable || Status->AntiAirHitRate <= FixedPoint::Zero ||
        Status->AntiAir->Origin() <= FixedPoint::Zero) {
        return;
    }
    antiAir = std::make_unique<AntiAirProcess>(this);
    AntiAirProcess* raw = antiAir.get();
    AutoDispose.Add(Disposable([raw] { raw->Dispose(); }));
}

ActiveSkill* UnitLogic::DefaultActiveSkill() const {
    return ActiveSkills.empty() ? nullptr : ActiveSkills.front().get();
}

TargetComparer UnitLogic::DefaultTargetComparer() const {
    return &TargetInfo::DefaultComparer;
}

void UnitLogic::Simulate() {
    if (MoveMethod) {
        MoveMethod();
    }
}

void UnitLogic::LateSimulate() {
    if (!GameManager::IsFinished() && PauseAttackCounter < 1) {
        SimulateWeapons();
    }
}

void UnitLogic::SimulateWeapons() {
    AttackedWeapons.clear();
    // The loop runs over a copy, so a change to Weapons during a weapon's Simulate does not upset
    // it.
    std::vector<WeaponLogic*> order = Weapons;
    for (WeaponLogic* weapon : order) {
        // Asked again before each weapon, because a shot may set the shared cooldown and so hold
        // back the rest of the list.
        if (!CanAct()) {
            continue;
        }
        if (weapon->Simulate()) {
            AttackedWeapons.push_back(weapon);
        }
    }
    // Weapons that are ready together take turns: the one that waited longest is tried first next time.
    for (WeaponLogic* weapon : AttackedWeapons) {
        // With Weapons {A, B, C} and shots from A and B, the order becomes {C, A, B}.
        Weapons.erase(std::find(Weapons.begin(), Weapons.end(), weapon));
        Weapons.push_back(weapon);
    }
}

void UnitLogic::Die(const DamageInfoPtr& info) {
    // Published before Dispose, so subscribers can still read the unit's status and effects as
    // they were at the killing blow.
    dieSubject.OnNext(info);
    dieSubject.OnCompleted();
    Dispose();
}

// A unit can be disposed without Die, which is why dieSubject is completed here too. The game
// manager is told last, after the unit has let go of its bindings.
void UnitLogic::OnDispose() {
    if (Status) {
        Status->Dispose();
    }
    Effect->Dispose();
    CauseAttackSubject.OnCompleted();
    TakeAttackSubject.OnCompleted();
    CauseDamageSubject.OnCompleted();
    TakeDamageSubject.OnCompleted();
    HealSubject.OnCompleted();
    CastSubject.OnCompleted();
    registerSubject.OnCompleted();
    dieSubject.OnCompleted();
    PriorityTarget.Dispose();
    AutoDispose.Dispose();
    GameManager::DisposeUnit(*this);
}

void UnitLogic::SetGCD(FixedPoint cooldown, bool force) {
    // At time 10 with the next action at 13, a cooldown of 2 gives 12 and is ignored; with force
    // the next action moves up to 12.
    FixedPoint at = LsManager::FrameTime() + cooldown;
    if (force || nextActionTime < at) {
        nextActionTime = at;
    }
}

bool UnitLogic::CanAct() const {
    return nextActionTime <= LsManager::FrameTime();
}

FixedPoint UnitLogic::CurrentCooldown() const {
    return FixedPoint::Max(nextActionTime - LsManager::FrameTime(), FixedPoint::Zero);
}

void UnitLogic::PlayMotion(UnitAnimMotion motion, std::optional<int> priority, std::optional<bool> loop) {
    PlayMotionEvent.Invoke(motion, UnitAnimMotionClass::ToName(motion),
                           priority.value_or(UnitAnimMotionClass::Priority(motion)),
                           loop.value_or(UnitAnimMotionClass::IsLoop(motion)));
}

void UnitLogic::PlaySpecialMotion(const std::string& motion, int priority, bool loop) {
    PlayMotionEvent.Invoke(UnitAnimMotion::Special, motion, priority, loop);
}

const std::map<int, UnitLogic*>& UnitLogic::EnemyUnits() const {
    // Looked up once, on first use. The cached pointer leads to the live map, so units that come
    // or go later still show, but that map must outlive the unit's use of it.
    if (!m_EnemyUnits) {
        m_EnemyUnits = &GameManager::UnitsBySide(Opposite(Side()));
    }
    return *m_EnemyUnits;
}

std::vector<UnitLogic*> UnitLogic::SearchEnemy(const IGridCollider& collider) const {
    std::vector<UnitLogic*> found;
    for (const auto& [id, unit] : EnemyUnits()) {
        if (CollideWith(&collider, unit)) {
            found.push_back(unit);
        }
    }
    return found;
}

std::vector<UnitLogic*> UnitLogic::SearchEnemyWithin(const IGridCollider& collider) const {
    std::vector<UnitLogic*> found;
    for (const auto& [id, unit] : EnemyUnits()) {
        if (Contains(&collider, unit->Pos())) {
            found.push_back(unit);
        }
    }
    return found;
}

std::shared_ptr<zorvan::AttackSnapshot> UnitLogic::AttackSnapshot(DamageType damageType,
                                                                  std::optional<int> weaponCount) {
    return std::make_shared<zorvan::AttackSnapshot>(this, damageType, weaponCount);
}

std::shared_ptr<DummyUnit> DummyUnit::Create(UnitLogic* owner, FixedVector startPos, std::optional<int8_t> teamId) {
    return UnitLogic::Create<DummyUnit>(owner, startPos, teamId);
}

// The owner must be non-null even when a team is given, because value_or evaluates its argument in
// either case.
DummyUnit::DummyUnit(UnitLogic* owner, FixedVector startPos, std::optional<int8_t> teamId)
    : UnitLogic(nullptr, startPos), Owner(owner), teamId(teamId.value_or(owner->TeamId())) {}

} // namespace zorvan
