/*
 * Puts a boss into the battle of the AI fixture, with an add-on the test supplies as XML. SetUp
 * stores the enemy rows; AddBoss parses the add-on, files it under the name that the row of BossId
 * carries, then creates and registers the unit. Hit sends damage through the ordinary attack
 * procedure, so an add-on can react to it.
 */
#pragma once

#include "AiFixture.h"
#include "battle/enemies/bosses/BossTypes.h"
#include "battle/units/AttackInfo.h"

#include <string>
#include <vector>

namespace zorvan {

/// Bosses of rows of the test's own, whose add-on a test writes as XML.
class BossFixture : public AiFixture {
protected:
    static constexpr int BossId = 1891;
    static constexpr int BodyId = 1892;
    static constexpr int EscortId = 1893;

    void SetUp() override {
        AiFixture::SetUp();
        RegisterBossTypes();
        for (int id : {BossId, BodyId}) {
            Enemy boss = EnemyRow(id, ShipType::BB, ArmorType::Heavy, 10000, {ShortGunId});
            boss.EnemyType = EnemyType::Boss;
            // Only BossId names an add-on; a unit made from BodyId has none to hold back a killing
            // blow.
            boss.Addon = id == BossId ? "Boss" : "";
            boss.ActiveSkill1 = SkillId;
            MemoryMaster::Put(rows.Enemies, boss);
        }
        MemoryMaster::Put(rows.Enemies, EnemyRow(EscortId, ShipType::DD, ArmorType::Light, 500));
    }

    template <typename T>
    static std::shared_ptr<T> Asset(const std::string& xml) {
        std::vector<Diagnostic> diagnostics;
        auto asset = ReadDataAssetAs<T>(xml, "test", diagnostics);
        // ADD_FAILURE marks the test as failed but does not stop it, so the asset is still
        // returned.
        for (const Diagnostic& diagnostic : diagnostics) {
            ADD_FAILURE() << diagnostic.Text();
        }
        return asset;
    }
    UnitLogic* AddBoss(const std::string& addonXml, int x = 6, int z = 1) {
        Session().Assets.Addons["Boss"] = Asset<UnitAddon>(addonXml);
        // A skill stored before this call is kept; otherwise the boss gets a recording skill
        // without cooldown.
        if (!Session().Assets.EnemySkills.contains(SkillId)) {
            UseSkill(0, 0);
        }
        CreateEnemyInfo info = CreateEnemyInfo::New(BossId, 1, 1).SetPos(x, z);
        UnitLogic* boss = Manager().CreateEnemyUnit(info, true, false, false);
        boss->Register();
        return boss;
    }
    /// A blow that would sink anything, from the first ship of the fleet (one is made when there is none).
    void Hit(UnitLogic* target, int power = 1000000) {
        if (Manager().PlayerCache.empty() && !shooter) {
            MemoryMaster::Put(rows.Ships, ShipRow(ShipId, ShipType::BB));
            shooter = AddShip(Unit(ShipId, 0, 0));
        }
        UnitLogic* source = shooter ? shooter : Manager().PlayerCache.front();
        auto hit = AttackInfo::NewProcedure();
        hit->SetSource(source).SetTarget(target).SetDamageType(DamageType::Special).SetPower(power).SetIsHit(true);
        hit->Apply();
    }
    // Stays set once Hit has made a ship, and later hits then prefer it to the fleet's first.
    PlayerLogic* shooter = nullptr;

    static FixedPoint Time(int frames) { return FixedPoint::Tenth * FixedPoint(frames); }
};

} // namespace zorvan
