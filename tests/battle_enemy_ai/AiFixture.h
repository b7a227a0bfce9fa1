#pragma once

#include "BattleFixture.h"
#include "battle/enemies/ai/AiRunner.h"
#include "battle/enemies/ai/EnemyAI.h"
#include "battle/enemies/ai/EnemyAiTypes.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/SkillLogic.h"
#include "engine/scene/DataAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// An active skill that records the battle times of its effects.
class RecordingSkill final : public CloneableData<RecordingSkill, ActiveSkill> {
public:
    std::vector<FixedPoint> casts;

protected:
    SkillEventValue OnCast() override {
        casts.push_back(LsManager::FrameTime());
        return {};
    }
};

/// A battle with a gun ship and enemies whose machines a test writes as the inside of an AI asset.
class AiFixture : public BattleFixture {
protected:
    static constexpr int ShipId = 1;
    static constexpr int GunId = 10;
    static constexpr int ShortGunId = 11;
    static constexpr int EnemyId = 700;
    static constexpr int SkillId = 900;

    void SetUp() override {
        BattleFixture::SetUp();
        RegisterEnemyAiTypes();
        MemoryMaster::Put(rows.Ships, ShipRow(ShipId, ShipType::BB));
        MemoryMaster::Put(rows.Equipments, WeaponRow(GunId, DamageType::SmallHE, ShootRangeType::Short, 1, 100000));
        MemoryMaster::Put(rows.Equipments,
                          WeaponRow(ShortGunId, DamageType::SmallHE, ShootRangeType::Short, 1, 100000));
        Enemy enemy = EnemyRow(EnemyId, ShipType::DD, ArmorType::Medium, 1000, {ShortGunId});
        enemy.ActiveSkill1 = SkillId;
        MemoryMaster::Put(rows.Enemies, enemy);
    }

    /// The AI asset of a machine whose states are `states`, with its events declared.
    static std::shared_ptr<EnemyAI> Machine(const std::string& states, const std::string& declarations = {}) {
        std::string xml = "<EnemyAI><StateMachine name=\"Test\">" + declarations + states + "</StateMachine></EnemyAI>";
        std::vector<Diagnostic> diagnostics;
        auto asset = ReadDataAssetAs<EnemyAI>(xml, "test", diagnostics);
        for (const Diagnostic& diagnostic : diagnostics) {
            ADD_FAILURE() << diagnostic.Text();
        }
        return asset;
    }

    RecordingSkill* Skill(UnitLogic* unit) { return dynamic_cast<RecordingSkill*>(unit->ActiveSkills.at(0).get()); }

    void UseSkill(FixedPoint initial, FixedPoint cooldown) {
        auto skill = std::make_shared<RecordingSkill>();
        skill->InitialCooldown = initial;
        skill->DefaultCooldown = cooldown;
        skill->ActGCD = 0;
        Session().Assets.EnemySkills[SkillId] = skill;
    }

    /// A registered enemy at a cell whose machine runs from the next frame.
    UnitLogic* AddAiEnemy(int x, int z, const std::shared_ptr<EnemyAI>& ai) {
        if (!Session().Assets.EnemySkills.contains(SkillId)) {
            UseSkill(0, 5);
        }
        UnitLogic* enemy = AddEnemy(EnemyId, x, z);
        runner = LsAgent::Create<AiRunner>(true, ai->StateMachine.machine, *enemy);
        return enemy;
    }
    std::string State() const { return std::string(runner->Machine().CurrentStateName()); }

    std::shared_ptr<AiRunner> runner;
};

} // namespace zorvan
