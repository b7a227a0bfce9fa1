/*
 * Gives screens short, null-tolerant access to single state objects behind the three data
 * managers. The pointers own nothing and are best fetched anew for each use: when a manager's
 * Initialize replaces its objects, an earlier pointer dangles unless someone else still shares the
 * old object.
 */
#include "data/state/StateAccess.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"

namespace zorvan::StateAccess {

MapWorkData* Maps() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->mapWorkData.get() : nullptr;
}

MapTempData* MapTemp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->mapTempData.get() : nullptr;
}

DeckTempData* Deck() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->deckTempData.get() : nullptr;
}

CommonTempData* Common() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->commonTempData.get() : nullptr;
}

TutorialPersistentData* Tutorial() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return persistent ? persistent->tutorialPersistentData.get() : nullptr;
}

eTutorialPhase TutorialPhase() {
    TutorialPersistentData* tutorial = Tutorial();
    // A missing tutorial state counts as a finished tutorial, so callers need no null check.
    return tutorial ? tutorial->currentPhase : eTutorialPhase::End;
}

} // namespace zorvan::StateAccess
