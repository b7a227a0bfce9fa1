/*
 * Steers the player's ships from a repeating timer. Each tick rebuilds a snapshot of ships by
 * activity and by row, then tries a row rescue, a move for an idle ship and a skill cast, stopping
 * at the first that acts. Moves compete by score, where an empty score means impossible, and the
 * winner goes out through the HUD. Ready times per ship and per row, measured against the lockstep
 * frame time, hold the AI back after player input. The row and idle scores read the snapshot, so
 * they are only as fresh as the last update.
 */
#include "battle/units/AutoPlayer.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/CommandCenter.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"
#include "core/FixedMath.h"

#include <algorithm>

namespace zorvan {

namespace {

// Rounds to the nearest row and clamps, so the result can index the three-row arrays: 2.7 rounds
// to 3 and becomes 2.
int LineOf(FixedPoint z) {
    return std::clamp(z.RoundToInt(), 0, 2);
}

std::vector<UnitLogic*> SpawningList() {
    std::vector<UnitLogic*> list;
    for (const auto& [id, unit] : GameManager::SpawningEnemies()) {
        list.push_back(unit);
    }
    return list;
}

} // namespace

void HeadlessHud::MoveUnit(int unitId, FixedVector targetPos, bool autoMove) {
    const auto& units = GameManager::PlayerUnits();
    auto found = units.find(unitId);
    if (found == units.end() || !IsAlive(found->second)) {
        return;
    }
    // Height is dropped and the cell rounded before the bound check, so the check and the command
    // use the same cell.
    FixedVector cell = RoundToCell(FixedVector(targetPos.x, 0, targetPos.z));
    if (InParkableBound(cell, found->second->Side())) {
        CommandCenter::SendMove(unitId, cell, autoMove);
    }
}

// Strict comparison: on equal scores the earlier candidate stays, and two empty scores are not
// below each other.
bool AutoPlayer::Info::LessThan(std::optional<FixedPoint> other) const {
    if (!Score) {
        return other.has_value();
    }
    return other && *Score < *other;
}

// The limit itself passes: -50 is enough for a minimum of -50. True means the HUD was asked, not
// that a ship moved; HeadlessHud drops a dead ship or an unparkable cell silently.
bool AutoPlayer::Info::DoMove(int minScoreToMove, bool autoMove, AutoPlayHud& hud) const {
    if (!Score || *Score < FixedPoint(minScoreToMove) || !Unit || !Pos) {
        return false;
    }
    hud.MoveUnit(Unit->UnitId, *Pos, autoMove);
    return true;
}

AutoPlayer::AutoPlayer(AutoPlayHud& hud) : hud(hud) {}

AutoPlayer::~AutoPlayer() {
    // The callbacks capture this object, so the timer and the subscriptions must end with it.
    cancel.Dispose();
    watches.Dispose();
}

void AutoPlayer::Init() {
    IdlePlayers.clear();
    MovingPlayers.clear();
    AttackingPlayers.clear();
    for (auto& line : PlayerLine) {
        line.clear();
    }
    for (auto& line : EnemyLine) {
        line.clear();
    }
    UserMoving.clear();
    UnitReadyTime.clear();
    LineReadyTime.clear();
    hud.AutoPlay()
        .Subscribe([this](AutoPlayType mode) {
            // The old timer ends on every mode change; otherwise going from Semi to Auto would
            // leave two timers running.
            cancel.Dispose();
            cancel = Disposable();
            if (mode == AutoPlayType::Manual) {
                return;
            }
            cancel = LsObservable::LocalTimer(SimulateStartDelay, SimulateInterval).Subscribe([this](int32_t) {
                Simulate();
            });
        })
        .AddTo(watches);
    hud.ObserveCurrentUnitChange()
        .Subscribe([this](UnitLogic* unit) {
            if (unit) {
                SetUnitReadyCooldown(unit->UnitId, SelectWaitTime, false);
            }
        })
        .AddTo(watches);
}

void AutoPlayer::Simulate() {
    if (GameManager::IsFinished()) {
        return;
    }
    UpdateState();
    for (int z = 0; z < LineCount; ++z) {
        // Only a row with enemies and no player ship, present or on the way, needs rescue. If no
        // ship can go, the next row is tried.
        if (PlayerLine[static_cast<size_t>(z)].empty() && !EnemyLine[static_cast<size_t>(z)].empty() &&
            RescureLine(z)) {
            return;
        }
    }
    std::vector<UnitLogic*> idle;
    for (const auto& [id, unit] : IdlePlayers) {
        idle.push_back(unit);
    }
    for (UnitLogic* unit : idle) {
        if (TryAssist(*unit)) {
            return;
        }
    }
    TryCastSkill();
}

void AutoPlayer::UpdateState() {
    IdlePlayers.clear();
    MovingPlayers.clear();
    AttackingPlayers.clear();
    for (auto& line : PlayerLine) {
        line.clear();
    }
    for (auto& line : EnemyLine) {
        line.clear();
    }
    std::vector<UnitLogic*> spawning = SpawningList();
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        FixedPoint line = unit->Pos().z;
        if (unit->IsMoving) {
            MovingPlayers.insert_or_assign(unit->AgentId(), unit);
            if (unit->TargetPos) {
                // A moving ship counts for the row it is heading to, so a row whose rescuer is
                // under way is not rescued twice.
                line = unit->TargetPos->z;
            }
        } else {
            auto moving = UserMoving.find(unit->UnitId);
            // The first update that finds the ship at rest after a player's move replaces its
            // open-ended wait with a timed one. Without this step the ship could stay unready for
            // good.
            if (moving != UserMoving.end() && moving->second) {
                moving->second = false;
                SetUnitReadyCooldown(unit->UnitId, MoveWaitTime, false);
            }
            bool attacking = std::any_of(unit->Weapons.begin(), unit->Weapons.end(), [&](WeaponLogic* weapon) {
                return weapon->SearchBestTarget(std::nullopt, std::nullopt, nullptr, &spawning) != nullptr;
            });
            if (attacking) {
                AttackingPlayers.insert_or_assign(unit->AgentId(), unit);
            } else {
                IdlePlayers.insert_or_assign(unit->AgentId(), unit);
            }
        }
        PlayerLine[static_cast<size_t>(LineOf(line))].push_back(unit);
    }
    for (const auto& [id, unit] : GameManager::EnemyUnits()) {
        EnemyLine[static_cast<size_t>(LineOf(unit->Pos().z))].push_back(unit);
    }
    // Spawning enemies are held apart from EnemyUnits and are added here so that rows count them
    // too.
    for (UnitLogic* unit : spawning) {
        EnemyLine[static_cast<size_t>(LineOf(unit->Pos().z))].push_back(unit);
    }
}

bool AutoPlayer::RescureLine(int z) {
    if (!IsLineReady(z)) {
        return false;
    }
    Info best;
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        if (!IsAuto(*unit) || unit->IsMoving) {
            continue;
        }
        int bonus = 0;
        if (AttackingPlayers.contains(unit->AgentId())) {
            size_t count = PlayerLine[static_cast<size_t>(LineOf(unit->Pos().z))].size();
            int others = static_cast<int>(count) - 1;
            // An attacker alone in its row stays, since leaving would strip the row. Otherwise
            // each companion adds 2: in a row of three the bonus is 4.
            if (others < 1) {
                continue;
            }
            bonus = 2 * others;
        }
        Info info = FindBestPos(*unit, z);
        if (!info.Score) {
            continue;
        }
        // An idle CL, for example, gets 1 for its type and 5 for idling, before enemies and hit
        // points count.
        int sum = bonus + ShipTypeScore(*unit) + EnemyLineScore(*unit, z) + HpScore(*unit) + IdleScore(*unit);
        info.Score = *info.Score + FixedPoint(sum);
        if (best.LessThan(info.Score)) {
            best = info;
        }
    }
    return best.DoMove(-50, true, hud);
}

bool AutoPlayer::TryAssist(UnitLogic& unit) {
    if (!IsAuto(unit)) {
        return false;
    }
    Info best;
    for (int z = 0; z < LineCount; ++z) {
        if (!IsLineReady(z)) {
            continue;
        }
        Info info = FindBestPos(unit, z);
        if (!info.Score) {
            continue;
        }
        // Each player ship already in the row costs 2 points, which spreads idle ships out: two
        // ships there cost 4.
        int crowd = 2 * static_cast<int>(PlayerLine[static_cast<size_t>(z)].size());
        info.Score = *info.Score + FixedPoint(EnemyLineScore(unit, z) - crowd);
        if (best.LessThan(info.Score)) {
            best = info;
        }
    }
    return best.DoMove(-50, true, hud);
}

// Tries the columns from 0 upwards, so the lowest one wins a tie. If none qualifies, Unit is set
// but Score stays empty, and callers must test it before adding to it.
AutoPlayer::Info AutoPlayer::FindBestPos(UnitLogic& unit, int z) {
    Info best;
    best.Unit = &unit;
    for (int x = 0; x < ColumnCount; ++x) {
        std::optional<FixedPoint> score = PosScore(unit, x, z);
        if (best.LessThan(score)) {
            best.Score = score;
            best.Pos = FixedVector(x, 0, z);
        }
    }
    return best;
}

std::optional<FixedPoint> AutoPlayer::PosScore(UnitLogic& unit, int x, int z) {
    GridTile* tile = GridManager::Tile(x, z);
    if (!IsParkable(tile, unit)) {
        return std::nullopt;
    }
    const auto& pending = tile->PendingUnits(unit.Side());
    // A cell pending for another ship is taken; one pending for this ship alone is still open to
    // it.
    if (!pending.empty() && !(pending.size() == 1 && pending.begin()->first == unit.UnitId)) {
        return std::nullopt;
    }
    std::vector<UnitLogic*> spawning = SpawningList();
    // A cell from which the default weapon would find no target is ruled out, not merely scored
    // low.
    if (!unit.DefaultWeapon->SearchBestTarget(tile->Pos, std::nullopt, nullptr, &spawning)) {
        return std::nullopt;
    }
    // Distance counts against the cell point for point: a tile 3 units away loses 3.
    FixedPoint distance = FixedMath::Sqrt((unit.Pos() - tile->Pos).LengthSquared());
    return FixedPoint(Define::ShipPosScore(unit.Status->ShipType, x)) - distance;
}

int AutoPlayer::ShipTypeScore(const UnitLogic& unit) const {
    switch (unit.Status->ShipType) {
    case ShipType::CV:
        // Ranks a CV behind other ships without barring it: it still reaches the -50 minimum if
        // the rest of its score is at least -10.
        return -40;
    case ShipType::DD:
    case ShipType::CL:
        return 1;
    default:
        return 0;
    }
}

int AutoPlayer::EnemyLineScore(const UnitLogic& unit, int z) const {
    int sum = 0;
    for (const UnitLogic* enemy : EnemyLine[static_cast<size_t>(z)]) {
        sum += Define::ShipToShipScore(unit.Status->ShipType, enemy->Status->ShipType);
    }
    return sum;
}

int AutoPlayer::HpScore(const UnitLogic& unit) const {
    return Define::ShipHpScore(unit.Status->HpRatio());
}

int AutoPlayer::IdleScore(const UnitLogic& unit) const {
    return IdlePlayers.contains(unit.AgentId()) ? 5 : 0;
}

// One wait is shared by the whole fleet: after a cast at 10 s, no ship casts before 12.5 s. Semi
// mode never gets past the first check.
bool AutoPlayer::TryCastSkill() {
    if (hud.CurrentAutoPlay() != AutoPlayType::Auto || nextSkillTime > LsManager::FrameTime()) {
        return false;
    }
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        if (unit->IsMoving) {
            continue;
        }
        ActiveSkill* skill = unit->DefaultActiveSkill();
        if (skill && skill->CanCast() && skill->CanCastStrict()) {
            CommandCenter::SendSkill(unit->UnitId);
            nextSkillTime = LsManager::FrameTime() + SkillWaitTime;
            return true;
        }
    }
    return false;
}

bool AutoPlayer::IsAuto(const UnitLogic& unit) const {
    if (!IsUnitReady(unit.UnitId)) {
        return false;
    }
    ShipType type = unit.Status->ShipType;
    FixedPoint ratio = unit.Status->HpRatio();
    // A badly damaged ship in the low columns is left where it is; for a CA this holds only up to
    // column 0.
    if ((type == ShipType::DD || type == ShipType::CL) && unit.Pos().x <= FixedPoint(1) && ratio < Define::P20) {
        return false;
    }
    if (type == ShipType::CA && unit.Pos().x <= FixedPoint::Zero && ratio < Define::P20) {
        return false;
    }
    return true;
}

void AutoPlayer::ReceiveMoveCommand(const UnitLogic& unit, FixedVector position) {
    UserMoving[unit.UnitId] = true;
    // The empty value blocks the ship for as long as the move lasts, since its end is not known
    // yet; UpdateState sets the real time.
    UnitReadyTime[unit.UnitId] = std::nullopt;
    int from = unit.Pos().z.RoundToInt();
    // Only a change of row holds the row left behind, so that the AI does not refill it at once.
    if (from != position.z.RoundToInt()) {
        SetLineReadyCooldown(from, LineWaitTime, false);
    }
}

bool AutoPlayer::IsUnitReady(int id) const {
    auto found = UnitReadyTime.find(id);
    if (found == UnitReadyTime.end()) {
        return true;
    }
    if (!found->second) {
        return false;
    }
    return *found->second <= LsManager::FrameTime();
}

// Unless forced, a cooldown never shortens a later one: at 9 s, a wait of 2.5 s gives 11.5 and
// leaves an existing 12 alone. An entry without a value counts as zero, so it is replaced and the
// open wait ends.
void AutoPlayer::SetUnitReadyCooldown(int id, FixedPoint duration, bool force) {
    FixedPoint at = LsManager::FrameTime() + duration;
    if (!force) {
        auto found = UnitReadyTime.find(id);
        FixedPoint current = found != UnitReadyTime.end() && found->second ? *found->second : FixedPoint::Zero;
        if (current > at) {
            return;
        }
    }
    UnitReadyTime[id] = at;
}

bool AutoPlayer::IsLineReady(int z) const {
    auto found = LineReadyTime.find(z);
    return (found == LineReadyTime.end() ? FixedPoint::Zero : found->second) <= LsManager::FrameTime();
}

// Follows the same rule as the ship cooldown: without force, the later time stands.
void AutoPlayer::SetLineReadyCooldown(int z, FixedPoint duration, bool force) {
    FixedPoint at = LsManager::FrameTime() + duration;
    if (!force) {
        auto found = LineReadyTime.find(z);
        if (found != LineReadyTime.end() && found->second > at) {
            return;
        }
    }
    LineReadyTime[z] = at;
}

} // namespace zorvan
