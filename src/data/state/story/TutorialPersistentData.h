#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zorvan {

/// The first-play tutorial's phases; `End` once it is done.
enum class eTutorialPhase : int32_t {
    phase0 = 0,
    phase1 = 1,
    phase2 = 2,
    phase3 = 3,
    phase4 = 4,
    phase5 = 5,
    phase6 = 6,
    phase7 = 7,
    phase8 = 8,
    phase9 = 9,
    phase10 = 10,
    phase11 = 11,
    phase12 = 12,
    phase13 = 13,
    phase14 = 14,
    phase15 = 15,
    End = 16,
};

/// Bits of the one-time screen tutorials; the server keeps the mask.
enum class eScreenForceTutorial : int32_t {
    Shop = 2,
    CommunicationRoom = 4,
    Expedition = 8,
    Reinforcement = 16,
    Regular = 32,
};

/// Calls that carry the tutorial's "step" header in some phases.
enum class eTutorialCall : int32_t { LootMany, CompleteAll, SetStartPointAndTeam, EquipmentUpgrade, BattleFinished };

/// How far the player has come in the first-play tutorial and the screen tutorials. The phase and the name flag
/// live in the protected store; the screen mask comes from the server at each login, the two sub-steps live for
/// the run.
class TutorialPersistentData {
public:
    static constexpr std::string_view TUTORIAL_PHASE_KEY = "TUTORIAL_PHASE_KEY";
    static constexpr std::string_view CHANGE_NAME_KEY = "CHANGE_NAME_KEY";
    /// All five screen tutorials.
    static constexpr int32_t AllScreenTutorials = 0x3E;
    /// The ships of the scripted first battle: their packages and voices come with the first download.
    static constexpr int32_t FirstBattleShips[] = {1, 96, 165, 203};

    explicit TutorialPersistentData(PreferenceStore& store) : store(&store) {}

    int32_t screenForceTutorialValue = 0;
    eTutorialPhase currentPhase = eTutorialPhase::phase0;
    int32_t idSearchTutorialPhase = 0;
    int32_t expeditionTutorialPhase = 0;
    bool hasChangedName = false;

    void Initialize();
    /// Writes the phase and the name flag and commits the store.
    void Save();
    void Clear();

    bool isTutorialFinished() const { return currentPhase == eTutorialPhase::End; }
    /// False in phases 4, 6 and 7, where the map may not be left.
    bool CanJump() const;
    bool IsScreenForceTutorialFinished(int32_t bit) const { return (screenForceTutorialValue & bit) == bit; }
    bool IsScreenForceTutorialFinished(eScreenForceTutorial bit) const {
        return IsScreenForceTutorialFinished(static_cast<int32_t>(bit));
    }
    bool IsScreenForceTutorialAllFinished() const {
        return (screenForceTutorialValue & AllScreenTutorials) == AllScreenTutorials;
    }

    /// Reports a finished screen tutorial; the mask takes the bit once the server has answered. A failure leaves
    /// the mask, so that the guidance plays again next time.
    void SaveScreenForceTutorial(eScreenForceTutorial bit);
    /// Marks every screen tutorial finished at once and tells the server; ends when the call has ended, failures
    /// ignored.
    Observable<Signal> ClearScreenTutorial();

    /// The login's part: the server's phase (stored only when the server reports the tutorial clear while the
    /// phase is not `End`) and the screen mask. True when the screen tutorials must then be cleared: the tutorial
    /// is clear, the player is level 10 or above and some screen bit is missing.
    bool OnLogin(int32_t tutorialStep, bool tutorialClear, int32_t tutorialScreen, int32_t playerLevel);

    /// The "step" header of a call made now, if it carries one: only while the tutorial is unfinished and only in
    /// the phases that list it.
    std::optional<int> GetTutorialStep(eTutorialCall call) const;

private:
    PreferenceStore* store;
    /// Expires with the record, so that a late reply changes nothing.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
};

} // namespace zorvan
