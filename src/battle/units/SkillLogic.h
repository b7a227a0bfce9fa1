#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/Modifier.h"
#include "battle/units/SkillParam.h"
#include "battle/units/UnitAnimMotion.h"
#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/FixedVector.h"
#include "core/Observable.h"
#include "core/ReactiveProperty.h"
#include "core/Subject.h"
#include "engine/scene/Reflection.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zorvan {

class AssetRequests;
class FormatArg;
class StateWriter;
class UnitLogic;

/// A member that a copy of its owner does not share: the copy starts with a fresh value. For the run-time state
/// (streams, timers) of data assets that each unit copies.
template <typename T>
class Fresh {
public:
    Fresh() = default;
    Fresh(const Fresh&) : value() {}
    Fresh& operator=(const Fresh&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }

private:
    T value;
};

ZORVAN_ENUM(SkillAttr, int32_t, ReloadSpeed = 0);

/// A skill's own attributes; `ReloadSpeed` adds.
class SkillStatus : public Modifier<SkillAttr> {
public:
    SkillStatus();
};

class SkillAttrClass {
public:
    /// Whether the lower value of the attribute is the better one; the table is empty, so no skill attribute is.
    static bool SmallerIsBetter(SkillAttr attr);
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

    /// The asset's path, for messages; set by the loader, not stored in the asset.
    std::string Name;
    std::string Visual;
    int PreviewLevel = 0;
    std::string Description;
    std::vector<std::shared_ptr<Param>> m_ParamList;

    bool IsInitialized = false;
    bool IsDisposed = false;
    /// Authoring: the description at `PreviewLevel`, and the fault of its text when it does not format.
    std::string PreviewDescription;
    std::string PreviewError;
    std::string PreviewErrorDetail;
    /// Authoring: the tool's time stamp of the last preview; -1 before the first.
    int64_t PreviewTime = -1;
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

    /// Authoring: `PreviewDescription` at `PreviewLevel` and the fault of the text, once per time stamp of the tool.
    void Preview(int64_t editorTime = 0);
    bool HasPreviewDescription() const;
    bool HasPreviewError() const { return !PreviewError.empty(); }
    bool HasPreviewErrorDetail() const { return !PreviewErrorDetail.empty(); }
    /// Authoring: indexes the parameters, binds the selectors and previews the description, before the asset is
    /// written or checked.
    virtual void OnBeforeSerialize(int64_t editorTime = 0);

    virtual bool IsLeaderSkill() const { return false; }
    /// The run-time state of the copy, for the battle's state walk; the asset's own fields are not written.
    virtual void WriteState(StateWriter& out) const {}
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
    /// Each parameter's shown value at `level`, for the description's placeholders.
    std::vector<FormatArg> DescriptionArgs(std::optional<int> level);

    int level = 0;
};

/// What a cast, a release or a skill event carries: nothing, a position, a unit, an attack, a damage, a shell or a
/// torpedo.
using SkillEventValue = std::variant<std::monostate, FixedVector, UnitLogic*, AttackInfoPtr, DamageInfoPtr,
                                     BulletInfoPtr, std::shared_ptr<TorpedoLogic>>;

/// The cut-in of a ship as the simulation sees it: whose it is and how long it holds the battle.
struct SkillCutIn {
    int ShipId = 0;
    FixedPoint Duration;
};

/// One line of a range preview, in fixed point; the views draw it. `Start` and `End` are world positions with
/// `UseWorldSpace`, else points in the line object's own plane (x and z of the line are its local x and y).
struct LineParam {
    static constexpr FixedPoint MinZ = -FixedPoint::Half;
    static constexpr FixedPoint MaxZ = FixedPoint(5) / FixedPoint(2);

    FixedVector Start;
    FixedVector End;
    FixedPoint Width;
    bool UseWorldSpace = false;
    /// Recomputes the line each rendered frame from the line object's world position, when set.
    std::function<void(LineParam& self, FixedVector objectPos)> OnUpdate;
    FixedPoint ExtraWidth;

    LineParam& SetExtraWidth(FixedPoint value) {
        ExtraWidth = value;
        return *this;
    }
};

/// The base of active skills: cast by a player command, the auto-battle AI, an enemy state or a boss timeline. It
/// keeps the cooldown on battle time, holds the battle for the owner's cut-in and runs `OnCast` once the hold is
/// over. All times are battle times in seconds.
class ActiveSkill : public SkillLogic {
public:
    /// The share of the cooldown that idle time may carry over, and the floor of a negative cooldown.
    static constexpr FixedPoint CooldownExtra = FixedPoint::Half;

    ActiveSkill() = default;
    /// A copy has the asset's fields; its cooldown, streams and cut-in start afresh.
    ActiveSkill(const ActiveSkill& other);
    /// Level 0 to 10: 1.00, 1.06, 1.12, 1.18, 1.24, 1.29, 1.34, 1.39, 1.43, 1.47, 1.50, each truncated to 32 bits.
    static const std::array<FixedPoint, 11>& ParamMultipliers();

    FixedPoint InitialCooldown;
    FixedPoint DefaultCooldown;
    FixedPoint ActGCD = FixedPoint::One;
    std::string CutInMotionOverride;
    /// The owner ship's cut-in, looked up at initialisation; the combo clears it on its later items.
    std::optional<SkillCutIn> CutIn;
    /// False blocks casting without touching the cooldown.
    bool IsActivated = true;

    FixedPoint LastCastTime() const { return lastCastTime; }
    FixedPoint CooldownReadyTime() const { return cooldownReadyTime; }
    FixedPoint FinalCooldown() const { return finalCooldown.Value(); }
    Observable<FixedPoint> ObserveFinalCooldown() const { return finalCooldown.AsObservable(); }
    /// The `ReloadSpeed` item of the skill's attributes (origin 1); null before awake.
    SkillStatus::Item* ReloadSpeed() const;

    /// Activated and the cooldown ready; subclasses add their own conditions.
    virtual bool CanCast();
    /// Whether casting now would find something to hit; asked by strict casts and the auto-battle AI.
    virtual bool CanCastStrict() { return true; }
    virtual bool ShowCutIn() const { return true; }
    virtual UnitAnimMotion CutInMotion() const { return UnitAnimMotion::None; }
    /// Not cast in this frame, and the ready time reached.
    bool IsCooldownReady() const;
    /// The ready time less now; negative only with `allowNegative`.
    FixedPoint CurrentCooldown(bool allowNegative = false) const;
    /// A negative cooldown is raised to at least -`CooldownExtra` x the final cooldown; then as below.
    void SetCooldown(FixedPoint cooldown, bool force);
    /// Moves the ready time; without `force` only later.
    void SetCooldownByReadyTime(FixedPoint readyTime, bool force);
    /// Spends the cooldown, gives the owner its global cooldown, holds the battle for the cut-in and then runs the
    /// effect. Does nothing before `Init` or after disposal; readiness is the caller's to test.
    void Cast();

    /// The result of every completed cast.
    Observable<SkillEventValue> ObserveCast() const { return castSubject->AsObservable(); }
    /// The skill, when its cut-in presentation has ended.
    Observable<ActiveSkill*> ObserveAfterCutIn() const { return afterCutInSubject->AsObservable(); }
    /// The range preview's lines; none in the base.
    virtual void OnLoadSkillRange(std::vector<LineParam>& lines) {}

    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<ActiveSkill>& type);

protected:
    FixedPoint OnCalcParamValue(const Param& param, int level) override;
    void OnAwake() override;
    void OnInit() override;
    void OnDispose() override;
    /// The skill's effect, once the hold of the cut-in is over.
    virtual SkillEventValue OnCast() { return {}; }

private:
    void PlayCutIn();
    void AfterCutIn();

    FixedPoint lastCastTime;
    FixedPoint cooldownReadyTime;
    FixedPoint oldCooldown;
    ReactiveProperty<FixedPoint> finalCooldown;
    Fresh<Subject<SkillEventValue>> castSubject;
    Fresh<Subject<ActiveSkill*>> afterCutInSubject;
    CompositeDisposable watches;
};

/// The base of passive skills: switched on at the first simulated frame after initialisation, off at disposal.
class PassiveSkill : public SkillLogic {
public:
    /// Level 0 to 10: 1.0 to 2.0 in steps of 0.1, each truncated to 32 bits.
    static const std::array<FixedPoint, 11>& ParamMultipliers();

    PassiveSkill() = default;
    PassiveSkill(const PassiveSkill& other) : SkillLogic(other), m_ActivateOnInit(other.m_ActivateOnInit) {}

    bool m_ActivateOnInit = true;

    bool IsActivated() const { return activated; }
    /// True activates, false deactivates.
    void SetIsActivated(bool value);
    /// Only once initialised, while not disposed and not active.
    void Activate();
    /// Only while active.
    void Deactivate();
    Observable<PassiveSkill*> ObserveActivate() const { return activateSubject->AsObservable(); }
    Observable<PassiveSkill*> ObserveDeactivate() const { return deactivateSubject->AsObservable(); }

    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<PassiveSkill>& type);

protected:
    FixedPoint OnCalcParamValue(const Param& param, int level) override;
    void OnInit() override;
    void OnDispose() override;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    bool activated = false;
    Fresh<Subject<PassiveSkill*>> activateSubject;
    Fresh<Subject<PassiveSkill*>> deactivateSubject;
    Disposable pendingActivation;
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
