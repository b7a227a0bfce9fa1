#pragma once

#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "core/FixedVector.h"
#include "core/Observable.h"
#include "core/OrderedMap.h"
#include "core/ReactiveProperty.h"
#include "core/Subject.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace zorvan {

class UnitLogic;

ZORVAN_ENUM(AutoPlayType, int32_t, Manual = 0, Semi = 1, Auto = 2);

/// What the auto-battle AI needs of the battle HUD: its play mode, the ship the player selects, and the HUD's move
/// command, through which alone the AI moves ships.
class AutoPlayHud {
public:
    virtual ~AutoPlayHud() = default;
    virtual Observable<AutoPlayType> AutoPlay() = 0;
    virtual AutoPlayType CurrentAutoPlay() const = 0;
    /// The ship the player selects; null when the selection is cleared.
    virtual Observable<UnitLogic*> ObserveCurrentUnitChange() = 0;
    /// Sends a move for a live player ship whose rounded target lies in its side's parkable columns.
    virtual void MoveUnit(int unitId, FixedVector targetPos, bool autoMove) = 0;
};

/// The HUD's play mode and selection without a screen, with the HUD's own move rule: what a headless battle, a
/// test or a tool gives the AI.
class HeadlessHud final : public AutoPlayHud {
public:
    ReactiveProperty<AutoPlayType> Mode{AutoPlayType::Auto};
    Subject<UnitLogic*> Selection;

    Observable<AutoPlayType> AutoPlay() override { return Mode.AsObservable(); }
    AutoPlayType CurrentAutoPlay() const override { return Mode.Value(); }
    Observable<UnitLogic*> ObserveCurrentUnitChange() override { return Selection.AsObservable(); }
    void MoveUnit(int unitId, FixedVector targetPos, bool autoMove) override;
};

/// Plays the player's fleet in semi-automatic and automatic mode: every 0.3 s of battle time it moves at most one
/// ship towards the line (row) where it helps most, and in automatic mode casts ready skills. It acts only through
/// commands, and keeps out of the way of ships and lines the player has just touched.
class AutoPlayer {
public:
    static constexpr FixedPoint SelectWaitTime = FixedPoint(25) / FixedPoint(10);
    static constexpr FixedPoint MoveWaitTime = FixedPoint(25) / FixedPoint(10);
    static constexpr FixedPoint SkillWaitTime = FixedPoint(25) / FixedPoint(10);
    static constexpr FixedPoint LineWaitTime = FixedPoint(25) / FixedPoint(10);
    static constexpr int ColumnCount = 5;
    static constexpr int LineCount = 3;
    static constexpr FixedPoint SimulateStartDelay = 1;
    static constexpr FixedPoint SimulateInterval = FixedPoint(3) * FixedPoint::Tenth;

    /// One candidate move.
    struct Info {
        std::optional<FixedPoint> Score;
        UnitLogic* Unit = nullptr;
        std::optional<FixedVector> Pos;

        /// None is below every number; a number is never below none.
        bool LessThan(std::optional<FixedPoint> other) const;
        bool DoMove(int minScoreToMove, bool autoMove, AutoPlayHud& hud) const;
    };

    explicit AutoPlayer(AutoPlayHud& hud);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    void Init();
    void Simulate();
    bool IsAuto(const UnitLogic& unit) const;
    void ReceiveMoveCommand(const UnitLogic& unit, FixedVector position);
    /// The best column of line `z` for the ship; it reads only the grid, so the HUD asks it with no AI running.
    static Info FindBestPos(UnitLogic& unit, int z);
    bool IsUnitReady(int id) const;
    void SetUnitReadyCooldown(int id, FixedPoint duration, bool force);
    bool IsLineReady(int z) const;
    void SetLineReadyCooldown(int z, FixedPoint duration, bool force);
    int ShipTypeScore(const UnitLogic& unit) const;
    int EnemyLineScore(const UnitLogic& unit, int z) const;
    int HpScore(const UnitLogic& unit) const;
    int IdleScore(const UnitLogic& unit) const;
    static std::optional<FixedPoint> PosScore(UnitLogic& unit, int x, int z);

    OrderedMap<int, UnitLogic*> IdlePlayers;
    OrderedMap<int, UnitLogic*> MovingPlayers;
    OrderedMap<int, UnitLogic*> AttackingPlayers;
    std::array<std::vector<UnitLogic*>, 3> PlayerLine;
    std::array<std::vector<UnitLogic*>, 3> EnemyLine;
    std::map<int, bool> UserMoving;
    /// A missing entry is ready; an entry without a value waits until the player's move has ended.
    std::map<int, std::optional<FixedPoint>> UnitReadyTime;
    std::map<int, FixedPoint> LineReadyTime;
    FixedPoint nextSkillTime;

private:
    void UpdateState();
    bool RescureLine(int z);
    bool TryAssist(UnitLogic& unit);
    bool TryCastSkill();

    AutoPlayHud& hud;
    Disposable cancel;
    CompositeDisposable watches;
};

} // namespace zorvan
