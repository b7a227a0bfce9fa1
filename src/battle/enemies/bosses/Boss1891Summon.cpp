/*
 * Summons enemies from a list while the field holds fewer than a cap. OnInit scales the listed
 * factors, OnCheckCanCast gates the cast, and OnRelease draws the first row, the count and the
 * first entry, then walks from cell to cell and checks the cap again before each summon.
 */
#include "battle/enemies/bosses/Boss1891Summon.h"

#include "battle/lockstep/LsRand.h"
#include "battle/units/AssetRequests.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"

namespace zorvan {

void SummonInfo::Reflect(TypeBuilder<SummonInfo>& type) {
    // The fields are the request's own, read into the derived record.
    type.Field<int>("DataId", &SummonInfo::DataId)
        .Field<FixedPoint>("HpFactor", &SummonInfo::HpFactor)
        .Field<FixedPoint>("PowerFactor", &SummonInfo::PowerFactor);
}

void Boss1891Summon::Reset() {
    EnemySkill::Reset();
    SummonIfLessThan = 3;
    CountPerCast = {1, 2};
}

void Boss1891Summon::OnPreload(AssetRequests& queue) {
    EnemySkill::OnPreload(queue);
    for (const SummonInfo& info : InfoList) {
        queue.LoadEnemyUnit(info.DataId);
    }
}

void Boss1891Summon::OnInit() {
    EnemySkill::OnInit();
    // The escorts scale with the battle like the boss, once per skill.
    if (!scaled && Owner && Owner->Status) {
        // Set so that a second OnInit does not multiply again: a factor of 2 under a boss factor
        // of 1.5 stays 3 and does not become 4.5.
        scaled = true;
        for (SummonInfo& info : InfoList) {
            info.HpFactor = info.HpFactor * Owner->Status->HpFactor;
            info.PowerFactor = info.PowerFactor * Owner->Status->PowerFactor;
        }
    }
}

bool Boss1891Summon::CheckLimit() const {
    if (SummonIfLessThan < 1) {
        return true;
    }
    GameManagerInstance* manager = GameManager::Instance();
    if (!manager) {
        return false;
    }
    // Enemies still spawning count too: with a cap of 3, one on the field and one spawning pass,
    // one more does not.
    size_t onField = manager->EnemyUnits.size() + manager->SpawningEnemies.size();
    return onField < static_cast<size_t>(SummonIfLessThan);
}

bool Boss1891Summon::OnCheckCanCast() {
    return !InfoList.empty() && CheckLimit();
}

void Boss1891Summon::OnRelease(const SkillEventValue&) {
    GameManagerInstance* manager = GameManager::Instance();
    if (!Owner || !manager) {
        return;
    }
    FixedVector origin = RoundToCell(Owner->Pos());
    int x0 = origin.x.ToInt();
    int z0 = origin.z.ToInt();
    int column = x0;
    int row = LsRand::Range(0, 3);
    int count = LsRand::Range(CountPerCast.x, CountPerCast.y + 1);
    int start = LsRand::Range(0, static_cast<int>(InfoList.size()));
    if (count < 1 || InfoList.empty()) {
        return;
    }
    for (int k = 0; k < count && CheckLimit(); ++k) {
        // Steps over the boss's own cell; rows run from 0 to 2 and wrap.
        if (column == x0 && row == z0) {
            row = (row + 1) % 3;
        }
        // With the boss in one of the three rows, its column has two free cells, so the third
        // summon opens the next column. For a boss in row 1 and a first row of 0, the summons land
        // in rows 0 and 2 of its column, then in row 0 of the next.
        if (k % 3 == 2) {
            ++column;
        }
        // The list repeats from the drawn entry: two entries and a start of 1 give 1, 0, 1.
        SummonInfo& entry = InfoList[static_cast<size_t>((k + start) % static_cast<int>(InfoList.size()))];
        entry.SetPos(column, row);
        entry.RerollStartPos();
        if (UnitLogic* unit = manager->CreateEnemyUnit(entry, true, false, false)) {
            // Slid in along the boss's column; registered on battle time, the views only show the entrance.
            Util::DoSpawnAnimAndRegister(*unit, true);
        }
        row = (row + 1) % 3;
    }
}

void Boss1891Summon::Reflect(TypeBuilder<Boss1891Summon>& type) {
    type.Base<EnemySkill>()
        .Field("SummonIfLessThan", &Boss1891Summon::SummonIfLessThan)
        .Field("CountPerCast", &Boss1891Summon::CountPerCast)
        .Field("InfoList", &Boss1891Summon::InfoList);
}

} // namespace zorvan
