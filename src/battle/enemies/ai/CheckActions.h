#pragma once

#include "battle/enemies/ai/AiStateAction.h"

namespace zorvan {

/// Sends an event by the unit's HP percentage (its floor): above `maxPercent`, below `minPercent`, or between.
class HpCheck : public CloneableData<HpCheck, AiStateAction>, public IOnSimulate {
public:
    IntParam minPercent;
    IntParam maxPercent;
    EventParam higherEvent;
    EventParam betweenEvent;
    EventParam lowerEvent;
    BoolParam everySimulate;

    void Reset() override { maxPercent.value = 100; }
    void OnSimulate() override;
    std::string ErrorCheck() const override;

    static void Reflect(TypeBuilder<HpCheck>& type);
};

/// Sends an event for each zone the unit stands in: the neutral band, its last line, its own band.
class GridZoneCheck : public CloneableData<GridZoneCheck, AiStateAction>, public IOnSimulate {
public:
    // Spelled as the authored templates spell it.
    EventParam neturalZoneEvent;
    EventParam sideZoneEvent;
    EventParam lastLineEvent;
    BoolParam everySimulate;

    void OnSimulate() override;
    std::string ErrorCheck() const override;

    static void Reflect(TypeBuilder<GridZoneCheck>& type);
};

/// Whether one of the unit's active skills could be cast now.
class SkillCanCast : public CloneableData<SkillCanCast, AiStateAction>, public IOnSimulate {
public:
    IntParam activeSkillIndex;
    EventParam canCastEvent;
    EventParam cannotCastEvent;
    BoolParam everySimulate;

    void OnSimulate() override;

    static void Reflect(TypeBuilder<SkillCanCast>& type);
};

/// "HasTargetInRange" in every frame in which the default weapon has something to fire at.
class HasTargetInRange : public CloneableData<HasTargetInRange, AiStateAction>, public IOnSimulate {
public:
    static constexpr std::string_view Event = "HasTargetInRange";
    void OnSimulate() override;
    std::vector<std::string> EventsSentByName() const override { return {std::string(Event)}; }
    static void Reflect(TypeBuilder<HasTargetInRange>&) {}
};

/// "NoTargetInRange" in every frame in which it has nothing.
class NoTargetInRange : public CloneableData<NoTargetInRange, AiStateAction>, public IOnSimulate {
public:
    static constexpr std::string_view Event = "NoTargetInRange";
    void OnSimulate() override;
    std::vector<std::string> EventsSentByName() const override { return {std::string(Event)}; }
    static void Reflect(TypeBuilder<NoTargetInRange>&) {}
};

/// "MovingStopped" once the unit no longer moves.
class MovingStopped : public CloneableData<MovingStopped, AiStateAction>, public IOnSimulate {
public:
    static constexpr std::string_view Event = "MovingStopped";
    void OnSimulate() override;
    std::vector<std::string> EventsSentByName() const override { return {std::string(Event)}; }
    static void Reflect(TypeBuilder<MovingStopped>&) {}
};

/// On enter: whether the unit may fall back one cell and still reach an opponent.
class CanTacticalBack : public CloneableData<CanTacticalBack, AiStateAction> {
public:
    EventParam trueEvent;
    EventParam falseEvent;

    void OnEnter() override;
    bool Can() const;
    std::string ErrorCheck() const override;

    static void Reflect(TypeBuilder<CanTacticalBack>& type);
};

/// "AfterAttack" for each shot of a firing weapon, or each armed aircraft group a carrier launches.
class AfterAttack : public CloneableData<AfterAttack, AiStateAction> {
public:
    static constexpr std::string_view Event = "AfterAttack";

    void OnEnter() override;
    void OnExit() override;
    std::vector<std::string> EventsSentByName() const override { return {std::string(Event)}; }

    static void Reflect(TypeBuilder<AfterAttack>&) {}

private:
    Disposable cancel;
};

/// `onReleaseEvent` at each release of one of the unit's enemy skills.
class OnReleaseSkill : public CloneableData<OnReleaseSkill, AiStateAction> {
public:
    IntParam enemySkillIndex;
    EventParam onReleaseEvent;

    void OnEnter() override;
    void OnExit() override;

    static void Reflect(TypeBuilder<OnReleaseSkill>& type);

private:
    EnemySkill* skill = nullptr;
    Disposable cancel;
};

} // namespace zorvan
