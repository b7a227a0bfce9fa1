/*
 * Launches a group of torpedoes per cast: the base splits a total offset into one value per
 * torpedo, creates and fills each torpedo, lets the subclass apply the offset, and publishes it on
 * the skill's stream. ParallelTorpedo takes the offset as a shift across the rows, SpreadTorpedo
 * as an angle in degrees. Their range previews split the same total in the same way, so the lines
 * follow the torpedoes' launch offsets.
 */
#include "battle/skills/TorpedoSkill.h"

#include "battle/skills/GridClamper.h"
#include "battle/units/Define.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"

namespace zorvan {

FixedPoint TorpedoSkill::TravelDist() {
    return Define::DefaultTorpedoTravelDist;
}

FixedPoint TorpedoSkill::Speed() {
    return Define::DefaultTorpedoSpeed;
}

void TorpedoSkill::Reset() {
    ActiveSkill::Reset();
    Visual = "TorpedoSkill";
}

// Appends four entries, so it is called after the power factor and the torpedo count: the offset
// lands at index 2, travel distance at 3, speed at 4 and flooding rate at 5.
void TorpedoSkill::AddTorpedoParams(FixedPoint offset, const char* offsetInfo) {
    AddParam().Value(offset).Info(offsetInfo);
    AddParam().Value(Define::DefaultTorpedoTravelDist).Info("TravelDist");
    AddParam().Value(Define::DefaultTorpedoSpeed).Info("Speed");
    AddParam().Value(FixedPoint::Zero).ShowInPercentage(true).Info("FloodingRate");
}

void TorpedoSkill::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

bool TorpedoSkill::CanCastStrict() {
    if (!Owner) {
        return false;
    }
    FixedPoint reach = TravelDist();
    GridCollider lane(Owner->Pos(), Define::TorpedoHitBox);
    // Moving the hit box ahead by half the reach and lengthening it by the whole reach makes it
    // span the path from the ship onward: for a reach of 6 the centre sits 3 ahead. Only this
    // straight lane is tested, not the offsets of the single torpedoes.
    lane.MovePos(Forward(Owner->Side(), reach * FixedPoint::Half), 0).ExtendHitBox(reach, 0);
    return !Owner->SearchEnemy(lane).empty();
}

SkillEventValue TorpedoSkill::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedPoint travel = TravelDist();
    FixedPoint speed = Speed();
    FixedPoint flooding = FloodingRate();
    int count = TorpedoCount();
    FixedPoint total = TotalOffset();
    // Read once, so all torpedoes of a cast share the same power; an owner without a status
    // launches them with 0.
    FixedPoint power = (Owner->Status ? Owner->Status->TorpedoPower->Final() : FixedPoint::Zero) * PowerFactor();
    for (FixedPoint offset : Util::SplitOffset(count, total)) {
        std::shared_ptr<TorpedoLogic> torpedo = TorpedoLogic::Create(Owner);
        torpedo->SetPower(power)
            .SetHitRateDelta(FixedPoint::One)
            .SetTravelDist(travel)
            .SetSpeed(speed)
            .SetFloodRateDelta(flooding);
        // Comes before DoneCreating and OnNext, so observers of the stream get a torpedo whose
        // position or direction is already set.
        ModifyTorpedo(*torpedo, offset);
        torpedo->DoneCreating();
        subject->OnNext(torpedo);
    }
    return {};
}

void ParallelTorpedo::Reset() {
    TorpedoSkill::Reset();
    InitialCooldown = 15;
    DefaultCooldown = 40;
    Description = "前方に{1}枚の魚雷を放ち、接触する敵に魚雷火力値の{0}の魚雷ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(100).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(3).Info("TorpedoCount");
    AddTorpedoParams(FixedPoint::Half, "TotalWidth");
}

void ParallelTorpedo::ModifyTorpedo(TorpedoLogic& torpedo, FixedPoint offset) {
    torpedo.SetPosDelta({0, 0, offset});
}

void ParallelTorpedo::OnLoadSkillRange(std::vector<LineParam>& lines) {
    for (FixedPoint offset : Util::SplitOffset(TorpedoCount(), TotalOffset())) {
        LineParam line;
        line.Start = {0, 0, offset};
        line.End = {TravelDist(), 0, offset};
        line.Width = FixedPoint::Tenth;
        lines.push_back(std::move(line));
    }
}

void SpreadTorpedo::Reset() {
    TorpedoSkill::Reset();
    InitialCooldown = 15;
    DefaultCooldown = 40;
    Description =
        "前方に{1}枚の魚雷を散布して発射させ、接触した敵に魚雷一つにつき魚雷火力値の{0}の魚雷ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(100).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(3).Info("TorpedoCount");
    AddTorpedoParams(60, "TotalAngle");
}

void SpreadTorpedo::ModifyTorpedo(TorpedoLogic& torpedo, FixedPoint offset) {
    torpedo.SetDirection(offset);
}

void SpreadTorpedo::OnLoadSkillRange(std::vector<LineParam>& lines) {
    for (FixedPoint degree : Util::SplitOffset(TorpedoCount(), TotalOffset())) {
        LineParam line;
        line.Start = FixedVector::Zero;
        line.End = Util::DegXZ(degree, TravelDist());
        line.Width = FixedPoint(125) / FixedPoint(1000);
        // Angled lines can leave the rows, and where they do depends on the ship's position, so
        // the cut is made at each drawing and not fixed here.
        lines.push_back(std::move(ClampOnUpdate(line)));
    }
}

} // namespace zorvan
