#include "battle/enemies/skills/EnemySkill.h"
#include "battle/enemies/skills/EnemySkillTypes.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/sample/ContentFolder.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "core/Log.h"
#include "sample/BattleRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace zorvan {
namespace {

/// Plays a stage of the enemies' skills on auto; returns the casts by skill asset, made by the enemies' own
/// behaviour or boss add-ons.
std::map<std::string, int> PlayCasting(const std::string& stage, int32_t seed, RunResult& result) {
    static ContentFolder content(ZORVAN_BATTLE_CONTENT);
    std::map<std::string, int> casts;
    std::set<SkillLogic*> watched;
    bool started = false;
    RunOptions options;
    options.stage = stage;
    options.seed = seed;
    options.frameHashes = true;
    options.onFrameHash = [&](int, const std::string&) {
        if (started) {
            return;
        }
        started = true;
        // Watches every skill of the field; ends with the battle's loop.
        LsObservable::EverySimulate().Subscribe([&casts, &watched](int32_t) {
            for (const auto& [id, unit] : GameManager::EnemyUnits()) {
                for (const auto& skill : unit->ActiveSkills) {
                    auto* enemySkill = dynamic_cast<EnemySkill*>(skill.get());
                    if (!enemySkill) {
                        continue;
                    }
                    if (watched.insert(enemySkill).second) {
                        std::string name = enemySkill->Name.substr(enemySkill->Name.rfind('/') + 1);
                        enemySkill->ObserveCast().Subscribe([&casts, name](const SkillEventValue&) { ++casts[name]; });
                    }
                }
            }
        });
    };
    result = RunBattle(content, options);
    return casts;
}

TEST(EnemySkillStages, EveryStagePlaysToItsEndWithItsSkillsCastOverManySeeds) {
    RegisterEnemySkillTypes();
    const std::map<std::string, std::vector<std::string>> stages = {{"101", {"101", "102", "103"}},
                                                                    {"102", {"104", "105", "106"}},
                                                                    {"103", {"107", "108", "109"}},
                                                                    {"104", {"110", "111", "112", "114"}}};
    for (const auto& [stage, skills] : stages) {
        for (int32_t seed = 1; seed <= 12; ++seed) {
            Log::ResetErrorCount();
            RunResult result;
            std::map<std::string, int> casts = PlayCasting(stage, seed, result);
            EXPECT_NE(result.result, GameResult::None) << stage << " seed " << seed;
            EXPECT_EQ(Log::ErrorCount(), 0) << stage << " seed " << seed;
            for (const std::string& skill : skills) {
                EXPECT_GT(casts[skill], 0) << stage << " seed " << seed << " skill " << skill;
            }
        }
    }
}

// The stages of the sortie route where a player meets the enemies' skills, the AI-steered enemies and the bosses:
// each plays to its end with no logged error, and over the seeds every skill named is cast. One seed is played, and
// the next only while a named skill is still uncast, up to three: on some seeds the battle ends before a late enemy
// gets to cast, and any change to the development fleet's own skills can move a stage onto such a seed.
TEST(EnemySkillStages, TheSortieRouteFieldsEveryEnemySkillAndBoss) {
    RegisterEnemySkillTypes();
    const std::map<std::string, std::vector<std::string>> stages = {{"1020102", {"101", "102"}},
                                                                    {"1020104", {"103", "109"}},
                                                                    {"1020106", {"105", "107"}},
                                                                    {"1020107", {"179101", "113"}},
                                                                    {"1020202", {"104", "106"}},
                                                                    {"1020203", {"108"}},
                                                                    {"1020207", {"179201", "113"}},
                                                                    {"1030102", {"701", "702"}},
                                                                    {"1030104", {"701", "110"}},
                                                                    {"1030106", {"701", "702", "112"}},
                                                                    {"1030107", {"1891"}},
                                                                    {"1030202", {"111"}},
                                                                    {"1030203", {"701", "702", "703"}},
                                                                    {"1030207", {"179301"}},
                                                                    {"1040107", {"1991", "1992", "1993"}},
                                                                    {"1040207", {"179302"}}};
    for (const auto& [stage, skills] : stages) {
        std::map<std::string, int> total;
        auto uncast = [&] {
            return std::any_of(skills.begin(), skills.end(),
                               [&](const std::string& skill) { return total[skill] == 0; });
        };
        for (int32_t seed = 1; seed <= 3 && (seed == 1 || uncast()); ++seed) {
            Log::ResetErrorCount();
            RunResult result;
            for (const auto& [skill, count] : PlayCasting(stage, seed, result)) {
                total[skill] += count;
            }
            EXPECT_NE(result.result, GameResult::None) << stage << " seed " << seed;
            EXPECT_EQ(Log::ErrorCount(), 0) << stage << " seed " << seed;
        }
        for (const std::string& skill : skills) {
            EXPECT_GT(total[skill], 0) << stage << " skill " << skill;
        }
    }
}

// A new player's real ships, at the level the road gives by lane 10301, win its boss stage, but the boss holds out
// long enough to use its skills.
TEST(EnemySkillStages, ARoadLevelFleetWinsTheBossStageAfterMoreThanAMinute) {
    RegisterEnemySkillTypes();
    ContentFolder content(ZORVAN_BATTLE_CONTENT);
    for (int32_t seed = 1; seed <= 3; ++seed) {
        Log::ResetErrorCount();
        RunOptions options;
        options.stage = "1030107";
        options.seed = seed;
        options.fleetFile = std::string(ZORVAN_FLEETS) + "/road-11.xml";
        options.contentTables = true;
        RunResult result = RunBattle(content, options);
        EXPECT_EQ(result.result, GameResult::Win) << "seed " << seed;
        EXPECT_GE(result.frames, 600) << "seed " << seed << ": the boss went down within a minute";
        EXPECT_EQ(Log::ErrorCount(), 0) << "seed " << seed;
    }
}

// The enemies' figures time their motions: a boss's shots leave at its attack motion's event.
TEST(EnemySkillStages, EnemiesTakeTheMotionTimingsOfTheirFigures) {
    ContentFolder content(ZORVAN_BATTLE_CONTENT);
    std::map<int, FixedPoint> attackDelays;
    RunOptions options;
    options.stage = "1040107";
    options.seed = 1;
    options.maxFrames = 400;
    options.frameHashes = true;
    options.onFrameHash = [&](int, const std::string&) {
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            attackDelays[unit->Status->ShipId] = unit->Status->AttackDelay;
        }
    };
    Log::ResetErrorCount();
    RunBattle(content, options);
    Log::ResetErrorCount();
    ASSERT_TRUE(attackDelays.contains(9103)) << "the multi-part boss came out";
    EXPECT_NEAR(attackDelays[9103].ToDouble(), 0.5, 1e-6) << "the boss figure's attack event, not the default 0.3";
}

} // namespace
} // namespace zorvan
