#pragma once

#include "battle/flow/tutorial/CreatePlayerInfo.h"
#include "battle/flow/tutorial/TutorialStep.h"
#include "battle/units/UnitCreation.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class PlayerLogic;

// The seven steps of the first battle. Step 1 brings the destroyer, step 2 a first enemy and the tiles to fight it
// from, step 3 a battleship, a heavy cruiser and three enemies, step 4 an enemy that aims at the battleship,
// step 5 the carrier, more enemies and the carrier's skill, step 6 lets the battle run, step 7 waits until every
// enemy has sunk. A step's ships stay in its slots for the later steps.

/// The destroyer, and the floors under the home base and every tutorial ship.
class Step1 : public CloneableData<Step1, TutorialStep> {
public:
    static inline PlayerLogic* DD = nullptr;

    FixedPoint HitRateUp;
    CreatePlayerInfo PlayerInfo;

    void OnPreload(PreloadManager& preload) override;
    Routine Run() override;
    void Dispose() override { DD = nullptr; }
    static void Reflect(TypeBuilder<Step1>& type);
};

/// The first enemy, and the two tiles from which the destroyer fights it.
class Step2 : public CloneableData<Step2, TutorialStep> {
public:
    CreateEnemyInfo EnemyInfo;
    /// The marker template of a tile to move to; none shows no markers.
    std::string WarningGrid;

    void OnPreload(PreloadManager& preload) override;
    Routine Run() override;
    /// Standing still with a target for its gun.
    static bool IsAttacking(const UnitLogic* unit);
    static void Reflect(TypeBuilder<Step2>& type);
};

/// The battleship and the heavy cruiser against three enemies.
class Step3 : public CloneableData<Step3, TutorialStep> {
public:
    static inline PlayerLogic* BB = nullptr;
    static inline PlayerLogic* CA = nullptr;

    CreatePlayerInfo PlayerInfo1;
    CreatePlayerInfo PlayerInfo2;
    CreateEnemyInfo EnemyInfo1;
    CreateEnemyInfo EnemyInfo2;
    CreateEnemyInfo EnemyInfo3;

    void OnPreload(PreloadManager& preload) override;
    Routine Run() override;
    void Dispose() override { BB = CA = nullptr; }
    static void Reflect(TypeBuilder<Step3>& type);
};

/// An enemy that aims at the battleship first.
class Step4 : public CloneableData<Step4, TutorialStep> {
public:
    CreateEnemyInfo EnemyInfo;

    void OnPreload(PreloadManager& preload) override;
    Routine Run() override;
    static void Reflect(TypeBuilder<Step4>& type);
};

/// The carrier and its skill: every skill on, then the player taps the carrier and her skill plate.
class Step5 : public CloneableData<Step5, TutorialStep> {
public:
    static inline PlayerLogic* CV = nullptr;

    CreatePlayerInfo PlayerInfo;
    std::vector<CreateEnemyInfo> EnemyInfos;

    void OnPreload(PreloadManager& preload) override;
    Routine Run() override;
    void Dispose() override { CV = nullptr; }
    static void Reflect(TypeBuilder<Step5>& type);
};

/// The battle runs on its own for a while.
class Step6 : public CloneableData<Step6, TutorialStep> {
public:
    Routine Run() override;
    static void Reflect(TypeBuilder<Step6>& type);
};

/// Until every enemy has gone.
class Step7 : public CloneableData<Step7, TutorialStep> {
public:
    Routine Run() override;
    static void Reflect(TypeBuilder<Step7>& type);
};

/// Empties the shared slots, however the battle ended.
void ClearTutorialSlots();

} // namespace zorvan
