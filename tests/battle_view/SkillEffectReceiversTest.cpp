/*
 * Checks, in a running sample battle, that an effect handed a skill event's record puts itself on
 * a bone of a unit's model. One test builds its effect from a template of its own and names the
 * unit as the record's target; the other takes the muzzle charge from its pool through a Spawner
 * and gives the record only a skill. Both let two frames pass after the record is sent and then
 * compare the follower's world position with the bone's.
 */
#include "BattleClient.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/SkillEventData.h"
#include "battle/view/SkillEventReceivers.h"
#include "battle/view/Spawner.h"
#include "battle/view/UnitVisual.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"

namespace zorvan {

namespace {

// The receiver sits on the root while the BoneFollower sits on the child Spark, so the tests read
// the position of the follower's own object, not the root's.
constexpr const char* Effect = R"(<Templates>
  <Template name="Test/OnTheBody">
    <Object name="OnTheBody">
      <BoneFollowReceiver Target="Target" BoneName="Damage_Point"/>
      <Object name="Spark"><BoneFollower/></Object>
    </Object>
  </Template>
</Templates>)";

/// Effects that take the skill event's record: here, one that keeps itself on a bone of the event's target.
class SkillEffectReceiversTest : public StartedBattleClient {
protected:
    // The template has to be in the store before the test body runs, since Instantiate looks it up
    // there by name.
    void Started() override { ASSERT_TRUE(BattleViewAssets::Instance()->Templates().AddText(Effect, "test.xml")); }
};

TEST_F(SkillEffectReceiversTest, AnEffectFollowsTheBoneOfTheTargetItIsToldOfAndNothingWithoutOne) {
    UnitLogic* ship = GameManager::PlayerUnits().begin()->second;
    UnitVisual* view = UnitVisual::Get(ship);
    ASSERT_TRUE(view && view->HasAnim);
    Object* effect = BattleViewAssets::Instance()->Templates().Instantiate(GetWorld(), "Test/OnTheBody");
    ASSERT_TRUE(effect);
    auto* receiver = effect->GetComponent<BoneFollowReceiver>();
    ASSERT_TRUE(receiver && receiver->Follower);
    Object& spark = receiver->Follower->GetObject();
    // A spot far from the bone, so that staying put and following give clearly different
    // positions.
    spark.transform.SetPosition({-20, 0, 0});

    // A record without a target leaves it where it is.
    receiver->OnReceive(SkillEventData{});
    Frames(2);
    EXPECT_FLOAT_EQ(spark.transform.Position().x, -20);

    SkillEventData data;
    data.SetTarget(ship, true);
    receiver->OnReceive(data);
    Frames(2);
    // A bone that is not found gives a negative index, so it is checked before its position is
    // asked for.
    int bone = view->Anim->FindBone("Damage_Point");
    ASSERT_GE(bone, 0);
    EXPECT_LT(glm::length(spark.transform.Position() - view->Anim->BoneWorldPosition(bone)), 1e-3f);
    GetWorld().Destroy(*effect);
}

TEST_F(SkillEffectReceiversTest, TheMuzzleChargeRidesTheCastersGunAndGoesAfterItsTimeOfBattle) {
    UnitLogic* ship = GameManager::PlayerUnits().begin()->second;
    UnitVisual* view = UnitVisual::Get(ship);
    ASSERT_TRUE(view && view->HasAnim && ship->DefaultActiveSkill());
    Spawner charge("Battle/Effect/SkillChargeAP");
    ASSERT_TRUE(charge.Transform());
    SkillEventData data;
    // No target is set here: the skill alone has to lead the receiver to the ship that owns it,
    // whose Attack_Point the position is compared with.
    data.Skill = ship->DefaultActiveSkill();
    charge.SendSkillEventData(data);
    Frames(2);
    auto* receiver = charge.Transform()->GetComponent<BoneFollowReceiver>();
    ASSERT_TRUE(receiver && receiver->Follower);
    int bone = view->Anim->FindBone("Attack_Point");
    ASSERT_GE(bone, 0);
    EXPECT_LT(glm::length(receiver->Follower->GetObject().transform.Position() - view->Anim->BoneWorldPosition(bone)),
              1e-3f);
    Pool& pool = BattleViewAssets::Instance()->PoolOf("Battle/Effect/SkillChargeAP");
    // The two frames above have already run, so the charge is still out a little after 0.6 s and
    // back a little after 1.0 s; its time ends between the two checks.
    Seconds(0.6);
    EXPECT_TRUE(pool.IsSpawned(*charge.Transform()));
    Seconds(0.4);
    EXPECT_FALSE(pool.IsSpawned(*charge.Transform())) << "it gives itself back once its time has run";
}

} // namespace

} // namespace zorvan
