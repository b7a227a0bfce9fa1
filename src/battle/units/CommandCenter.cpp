/*
 * Carries the player's orders through the lockstep stream. The static send methods only pack an
 * order into a message and hand it to LsManager; no unit changes at that point. A live
 * CommandCenter subscribes to the received inputs and runs Apply on each, which finds the unit
 * again by its id and acts on it. The two halves share nothing but the message, so an order whose
 * unit has left the player's map in the meantime is dropped.
 */
#include "battle/units/CommandCenter.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/AutoPlayer.h"
#include "battle/units/BattleViews.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

#include <algorithm>

namespace zorvan {

namespace {

/// The release-skill line type.
constexpr int ReleaseSkillSerif = 3;

/// floor(value + 1/2), saturating at the ends of the fixed-point range.
int64_t Cell(FixedPoint value) {
    return static_cast<int64_t>(value.RoundToInt());
}

// Gives null for an id that is not in the player's map, so a handler must check the result before
// using the unit.
UnitLogic* PlayerUnit(int unitId) {
    const auto& units = GameManager::PlayerUnits();
    auto found = units.find(unitId);
    return found == units.end() ? nullptr : found->second;
}

proto::UserInput NewInput() {
    proto::UserInput input;
    input.set_pid(GameManager::PlayerId());
    return input;
}

/// A whole-cell coordinate as it came over the wire, held to what a fixed-point number holds.
FixedPoint FromWire(int64_t value) {
    // The clamp works on 64 bits before the cast narrows to 32, so 5000000 becomes 1000000 and
    // cannot wrap around.
    return FixedPoint(static_cast<int32_t>(std::clamp<int64_t>(value, -1000000, 1000000)));
}

} // namespace

CommandCenter::CommandCenter() {
    receiving = LsManager::Receive().Subscribe([this](const proto::UserInput& input) { Apply(input); });
}

// The subscribed lambda holds a bare `this`, so the subscription has to end with the object.
CommandCenter::~CommandCenter() {
    receiving.Dispose();
}

void CommandCenter::SendMove(int unitId, FixedVector position, bool autoMove) {
    proto::UserInput input = NewInput();
    proto::MoveInput* move = input.mutable_move();
    move->set_unitid(unitId);
    move->set_x(Cell(position.x));
    move->set_z(Cell(position.z));
    move->set_auto_(autoMove);
    LsManager::Send(input);
}

void CommandCenter::SendSkill(int unitId) {
    proto::UserInput input = NewInput();
    input.mutable_skill()->set_unitid(unitId);
    LsManager::Send(input);
}

void CommandCenter::SendRetreat(int unitId) {
    proto::UserInput input = NewInput();
    input.mutable_retreat()->set_unitid(unitId);
    LsManager::Send(input);
}

void CommandCenter::Apply(const proto::UserInput& input) {
    if (input.has_move()) {
        OnMove(input.move());
    }
    if (input.has_skill()) {
        OnSkill(input.skill());
    }
    if (input.has_retreat()) {
        OnRetreat(input.retreat());
    }
}

void CommandCenter::OnMove(const proto::MoveInput& move) {
    UnitLogic* unit = PlayerUnit(move.unitid());
    if (!unit) {
        return;
    }
    FixedVector target(FromWire(move.x()), 0, FromWire(move.z()));
    // Only a manual move is reported to the auto player, and that happens before the unit gets its
    // new target.
    if (!move.auto_()) {
        if (zorvan::AutoPlayer* ai = GameManager::AutoPlayer()) {
            ai->ReceiveMoveCommand(*unit, target);
        }
    }
    unit->SetTargetPos(target);
}

void CommandCenter::OnSkill(const proto::SkillInput& skill) {
    UnitLogic* unit = PlayerUnit(skill.unitid());
    if (!IsAlive(unit)) {
        return;
    }
    // The voice line below does not depend on how the cast turned out.
    TryCast(unit->DefaultActiveSkill(), false);
    if (BattleViews* views = GameManager::Instance()->Views) {
        views->PlayVoice(unit, ReleaseSkillSerif);
    }
}

void CommandCenter::OnRetreat(const proto::RetreatInput& retreat) {
    UnitLogic* unit = PlayerUnit(retreat.unitid());
    if (!IsAlive(unit)) {
        return;
    }
    unit->Dispose();
    // The priority is taken as one above that of Wreck, so it follows if Wreck's priority changes.
    unit->PlayMotion(UnitAnimMotion::Normal, UnitAnimMotionClass::Priority(UnitAnimMotion::Wreck) + 1);
    if (BattleViews* views = GameManager::Instance()->Views) {
        views->PlayerDie(*unit, false);
    }
}

} // namespace zorvan
