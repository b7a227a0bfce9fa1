#pragma once

#include "battle/flow/tutorial/Scenario.h"
#include "battle/units/GameManager.h"
#include "core/FixedPoint.h"
#include "core/Observable.h"
#include "core/Routine.h"
#include "core/Signal.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class CreatePlayerInfo;
class PlayerLogic;
class PreloadManager;
class TutorialUI;
class UnitLogic;

/// One step of the tutorial battle, read from its data asset ("Battle/Tutorial/Step1" and on): its title and pages
/// from the asset, its script from its class. The manager runs the steps' routines one after another; a step holds
/// the battle's units only through the shared slots of the script, which its `Dispose` clears.
class TutorialStep : public DataObject {
public:
    /// The folder of the step assets.
    static constexpr const char* Path = "Battle/Tutorial/";

    std::string Title;
    std::vector<Scenario> Scenarios;

    /// Asks for what the step brings into the battle (its ships' and enemies' assets).
    virtual void OnPreload(PreloadManager& preload) {}
    /// The step's script, run once to its end.
    virtual Routine Run() = 0;
    /// Lets go of what the step shares with later ones.
    virtual void Dispose() {}

    static void Reflect(TypeBuilder<TutorialStep>& type);

    // What the scripts share.
    static TutorialUI* UI();
    /// The battle manager's development flags skip what follows the pages of step `number` (1 to 7).
    static bool SkipStep(int number);
    static bool IsRegistered(const std::vector<UnitLogic*>& units);
    static bool IsNotMoving(const std::vector<UnitLogic*>& units);
    static bool IsDead(const std::vector<UnitLogic*>& units);
    /// Switches the units' active skills on or off; switched on, a skill is ready at once.
    static void SetSkillActivate(bool activate, const std::vector<UnitLogic*>& units);

    /// `seconds` of battle time, which stands still while the battle is paused.
    static Observable<int32_t> Wait(FixedPoint seconds);
    /// The first rendered frame at which `condition` holds.
    static Observable<Signal> WaitUntil(std::function<bool()> condition);
    /// The step's pages, with the battle standing still.
    Routine ShowPages() const;
    /// A player ship of the description: made with its view and not yet in the battle; null when it cannot be made.
    static PlayerLogic* CreatePlayer(const CreatePlayerInfo& info);
    /// From now on, a hit that would take the unit below 30 % of its maximum HP leaves it there.
    static void Protect(UnitLogic* unit);
    /// The unit's entrance (from beyond the field with `forceSlipIn`), held while the battle is paused, and its
    /// entry into the battle once its side's spawn delay has passed in battle time, which the entrance lasts too: the
    /// battle, not the view, decides the frame.
    static void BringIn(UnitLogic* unit, bool forceSlipIn);
    /// Sends a ship to a tile.
    static void Send(UnitLogic* unit, int x, int z);
};

} // namespace zorvan
