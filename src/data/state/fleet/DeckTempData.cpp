/*
 * Holds one fleet while it is edited: a clone fills the buffer and an override copies it into the
 * stored fleets, the current map or the expedition shown. Reads of the buffer go through `Slot`,
 * so an absent buffer and a missing slot both give an empty slot. `currentDeckId` is read at the
 * time of each call, so changing it between a clone and `OverrideWorkData` writes the buffer into
 * another fleet.
 */
#include "data/state/fleet/DeckTempData.h"

#include "core/Log.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"

namespace zorvan {

DeckMembers DeckTempData::EmptyLayout() {
    DeckMembers layout;
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        layout.insert_or_assign(slot, slot == DeckDefine::StartingMemberCnt ? DeckDefine::FriendKey
                                                                            : DeckDefine::NoneUnitShipIdInt);
    }
    return layout;
}

// Without work data, without fleets or with an unknown id this falls through to the empty layout,
// so the buffer is present after the call either way.
void DeckTempData::CloneToTempFromWorkData() {
    auto* work = WorkDataManager::instance();
    if (work && work->deckWorkData) {
        auto deck = work->deckWorkData->deckDic.find(currentDeckId);
        if (deck != work->deckWorkData->deckDic.end()) {
            CloneToTemp(deck->second->members);
            return;
        }
    }
    GenerateEmptyDeck();
}

void DeckTempData::GenerateEmptyDeck() {
    members = EmptyLayout();
    ++bufferGeneration;
}

// `emplace` destroys the old map before it copies the new one, so `membersTmp` must not refer to
// the buffer itself.
void DeckTempData::CloneToTemp(const DeckMembers& membersTmp) {
    members.emplace(membersTmp);
    ++bufferGeneration;
}

int32_t DeckTempData::Slot(int32_t slot) const {
    return members ? DeckDefine::MemberAt(*members, slot) : DeckDefine::NoneUnitShipIdInt;
}

void DeckTempData::OverrideWorkData() const {
    auto* work = WorkDataManager::instance();
    if (!work || !work->deckWorkData) {
        Log::Error("[DeckTempData] No fleets to write the edited fleet into");
        return;
    }
    // Indexing inserts a null entry for an unknown id, which has to be filled before the loop
    // below uses it. An existing record is changed in place, so its `completeTime` stays.
    auto& deck = work->deckWorkData->deckDic[currentDeckId];
    if (!deck) {
        deck = std::make_shared<DeckWorkData::DeckData>();
        deck->deckId = currentDeckId;
    }
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        deck->members.insert_or_assign(slot, Slot(slot));
    }
}

void DeckTempData::OverrideMapInfoData() const {
    auto* work = WorkDataManager::instance();
    if (!work || !work->mapWorkData || !work->mapWorkData->currentMapInfo) {
        Log::Error("[DeckTempData] No current map to write the edited fleet into");
        return;
    }
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        work->mapWorkData->currentMapInfo->members.insert_or_assign(slot, Slot(slot));
    }
}

void DeckTempData::OverrideExpeditionWorkData() const {
    auto* work = WorkDataManager::instance();
    if (!work || !work->expeditionWorkData || !work->expeditionWorkData->currentData) {
        Log::Error("[DeckTempData] No expedition shown to write the edited fleet into");
        return;
    }
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        work->expeditionWorkData->currentData->members.insert_or_assign(slot, Slot(slot));
    }
}

proto::DeckInfo DeckTempData::ParseDataToProto() const {
    proto::DeckInfo info;
    info.set_deckid(currentDeckId);
    // Empty slots are sent as 0 and not skipped, because the place in the list carries the slot
    // number: entry 0 is slot 1, as `DeckData` reads it.
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        info.add_shipids(Slot(slot));
    }
    return info;
}

// Before the first clone slot 5 reads 0 while the empty layout has -1 there, so a fleet that is
// not stored counts as modified until it is cloned.
bool DeckTempData::IsModified() const {
    const DeckMembers emptyLayout = EmptyLayout();
    const DeckMembers* stored = &emptyLayout;
    if (auto* work = WorkDataManager::instance(); work && work->deckWorkData) {
        auto deck = work->deckWorkData->deckDic.find(currentDeckId);
        if (deck != work->deckWorkData->deckDic.end()) {
            stored = &deck->second->members;
        }
    }
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        if (Slot(slot) != DeckDefine::MemberAt(*stored, slot)) {
            return true;
        }
    }
    return false;
}

} // namespace zorvan
