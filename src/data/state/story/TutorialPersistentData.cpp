/*
 * Keeps the tutorial progress in step between the preference store, the server and memory.
 * Initialize loads the stored phase and name flag; OnLogin then replaces the phase with the
 * server's, takes over the screen mask and tells the caller whether the screen tutorials need
 * clearing. Later changes to the mask are reported to the server, and GetTutorialStep turns the
 * current phase into the step number for a call.
 */
#include "data/state/story/TutorialPersistentData.h"

#include "core/Log.h"
#include "core/ObservableErrors.h"
#include "core/Rx.h"
#include "data/state/StateCalls.h"

namespace zorvan {

// Without stored values the tutorial starts at phase 0 with the name unchanged.
void TutorialPersistentData::Initialize() {
    currentPhase = static_cast<eTutorialPhase>(store->GetInt(TUTORIAL_PHASE_KEY, 0));
    hasChangedName = store->GetBool(CHANGE_NAME_KEY, false);
}

void TutorialPersistentData::Save() {
    store->SetInt(TUTORIAL_PHASE_KEY, static_cast<int32_t>(currentPhase));
    store->SetBool(CHANGE_NAME_KEY, hasChangedName);
    store->Save();
}

// Resets what the store holds, in memory and in the store; the screen mask and the two sub-steps
// keep their values.
void TutorialPersistentData::Clear() {
    currentPhase = eTutorialPhase::phase0;
    hasChangedName = false;
    Save();
}

bool TutorialPersistentData::CanJump() const {
    return currentPhase != eTutorialPhase::phase4 && currentPhase != eTutorialPhase::phase6 &&
           currentPhase != eTutorialPhase::phase7;
}

void TutorialPersistentData::SaveScreenForceTutorial(eScreenForceTutorial bit) {
    // The request carries the whole mask, not just the new bit: with 6 held, finishing Expedition
    // (8) sends 14. The member itself is not changed yet.
    const int32_t value = static_cast<int32_t>(bit) | screenForceTutorialValue;
    proto::TutorialStep request;
    request.set_step(value);
    // The record lives for the run; a reply after the manager is gone finds nothing to update.
    auto* self = this;
    // The callback holds a raw pointer, so it must test this weak pointer before it touches the
    // record.
    auto alive = std::weak_ptr<bool>(lifetime);
    StateCalls::Send(StateCalls::Current().setScreenTutorial, request, "Profile.SetScreenTutorial")
        .Subscribe(
            [self, alive, value](const proto::EmptyMessage&) {
                if (!alive.expired()) {
                    // Or'ed in, so that a report answered meanwhile keeps its bit.
                    self->screenForceTutorialValue |= value;
                }
            },
            [](std::exception_ptr error) {
                Log::Warning("[Tutorial] The screen tutorial was not reported; its guidance plays again");
            });
}

Observable<Signal> TutorialPersistentData::ClearScreenTutorial() {
    // Set before the call is sent, unlike in SaveScreenForceTutorial, so the tutorials count as
    // finished for this run even if the call fails.
    screenForceTutorialValue |= AllScreenTutorials;
    proto::TutorialStep request;
    request.set_step(screenForceTutorialValue);
    // A failure becomes an empty stream, which LastOrNone turns into an empty optional, so the
    // subscriber gets a signal whether the call succeeded or failed.
    return StateCalls::Send(StateCalls::Current().setScreenTutorial, request, "Profile.SetScreenTutorial")
        .AsSignal()
        .CatchToEmpty()
        .LastOrNone()
        .Select([](const std::optional<Signal>&) { return Signal{}; });
}

bool TutorialPersistentData::OnLogin(int32_t tutorialStep, bool tutorialClear, int32_t tutorialScreen,
                                     int32_t playerLevel) {
    // The server's phase wins over the stored one, but stays in memory until a later Save unless
    // the branch below writes End.
    currentPhase = static_cast<eTutorialPhase>(tutorialStep);
    if (currentPhase != eTutorialPhase::End && tutorialClear) {
        currentPhase = eTutorialPhase::End;
        Save();
    }
    screenForceTutorialValue = tutorialScreen;
    // Needs the mask assigned just above. For a clear tutorial at level 12, a mask of 30 lacks bit
    // 32 and gives true, while 62 gives false.
    return tutorialClear && playerLevel >= 10 && !IsScreenForceTutorialAllFinished();
}

std::optional<int> TutorialPersistentData::GetTutorialStep(eTutorialCall call) const {
    if (isTutorialFinished()) {
        return std::nullopt;
    }
    const auto phase = currentPhase;
    // The number depends on both call and phase. In phase 10, LootMany gives 10 and CompleteAll
    // gives 11, so the two calls stay distinct within one phase.
    switch (call) {
    case eTutorialCall::LootMany:
        if (phase == eTutorialPhase::phase3) {
            return 3;
        }
        if (phase == eTutorialPhase::phase10) {
            return 10;
        }
        break;
    case eTutorialCall::CompleteAll:
        if (phase == eTutorialPhase::phase3) {
            return 4;
        }
        if (phase == eTutorialPhase::phase10) {
            return 11;
        }
        break;
    case eTutorialCall::SetStartPointAndTeam:
        if (phase == eTutorialPhase::phase5) {
            return 6;
        }
        if (phase == eTutorialPhase::phase14) {
            return 15;
        }
        break;
    case eTutorialCall::EquipmentUpgrade:
        // Decided by the phase the upgrade is requested in, although that request moves the phase to 13.
        if (phase == eTutorialPhase::phase12) {
            return 13;
        }
        break;
    case eTutorialCall::BattleFinished:
        // The battles of the tutorial's sortie; the server keeps the step only when the battle was won.
        if (phase == eTutorialPhase::phase6) {
            return 7;
        }
        if (phase == eTutorialPhase::phase7) {
            return 8;
        }
        break;
    }
    // Reached when the call has no step in the current phase.
    return std::nullopt;
}

} // namespace zorvan
