#pragma once

#include "battle/units/Modifier.h"
#include "battle/units/SkillParam.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"
#include "core/Subject.h"
#include "engine/scene/Reflection.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class AssetRequests;
class UnitLogic;

ZORVAN_ENUM(SkillAttr, int32_t, ReloadSpeed = 0);

/// A skill's own attributes; `ReloadSpeed` adds.
class SkillStatus : public Modifier<SkillAttr> {
public:
    SkillStatus();
};

/// The base of every battle skill. A skill is a data asset; each unit gets its own copy (made by `CloneData`, which
/// copies the parameters anew), awakes it, initialises it once and disposes it once.
class SkillLogic : public DataObject, public IParamHolder {
public:
    static constexpr int SkillMotionPriority = 7;

    SkillLogic() = default;
    SkillLogic(const SkillLogic& other);
    SkillLogic& operator=(const SkillLogic&) = delete;
    ~SkillLogic() override;

    std::string Visual;
    int PreviewLevel = 0;
    std::string Description;
    std::vector<std::shared_ptr<Param>> m_ParamList;

    bool IsInitialized = false;
    bool IsDisposed = false;
    UnitLogic* Owner = nullptr;
    bool IsPrimary = false;
    std::unique_ptr<SkillStatus> Status;

    bool HasVisual() const;
    std::vector<std::shared_ptr<Param>>& ParamList() override { return m_ParamList; }
    int Level() const override { return level; }
    FixedPoint CalcParamValue(const Param& param, std::optional<int> level) override;
    std::vector<Selector> SelectorDropdown() override;

    /// Runs `OnAwake` on a fresh copy.
    void BattleAwake();
    /// Once: owner, level and primary flag, the parameters indexed, the selectors bound, then `OnInit`.
    void Init(UnitLogic* owner, int level, bool isPrimary);
    void InitParamList();
    void InitSelector();
    /// Once: `OnDispose`.
    void Dispose();

    /// The final value of parameter `index`, zero without one.
    FixedPoint GetParamValue(int index, std::optional<int> level = std::nullopt);
    /// `Description` with each {i} replaced by parameter i's shown value; empty for a blank description.
    std::string GetDescription(std::optional<int> level = std::nullopt);
    ParamChain AddParam();
    /// The parameter at `index`, or a new one that is not added.
    ParamChain ChangeParam(int index);

    virtual bool IsLeaderSkill() const { return false; }
    /// Authoring defaults.
    virtual void Reset() {}
    /// Queues what the asset needs: its view when it names one.
    virtual void OnPreload(AssetRequests& queue);

    static void Reflect(TypeBuilder<SkillLogic>& type);

protected:
    virtual void OnAwake();
    virtual void OnInit() {}
    virtual void LoadSelector(std::vector<Selector*>& list) {}
    virtual void OnDispose();
    virtual FixedPoint OnCalcParamValue(const Param& param, int level) = 0;

    /// `value` x table[level held to 0..10] for a level-scaled parameter, else `value`.
    static FixedPoint Scale(const Param& param, int level, const std::array<FixedPoint, 11>& table);

private:
    int level = 0;
};

/// The base of active skills: cast by a player command, the auto-battle AI, an enemy state or a boss timeline.
class ActiveSkill : public SkillLogic {
public:
    ActiveSkill() = default;
    /// A copy has the parameters of the asset and a cast stream of its own.
    ActiveSkill(const ActiveSkill& other) : SkillLogic(other) {}
    /// Level 0 to 10: 1.00, 1.06, 1.12, 1.18, 1.24, 1.29, 1.34, 1.39, 1.43, 1.47, 1.50, each truncated to 32 bits.
    static const std::array<FixedPoint, 11>& ParamMultipliers();

    virtual bool CanCast() = 0;
    /// A further check made when a caller asks for a strict cast.
    virtual bool CanCastStrict() = 0;
    virtual void Cast() = 0;
    /// Every cast of this skill.
    Observable<ActiveSkill*> ObserveCast() const { return castSubject.AsObservable(); }

protected:
    FixedPoint OnCalcParamValue(const Param& param, int level) override;
    void NotifyCast() { castSubject.OnNext(this); }
    void OnDispose() override;

private:
    Subject<ActiveSkill*> castSubject;
};

/// The base of passive skills.
class PassiveSkill : public SkillLogic {
public:
    /// Level 0 to 10: 1.0 to 2.0 in steps of 0.1, each truncated to 32 bits.
    static const std::array<FixedPoint, 11>& ParamMultipliers();

protected:
    FixedPoint OnCalcParamValue(const Param& param, int level) override;
};

/// One skill slot of a unit: actives 0 to 8, passives 10 to 18.
ZORVAN_ENUM(SkillEnum, int32_t, None = -1, ActiveSkill1 = 0, ActiveSkill2 = 1, ActiveSkill3 = 2, ActiveSkill4 = 3,
            ActiveSkill5 = 4, ActiveSkill6 = 5, ActiveSkill7 = 6, ActiveSkill8 = 7, ActiveSkill9 = 8,
            PassiveSkill1 = 10, PassiveSkill2 = 11, PassiveSkill3 = 12, PassiveSkill4 = 13, PassiveSkill5 = 14,
            PassiveSkill6 = 15, PassiveSkill7 = 16, PassiveSkill8 = 17, PassiveSkill9 = 18);

class SkillEnumClass {
public:
    /// The unit's skill in that slot, or null.
    static SkillLogic* GetSkill(const UnitLogic& unit, SkillEnum skillEnum);
    /// False for a unit that is not alive or a slot without an active skill; else the result of a lenient cast.
    static bool TryCast(const UnitLogic& unit, SkillEnum skillEnum);
    /// True below 10, `None` included.
    static bool IsActive(SkillEnum skillEnum) { return static_cast<int32_t>(skillEnum) < 10; }
};

} // namespace zorvan
