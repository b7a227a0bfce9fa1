#pragma once

#include "BattleFixture.h"
#include "battle/enemies/skills/EnemySkill.h"
#include "battle/enemies/skills/EnemySkillTypes.h"
#include "battle/units/AnimData.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/UnitStatus.h"
#include "engine/scene/DataAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A battle of enemies that cast the skill assets a test writes out as XML, at weaponless player ships that only
/// stand and take it.
class EnemyFixture : public BattleFixture {
protected:
    static constexpr int ShipId = 1;
    static constexpr int GunPower = 100;

    void SetUp() override {
        BattleFixture::SetUp();
        RegisterEnemySkillTypes();
        MemoryMaster::Put(rows.Ships, ShipRow(ShipId, ShipType::BB));
        MemoryMaster::Put(rows.Ships, ShipRow(ShipId + 1, ShipType::DD));
    }

    template <typename T>
    static std::shared_ptr<T> Read(const std::string& xml) {
        std::vector<Diagnostic> diagnostics;
        auto asset = ReadDataAssetAs<T>(xml, "test", diagnostics);
        for (const Diagnostic& diagnostic : diagnostics) {
            ADD_FAILURE() << diagnostic.Text();
        }
        return asset;
    }

    /// A registered enemy at (x, z) whose first active skill is this asset; the unit makes its own copy.
    UnitLogic* AddCaster(int x, int z, const std::string& skillXml, int hp = 1000000) {
        int id = 100 + static_cast<int>(rows.Enemies.size());
        Enemy row = EnemyRow(id, ShipType::BB, ArmorType::Medium, hp);
        row.GunPower = GunPower;
        row.TorpedoPower = GunPower;
        row.ActiveSkill1 = 500 + id;
        Session().Assets.EnemySkills[row.ActiveSkill1] = Read<SkillLogic>(skillXml);
        MemoryMaster::Put(rows.Enemies, row);
        return AddEnemy(id, x, z);
    }
    /// A registered player ship with no weapon and no skill.
    PlayerLogic* AddTarget(int x, int z, int hp = 100000, ShipType type = ShipType::BB) {
        return AddShip(Unit(type == ShipType::DD ? ShipId + 1 : ShipId, x, z, hp));
    }
    template <typename T>
    static T* Skill(UnitLogic* unit) {
        return dynamic_cast<T*>(unit->ActiveSkills.at(0).get());
    }
    /// Gives the unit one animation with its event at `eventTime`.
    static void Motion(UnitLogic* unit, const std::string& name, FixedPoint eventTime) {
        AnimationTiming timing{name, FixedPoint(2), true, eventTime};
        unit->Status->SetAnimData(std::make_shared<AnimData>(std::vector<AnimationTiming>{timing}));
    }
    /// Runs frames until the battle time is `time`.
    void RunTo(FixedPoint time) {
        while (LsManager::FrameTime() < time) {
            Frames(1);
        }
    }
    static FixedPoint Now() { return LsManager::FrameTime(); }
    /// The battle time of frame n: n steps of a tenth, which is a hair over 0.1 in fixed point.
    static FixedPoint Frame(int n) { return FixedPoint::Tenth * FixedPoint(n); }
};

} // namespace zorvan
