#pragma once

#include "battle/enemies/bosses/AddonTimeline.h"
#include "battle/enemies/skills/EnemySkill.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitCreation.h"

#include <vector>

namespace zorvan {

/// One enemy the summon can call: its Enemy id and factors, as authored; the cell is chosen at each summon.
struct SummonInfo : CreateEnemyInfo {
    static void Reflect(TypeBuilder<SummonInfo>& type);
};

/// Boss 1891's summon: escorts onto the boss's column, row by row, while the field holds fewer enemies than a
/// cap. It may be cast while the boss moves.
class Boss1891Summon : public CloneableData<Boss1891Summon, EnemySkill> {
public:
    /// Enemies on the field, spawning ones included, must number fewer than this; below 1 there is no cap.
    int SummonIfLessThan = 3;
    /// Summons per release, both bounds included.
    IntPair CountPerCast{1, 2};
    std::vector<SummonInfo> InfoList;

    void Reset() override;
    void OnPreload(AssetRequests& queue) override;
    bool CheckLimit() const;

    static void Reflect(TypeBuilder<Boss1891Summon>& type);

protected:
    void OnInit() override;
    bool MovingCast() const override { return true; }
    bool OnCheckCanCast() override;
    void OnRelease(const SkillEventValue& value) override;

private:
    bool scaled = false;
};

} // namespace zorvan
