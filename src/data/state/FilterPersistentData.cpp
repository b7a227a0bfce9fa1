/*
 * Loads the saved sort choices, hands them to the temp data and writes changes back to the
 * preference store. Initialize fills the fields first and then passes this object on, while each
 * Save method updates its field and goes through Store.
 */
#include "data/state/FilterPersistentData.h"

#include "data/state/TempDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/title/FriendTempData.h"
#include "data/state/title/PlayerTempData.h"

#include <algorithm>

namespace zorvan {

// A missing key gives the default, and a number outside the range moves to the nearest end: a
// stored 9 becomes 4 for ships and 3 for equipment. The corrected number is not written back.
void FilterPersistentData::Initialize() {
    shipSort = std::clamp(store->GetInt(SHIP_SORT, 1), 1, 4);
    deckListSort = std::clamp(store->GetInt(DECK_LIST_SORT, 1), 1, 4);
    friendSort = std::clamp(store->GetInt(FRIEND_SORT, 1), 1, 4);
    EquipmentSort = std::clamp(store->GetInt(EQUIPMENT_SORT, 0), 0, 3);
    auto* temp = TempDataManager::instance();
    // Without a temp data manager the fields are still loaded; only the hand-over is skipped.
    if (!temp) {
        return;
    }
    if (temp->playerTempData) {
        temp->playerTempData->Initialize(*this);
    }
    if (temp->friendTempData) {
        temp->friendTempData->Initialize(*this);
    }
    if (temp->equipTempData) {
        temp->equipTempData->Initialize(*this);
    }
}

void FilterPersistentData::Store(std::string_view key, int32_t value) {
    store->SetInt(key, value);
    store->Save();
}

void FilterPersistentData::SaveShipSort(int32_t value) {
    shipSort = value;
    Store(SHIP_SORT, value);
}

void FilterPersistentData::SaveDeckListSort(int32_t value) {
    deckListSort = value;
    Store(DECK_LIST_SORT, value);
}

void FilterPersistentData::SaveFriendSort(int32_t value) {
    friendSort = value;
    Store(FRIEND_SORT, value);
}

void FilterPersistentData::SaveEquipmentSort(int32_t value) {
    EquipmentSort = value;
    Store(EQUIPMENT_SORT, value);
}

// Bypasses Store so that four writes share one Save.
void FilterPersistentData::Clear() {
    store->SetInt(SHIP_SORT, 1);
    store->SetInt(DECK_LIST_SORT, 1);
    store->SetInt(FRIEND_SORT, 1);
    store->SetInt(EQUIPMENT_SORT, 0);
    store->Save();
}

} // namespace zorvan
