#pragma once

#include "battle/enemies/bosses/AddonTimeline.h"
#include "battle/units/BattleSE.h"
#include "battle/units/UnitAddon.h"
#include "battle/units/UnitAnimMotion.h"
#include "core/CompositeDisposable.h"
#include "core/Subject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// A boss of four enemy units: the body, which carries this add-on, two hands and a sleep guard beside it. In its
/// normal phase body and hands fight and a normal timeline runs; once the body has lost a share of its HP it falls
/// asleep: it cannot be hurt and heals slowly until the player beats both hands down to 1 HP, then it wakes.
class BossMultiPart : public CloneableData<BossMultiPart, UnitAddon> {
public:
    struct OverrideItem {
        std::string From;
        std::string To;
        static void Reflect(TypeBuilder<OverrideItem>& type);
    };

    /// What the views must show of the boss; the simulation never waits on them.
    struct Notice {
        enum class Kind {
            HpBar,
            GuardEffect,
            Effect,
            RemoveEffect,
            Sound,
            ShareMotion,
            HideShipTypeImage,
            ShipTypeIcon,
            DestroyTrail
        };
        Kind kind = Kind::HpBar;
        UnitLogic* unit = nullptr;
        bool visible = false;
        std::string name;
        eBattleSEType sound = eBattleSEType::None;
        FixedPoint delay;
        /// Ties an effect to its later removal.
        int handle = 0;
        std::shared_ptr<zorvan::MotionOverride> motionOverride;
    };

    std::string ShipTypeIcon;
    int TopHandId = 0;
    IntPair TopHandOffset{1, 1};
    int BottomHandId = 0;
    IntPair BottomHandOffset{1, -1};
    int SleepGuardId = 0;
    IntPair SleepGuardOffset{1, 0};
    FixedPoint EnsureHandHpRatio = FixedPoint::Half;
    FixedPoint DamageRatioToSleep = FixedPoint::Half;
    std::vector<AddonTimelineAction> NormalActions;
    FixedPoint HealInterval = 3;
    FixedPoint HealRatio = FixedPoint(1) / FixedPoint(100);
    std::vector<AddonTimelineAction> SleepActions;
    int MotionPriority = UnitAnimMotionClass::Priority(UnitAnimMotion::Wreck) - 1;
    FixedPoint BornMotionDelay;
    std::string BornMotion;
    FixedPoint RegisterDelay;
    std::string EnterNormalMotion = "event_sleep_end";
    FixedPoint EnterNormalDelay;
    std::string EnterSleepMotion = "event_sleep";
    FixedPoint EnterSleepDelay;
    std::vector<OverrideItem> SleepMotionOverride{{"normal", "sleep"}};
    eBattleSEType BornSound = eBattleSEType::None;
    eBattleSEType EnterNormalSound = eBattleSEType::None;
    eBattleSEType EnterSleepSound = eBattleSEType::None;
    FixedPoint BornSoundDelay;
    FixedPoint EnterNormalSoundDelay;
    FixedPoint EnterSleepSoundDelay;
    std::string GuardEffect;
    FixedPoint GuardEffectInterval = FixedPoint::Half;
    std::string TopHandBroken;
    std::string BottomHandBroken;

    BossMultiPart() = default;
    /// A copy for a unit starts without parts or phase.
    BossMultiPart(const BossMultiPart& other);

    bool HandleSpawnAnim() const override { return true; }
    bool HandleRegister() const override { return true; }
    void OnPreload(AssetRequests& queue) override;

    UnitLogic* TopHand() const { return topHand; }
    UnitLogic* BottomHand() const { return bottomHand; }
    UnitLogic* SleepGuard() const { return sleepGuard; }
    bool IsAsleep() const { return asleep; }

    /// Every notice of every multi-part boss, for the views.
    static Subject<Notice>& Notices();

    static void Reflect(TypeBuilder<BossMultiPart>& type);

protected:
    void OnInit() override;
    void OnRegister() override;

private:
    UnitLogic* CreatePart(int id, IntPair offset);
    void NormalPhase();
    void EnterSleep();
    void SleepPhase();
    void EnterNormal();
    void NormalPhaseHand(UnitLogic* hand, bool& disabled);
    void OnHandDisabled(UnitLogic* hand, int index, const std::string& effect, bool& disabled);
    void SpawnGuardEffect(UnitLogic* unit);
    /// Runs `step` at the first simulate step in which the body can act, in a frame after the battle time that
    /// `since` comes to hold.
    Disposable WhenBodyCanAct(std::shared_ptr<std::optional<FixedPoint>> since, std::function<void()> step);
    /// Notes the time once both hands are down.
    void NoteHandsBeaten();
    void Tell(Notice notice) const;
    void SetHpBar(UnitLogic* unit, bool visible) const;
    void Sound(eBattleSEType sound, FixedPoint delay) const;

    UnitLogic* topHand = nullptr;
    UnitLogic* bottomHand = nullptr;
    UnitLogic* sleepGuard = nullptr;
    bool topHandDisabled = false;
    bool bottomHandDisabled = false;
    bool asleep = false;
    std::shared_ptr<std::optional<FixedPoint>> handsBeatenAt;
    std::shared_ptr<CompositeDisposable> phaseChangeBegin;
    std::shared_ptr<CompositeDisposable> phaseChangeEnd;
    std::map<std::string, std::string> sleepMotionOverrideDict;
    std::map<int, FixedPoint> lastGuardTime;
    std::shared_ptr<zorvan::MotionOverride> motionOverride;
    int nextHandle = 0;
};

} // namespace zorvan
