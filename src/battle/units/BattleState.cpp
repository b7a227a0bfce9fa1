/*
 * Turns the live battle into one stream of named values and feeds it to a hash or to an indented
 * text. `WalkBattleState` sets the order: clock and random source, then the manager's counters,
 * units, registries, aircraft and torpedoes, then grid, scenario and simulated agents. The helpers
 * know only the `StateWriter` interface, so hash and dump cover the same values. Names and order
 * count as much as values, so devices that compare hashes must run the same walk. Units are
 * referred to by `UnitId`, with 0 where an optional one is missing.
 */
#include "battle/units/BattleState.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsRand.h"
#include "battle/lockstep/LsTimer.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AntiAirProcess.h"
#include "battle/units/BattleScenarioPlayer.h"
#include "battle/units/BossLogic.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/ContinuousEffect.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"

#include <fmt/format.h>

namespace zorvan {

// Built from the other calls, so a writer needs no vector case of its own; the hash also takes in
// the group's name and its end.
void StateWriter::Vector(std::string_view name, FixedVector value) {
    Begin(name);
    Fixed("x", value.x);
    Fixed("y", value.y);
    Fixed("z", value.z);
    End();
}

// Each step starts from the previous hash, so the same values written in another order give
// another result.
void StateHasher::Mix(uint64_t value) {
    hash = FixedPoint::MixBits(hash ^ value) + 0x9E3779B97F4A7C15ull;
}

void StateHasher::Mix(std::string_view value) {
    uint64_t text = 0xCBF29CE484222325ull;
    for (char c : value) {
        // The cast keeps bytes from 0x80 up the same where `char` is signed and where it is not;
        // without it the hash could differ between platforms.
        text = (text ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
    }
    Mix(text);
}

void StateHasher::Begin(std::string_view name) {
    Mix(name);
    // Groups open with 1 and close with 2, so a value that moves across a group's border changes
    // the hash even if the sequence of values stays the same.
    Mix(uint64_t{1});
}

void StateHasher::End() {
    Mix(uint64_t{2});
}

void StateHasher::Int(std::string_view name, int64_t value) {
    Mix(name);
    // A negative value wraps to its 64-bit unsigned form, which the language defines, so -1 hashes
    // alike everywhere.
    Mix(static_cast<uint64_t>(value));
}

void StateHasher::Fixed(std::string_view name, FixedPoint value) {
    // Hashes the raw integer behind the number, so no rounding or text formatting can hide a
    // difference.
    Int(name, value.raw);
}

void StateHasher::Text(std::string_view name, std::string_view value) {
    Mix(name);
    Mix(value);
}

std::string StateHasher::Hex() const {
    // Padded with zeros to 16 digits, so the text has the same length for small hashes too.
    return fmt::format("{:016x}", hash);
}

void StateDumper::Line(std::string_view name, std::string_view value) {
    // Two spaces per open group: at depth 2, `x` with value 5 becomes four spaces and `x=5`.
    text.append(static_cast<size_t>(depth) * 2, ' ');
    text.append(name);
    text += '=';
    text.append(value);
    text += '\n';
}

void StateDumper::Begin(std::string_view name) {
    text.append(static_cast<size_t>(depth) * 2, ' ');
    text.append(name);
    text += ":\n";
    // Raised after the heading is written, so the heading stays at the outer level and its
    // contents move in by one.
    ++depth;
}

void StateDumper::End() {
    // Writes nothing; the indentation alone shows the end. Each call must match an earlier
    // `Begin`, because a negative depth would turn into a huge count of spaces.
    --depth;
}

void StateDumper::Int(std::string_view name, int64_t value) {
    Line(name, std::to_string(value));
}

void StateDumper::Fixed(std::string_view name, FixedPoint value) {
    Line(name, value.ToString());
}

void StateDumper::Text(std::string_view name, std::string_view value) {
    Line(name, value);
}

namespace {

// Writes the holder's effects in the order it keeps them. Expiration and stack appear only for
// effects of those kinds, and each effect then adds its own state inside the same group.
void WriteEffects(StateWriter& out, const UnitEffect& holder) {
    out.Begin("effects");
    for (const auto& effect : holder.Effects()) {
        out.Begin("effect");
        out.Int("group", static_cast<int64_t>(effect->EffectGroup));
        out.Int("type", static_cast<int64_t>(effect->EffectType));
        out.Int("source", effect->SourceUnit ? effect->SourceUnit->UnitId : 0);
        if (auto continuous = std::dynamic_pointer_cast<ContinuousEffect>(effect)) {
            // `MinValue` marks a continuous effect that has no expiration, so the value is written
            // either way.
            out.Fixed("expiration", continuous->Expiration().value_or(FixedPoint::MinValue));
        }
        if (auto stack = std::dynamic_pointer_cast<IStack>(effect)) {
            out.Int("stack", stack->Stack());
        }
        effect->WriteState(out);
        out.End();
    }
    out.End();
}

void WriteSkills(StateWriter& out, const UnitLogic& unit) {
    out.Begin("skills");
    // Takes a null skill too: the empty slot still writes a group with `present=0`, so a missing
    // skill shows at its own position in the list.
    auto write = [&](const SkillLogic* skill) {
        out.Begin("skill");
        out.Bool("present", skill != nullptr);
        if (skill) {
            out.Bool("disposed", skill->IsDisposed);
            skill->WriteState(out);
        }
        out.End();
    };
    for (const auto& skill : unit.ActiveSkills) {
        write(skill.get());
    }
    for (const auto& skill : unit.PassiveSkills) {
        write(skill.get());
    }
    out.End();
}

// Writes one unit from its identity and movement to its weapons, effects and skills. Parts that a
// unit may lack, such as its status, anti-air or boss movement, are left out when absent.
void WriteUnit(StateWriter& out, const UnitLogic& unit) {
    out.Begin("unit");
    out.Int("id", unit.UnitId);
    out.Int("side", static_cast<int64_t>(unit.Side()));
    out.Int("team", unit.TeamId());
    out.Bool("registered", unit.IsRegistered());
    out.Bool("disposed", unit.IsDisposed());
    out.Vector("pos", unit.Pos());
    out.Bool("moving", unit.IsMoving);
    // Written before the optional target, so gaining or losing a target changes the hash by
    // itself.
    out.Bool("hasTarget", unit.TargetPos.has_value());
    if (unit.TargetPos) {
        out.Vector("target", *unit.TargetPos);
    }
    out.Fixed("lastRepath", unit.lastRepathTime);
    out.Fixed("gcd", unit.CurrentCooldown());
    out.Int("pauseAttack", unit.PauseAttackCounter);
    out.Bool("aa", unit.IsAAing);
    out.Int("priorityTarget", unit.PriorityTarget.Value() ? unit.PriorityTarget.Value()->UnitId : 0);
    if (const UnitStatus* status = unit.Status.get()) {
        out.Fixed("hp", status->Hp.Value());
        out.Fixed("maxHp", status->MaxHp.Value());
        out.Fixed("attackDelay", status->AttackDelay);
        out.Fixed("throwDelay", status->ThrowDelay);
        out.Begin("attributes");
        // Origin, modifier and final value are all written, so two units with equal final values
        // but different modifiers still differ.
        for (const auto& [key, item] : status->Items()) {
            out.Begin("attribute");
            out.Int("key", static_cast<int64_t>(key));
            out.Fixed("origin", item->Origin());
            out.Fixed("modifier", item->GetModifier());
            out.Fixed("final", item->Final());
            out.End();
        }
        out.End();
    }
    out.Begin("weapons");
    for (const WeaponLogic* weapon : unit.Weapons) {
        out.Begin("weapon");
        out.Int("slot", weapon->SlotIndex);
        out.Fixed("next", weapon->NextAttackTime());
        out.Fixed("cooldown", weapon->FinalCooldown.Value());
        out.End();
    }
    out.End();
    if (const auto* antiAir = unit.AntiAir()) {
        // Only the number of targets is written, not which ones they are.
        out.Int("aaTargets", static_cast<int64_t>(antiAir->TargetList().size()));
    }
    if (const auto* boss = dynamic_cast<const BossLogic*>(&unit); boss && boss->BossMove()) {
        // -1 means there is no tile list, which keeps it apart from an empty list, written as 0.
        out.Int("bossTiles",
                boss->BossMove()->PosTiles ? static_cast<int64_t>(boss->BossMove()->PosTiles->size()) : -1);
    }
    WriteEffects(out, *unit.Effect);
    WriteSkills(out, unit);
    out.End();
}

// Shared by the registry pass and the agent pass of `WalkBattleState`, so a field added here
// enters the state in both places.
void WriteAircraft(StateWriter& out, const AircraftLogic& aircraft) {
    out.Begin("aircraft");
    out.Int("ship", aircraft.Ship ? aircraft.Ship->UnitId : 0);
    out.Int("target", aircraft.Target ? aircraft.Target->UnitId : 0);
    out.Fixed("hp", aircraft.Hp.Value());
    out.Int("count", aircraft.CurrentCount.Value());
    out.Vector("pos", aircraft.Pos);
    out.Vector("velocity", aircraft.Velocity);
    out.Vector("targetVelocity", aircraft.TargetVelocity);
    out.Int("waypoint", aircraft.WaypointIndex);
    out.Bool("attacked", aircraft.AlreadyAttacked);
    out.Fixed("pause", aircraft.PauseTime().value_or(FixedPoint::MinValue));
    out.End();
}

// Unlike an aircraft's ship, the launcher is read without a null check, as is the procedure, so
// both must be set while the torpedo is registered.
void WriteTorpedo(StateWriter& out, const TorpedoLogic& torpedo) {
    out.Begin("torpedo");
    out.Int("launcher", torpedo.Launcher->UnitId);
    out.Vector("pos", torpedo.Pos());
    out.Fixed("travel", torpedo.TravelDist);
    out.Fixed("available", torpedo.AvailableTime);
    out.Fixed("power", torpedo.Procedure->Power());
    out.End();
}

} // namespace

void WalkBattleState(StateWriter& out) {
    out.Begin("battle");
    LsManager* clock = LsManager::Instance();
    out.Fixed("frameTime", LsManager::FrameTime());
    out.Int("skip", LsManager::SkipCount());
    out.Text("random", LsRand::StateText());
    if (GameManagerInstance* manager = GameManager::Instance()) {
        out.Int("baseHp", manager->PlayerBaseHp.Value());
        out.Bool("finished", manager->IsFinished.Value());
        out.Int("result", static_cast<int64_t>(manager->GameResult));
        out.Fixed("finishTime", manager->FinishTime);
        out.Int("unitIds", manager->UnitIdCounter);
        out.Int("attackGroups", manager->AttackGroupCounter);
        out.Int("boss", manager->BossUnitId);
        out.Begin("units");
        for (const auto& unit : manager->Units()) {
            WriteUnit(out, *unit);
        }
        out.End();
        // Writes ids only, since the units themselves are written above; this records which of
        // them each registry currently holds.
        out.Begin("registry");
        for (const auto& [id, unit] : manager->PlayerUnits) {
            out.Int("player", id);
        }
        for (const auto& [id, unit] : manager->EnemyUnits) {
            out.Int("enemy", id);
        }
        for (const auto& [agent, unit] : manager->SpawningEnemies) {
            // The map's key is an agent, so the unit's own id is written instead.
            out.Int("spawning", unit->UnitId);
        }
        out.End();
        out.Begin("aircraft");
        GameManager::AllAircrafts().ForEach(
            [&](int, const std::shared_ptr<AircraftLogic>& aircraft) { WriteAircraft(out, *aircraft); });
        out.End();
        out.Begin("torpedoes");
        GameManager::AllTorpedoes().ForEach(
            [&](int, const std::shared_ptr<TorpedoLogic>& torpedo) { WriteTorpedo(out, *torpedo); });
        out.End();
    }
    if (GridManagerInstance* grid = GridManager::Instance()) {
        out.Begin("grid");
        // The position is not written, so a tile is known only by its place in the iteration
        // order.
        for (const auto& [pos, tile] : grid->Tiles) {
            out.Begin("tile");
            out.Int("unit", tile.Unit ? tile.Unit->UnitId : 0);
            out.Fixed("player", tile.PlayerScore);
            out.Fixed("enemy", tile.EnemyScore);
            out.End();
        }
        out.End();
    }
    if (BattleScenarioPlayer* scenario = BattleScenarioPlayer::Instance()) {
        out.Begin("scenario");
        out.Fixed("timer", scenario->timer);
        // Only the count of waiting commands enters the state, not their contents.
        out.Int("left", static_cast<int64_t>(scenario->sequence.size()));
        out.Bool("playing", scenario->isPlaying);
        out.Bool("done", scenario->isDone);
        out.End();
    }
    if (clock) {
        out.Begin("agents");
        // Agents are told apart by type, and one that matches no branch writes nothing: a new kind
        // of simulated agent stays out of the hash until it gets a branch here.
        clock->ForEachSimulated([&](IAgent& agent) {
            if (auto* timer = dynamic_cast<LsTimer*>(&agent)) {
                // A timer marked `Local` is skipped, so it cannot make two hashes differ.
                if (!timer->Local) {
                    out.Fixed("timer", timer->TriggerTime());
                }
            } else if (auto* aircraft = dynamic_cast<AircraftLogic*>(&agent)) {
                // Skill aircraft fly outside the registry; every group is written here once more.
                WriteAircraft(out, *aircraft);
            } else if (auto* shot = dynamic_cast<BulletColliderLogic*>(&agent)) {
                out.Begin("shot");
                out.Vector("pos", shot->Pos());
                out.Fixed("travel", shot->TravelDist);
                out.End();
            }
        });
        out.End();
    }
    out.End();
}

std::string BattleStateHash() {
    // A new hasher starts from the same seed on each call, so an unchanged battle gives the same
    // text again.
    StateHasher hasher;
    WalkBattleState(hasher);
    return hasher.Hex();
}

std::string BattleStateDump() {
    StateDumper dumper;
    WalkBattleState(dumper);
    // Returns a copy, since the dumper that owns the text ends with this call.
    return dumper.Result();
}

} // namespace zorvan
