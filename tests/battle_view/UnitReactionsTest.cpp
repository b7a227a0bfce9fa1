#include "BattleClient.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/Burning.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Flooding.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitStatus.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/DamageText.h"
#include "battle/view/effects/HpBar.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

namespace zorvan {

namespace {

/// What a ship's view shows of what befalls it in the running sample battle: numbers and status icons.
class UnitReactionsTest : public StartedBattleClient {
protected:
    void Started() override { ship = GameManager::PlayerUnits().begin()->second; }

    /// A blow on the ship; `hit` false is a miss.
    DamageInfoPtr Blow(int damage, bool hit = true, bool dot = false) {
        auto attack = std::make_shared<AttackInfo>();
        attack->Target = ship;
        attack->DamageType = DamageType::MediumAP;
        attack->IsHit = hit;
        attack->IsDot = dot;
        auto info = std::make_shared<DamageInfo>(attack);
        info->Damage = damage;
        return info;
    }

    /// The texts of the numbers showing now, in no particular order.
    std::vector<std::string> Numbers() {
        std::vector<std::string> shown;
        for (DamageText* text : GetWorld().FindObjectsOfType<DamageText>()) {
            if (Label* label = text->GetObject().GetComponent<Label>();
                label && text->GetObject().ActiveInHierarchy()) {
                shown.push_back(label->text);
            }
        }
        return shown;
    }

    int Showing(const std::string& text) {
        int count = 0;
        for (const std::string& shown : Numbers()) {
            count += shown == text;
        }
        return count;
    }

    UnitLogic* ship = nullptr;
};

TEST_F(UnitReactionsTest, FiveHitsInOneFrameShowFiveNumbersOverHalfASecondAndOtherBlowsNone) {
    // Odd sums that no shot of the battle itself deals.
    for (int i = 0; i < 5; ++i) {
        ship->TakeDamageSubject.OnNext(Blow(7771));
    }
    ship->TakeDamageSubject.OnNext(Blow(7772, false));
    ship->TakeDamageSubject.OnNext(Blow(7773, true, true));
    ship->TakeDamageSubject.OnNext(Blow(0));
    // The numbers shown so far: each is a text of its own while it lasts.
    std::set<const DamageText*> shown;
    std::vector<int> seen;
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1);
        for (DamageText* text : GetWorld().FindObjectsOfType<DamageText>()) {
            const Label* label = text->GetObject().GetComponent<Label>();
            if (label && label->text == "7771" && text->GetObject().ActiveInHierarchy()) {
                shown.insert(text);
            }
        }
        seen.push_back(static_cast<int>(shown.size()));
    }
    // One a tenth of a second at most, so the fifth comes only in the last tenth of the half second.
    EXPECT_LE(seen[1], 1);
    EXPECT_LE(seen[8], 3);
    EXPECT_EQ(seen[14], 5) << "after half a second";
    EXPECT_EQ(seen[17], 5) << "and no more";
    EXPECT_EQ(Showing("7772"), 0);
    EXPECT_EQ(Showing("7773"), 0);
    EXPECT_EQ(Showing("0"), 0);
}

TEST_F(UnitReactionsTest, HealsWithinATenthOfASecondShowOneNumberRoundedUp) {
    ship->Status->Hp.Set(ship->Status->MaxHp.Value() - FixedPoint(50));
    for (FixedPoint amount : {FixedPoint(5) / FixedPoint(2), FixedPoint(5) / FixedPoint(4)}) {
        auto heal = std::make_shared<HealInfo>();
        heal->Source = ship;
        heal->Target = ship;
        heal->Value = amount;
        heal->Apply();
    }
    Seconds(0.3);
    EXPECT_EQ(Showing("+4"), 1);
    EXPECT_EQ(Showing("+3"), 0);
    EXPECT_EQ(Showing("+2"), 0);
}

TEST_F(UnitReactionsTest, AFireAndAFloodLightTheirIconsOnTheBarUntilTheyEnd) {
    HpBar* bar = UnitVisual::Get(ship)->HpBar.Get();
    ASSERT_TRUE(bar && bar->burn && bar->flood);
    EXPECT_FALSE(bar->burn->Enabled());
    EXPECT_FALSE(bar->flood->Enabled());
    ship->Effect->Apply(std::make_shared<Burning>(FixedPoint(1), FixedPoint(1), nullptr));
    ship->Effect->Apply(std::make_shared<Flooding>(FixedPoint(1), nullptr));
    Frames(1);
    EXPECT_TRUE(bar->burn->Enabled());
    EXPECT_TRUE(bar->flood->Enabled());
    // The fire lasts a second, the flood five.
    Seconds(2);
    EXPECT_FALSE(bar->burn->Enabled());
    EXPECT_TRUE(bar->flood->Enabled());
    Seconds(4);
    EXPECT_FALSE(bar->flood->Enabled());
}

// A collider shot's record starts at the guns, where its flash shows, as a shell's does; one placed apart from
// its ship keeps its own spot on the water at the guns' height. The end point moves with the start.
TEST_F(UnitReactionsTest, AColliderShotsRecordStartsAtTheAttackAnchor) {
    std::vector<BulletInfoPtr> shots;
    Disposable seen = ship->BulletSubject.AsObservable().Subscribe([&](const BulletInfoPtr& shot) {
        if (shot && shot->IsCollider()) {
            shots.push_back(shot);
        }
    });
    glm::vec3 anchor = UnitVisual::Get(ship)->AttackAnchorPosition();
    glm::vec3 centre(ship->Pos().x.ToFloat(), 0.5f, ship->Pos().z.ToFloat());
    ASSERT_GT(glm::distance(anchor, centre), 0.05f) << "the guns stand apart from the ship's centre";
    auto atShip = BulletColliderLogic::Create(ship);
    atShip->SetDamageType(DamageType::SmallAP).SetTravelDist(FixedPoint(2)).DoneCreating();
    auto apart = BulletColliderLogic::Create(ship);
    apart->SetDamageType(DamageType::SmallAP).SetPosDelta({0, 0, FixedPoint(1)}).DoneCreating();
    seen.Dispose();
    ASSERT_EQ(shots.size(), 2u);
    const FixedVector& start = shots[0]->SourcePos;
    EXPECT_NEAR(start.x.ToFloat(), anchor.x, 1e-3f);
    EXPECT_NEAR(start.y.ToFloat(), anchor.y, 1e-3f);
    EXPECT_NEAR(start.z.ToFloat(), anchor.z, 1e-3f);
    EXPECT_EQ(shots[0]->TargetPos - start, atShip->FinalPos - atShip->Pos());
    const FixedVector& placed = shots[1]->SourcePos;
    EXPECT_EQ(placed.x, apart->Pos().x);
    EXPECT_EQ(placed.z, apart->Pos().z);
    EXPECT_NEAR(placed.y.ToFloat(), anchor.y, 1e-3f);
    EXPECT_EQ(shots[1]->TargetPos - placed, apart->FinalPos - apart->Pos());
}

// A shell that hits is drawn to where the target's view takes its hits, not to its tile; a miss keeps the attack's
// own aim point.
TEST_F(UnitReactionsTest, AHittingShellsRecordAimsAtTheDamageAnchor) {
    glm::vec3 anchor = UnitVisual::Get(ship)->DamageAnchor().transform.Position();
    ASSERT_GT(glm::distance(anchor, glm::vec3(ship->Pos().x.ToFloat(), 0, ship->Pos().z.ToFloat())), 0.05f)
        << "the hits land apart from the ship's tile";
    for (bool hit : {true, false}) {
        auto attack = std::make_shared<AttackInfo>();
        attack->Source = ship;
        attack->Target = ship;
        attack->DamageType = DamageType::MediumAP;
        attack->IsHit = hit;
        attack->TargetPos = ship->Pos() + FixedVector(1, 0, 0);
        BulletInfoPtr shell = ToBulletInfo(attack, false);
        ASSERT_TRUE(shell);
        if (hit) {
            EXPECT_NEAR(shell->TargetPos.x.ToFloat(), anchor.x, 1e-3f);
            EXPECT_NEAR(shell->TargetPos.y.ToFloat(), anchor.y, 1e-3f);
            EXPECT_NEAR(shell->TargetPos.z.ToFloat(), anchor.z, 1e-3f);
        } else {
            EXPECT_EQ(shell->TargetPos, attack->TargetPos);
        }
    }
}

} // namespace

} // namespace zorvan
