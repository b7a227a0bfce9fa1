/*
 * Builds one entry per expedition harbor, from the fleets of the login first and then from the
 * expedition table for the harbors still without one. An entry stores no state of its own:
 * `GetState` derives it from `completeTime` and the clock at each call, and the counting and
 * completion checks build on that. Whether expeditions are open at all depends on the map state,
 * which has to be linked through `LinkMaps` before `CanExpedtion` can find a cleared lane.
 */
#include "data/state/fleet/ExpeditionWorkData.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/UILanguage.h"
#include "data/master/MasterDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "framework/Utility.h"

#include <algorithm>
#include <optional>

namespace zorvan {

namespace {

// Keeps harbor fleets apart from the sortie fleets 1 to 5: harbor 3 has fleet id 103, and 103 -
// 100 gives the harbor back.
constexpr int32_t ExpeditionDeckBase = 100;

} // namespace

ExpeditionWorkData::ExpeditionData::ExpeditionData(int32_t harborId)
    : harborId(harborId), deckId(harborId + ExpeditionDeckBase) {
    LoadMasterData();
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        members.insert_or_assign(slot, DeckDefine::NoneUnitShipIdInt);
    }
}

ExpeditionWorkData::ExpeditionData::ExpeditionData(const proto::DeckInfo& info)
    : expeditionId(info.taskid()), harborId(info.deckid() - ExpeditionDeckBase), deckId(info.deckid()),
      completeTime(info.unlocktime()), isLocked(false) {
    LoadMasterData();
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        members.insert_or_assign(slot,
                                 slot <= info.shipids_size() ? info.shipids(slot - 1) : DeckDefine::NoneUnitShipIdInt);
    }
}

// Filters by `harborId`, so the constructors set that before calling this. If two rows share an
// id, the first one stays.
void ExpeditionWorkData::ExpeditionData::LoadMasterData() {
    auto rows = MasterDataManager::instance().masterExpeditionData.Table().Where("HarborId", "=", int64_t{harborId});
    for (const auto& row : rows.ToList()) {
        masterDataDic.try_emplace(row->Id, row);
    }
}

eExpeditionState ExpeditionWorkData::ExpeditionData::GetState() const {
    // Has to come first: a time of 0 is never later than now, so an idle harbor would otherwise
    // count as complete.
    if (completeTime == 0) {
        return eExpeditionState::Idle;
    }
    return completeTime > Utility::GetCurrentTimeStamp() ? eExpeditionState::InProgress : eExpeditionState::Complete;
}

// Entries are appended without a look at those already there, so this expects an empty list; on a
// filled one the fleets sent would appear twice.
void ExpeditionWorkData::OnLoadDecks(const google::protobuf::RepeatedPtrField<proto::DeckInfo>& decks) {
    for (const proto::DeckInfo& info : decks) {
        if (info.deckid() > DeckDefine::DeckCnt) {
            expeditionList.push_back(std::make_shared<ExpeditionData>(info));
        }
    }
    // Runs after the loop, so that a harbor with a fleet is found as held and gets no second,
    // locked entry.
    AddIdleHarbors();
}

void ExpeditionWorkData::AddIdleHarbors() {
    // A harbor can have several expedition rows; its id is collected once, at its first row.
    std::vector<int32_t> harbors;
    for (const auto& row : MasterDataManager::instance().masterExpeditionData.Table().ToList()) {
        if (std::find(harbors.begin(), harbors.end(), row->HarborId) == harbors.end()) {
            harbors.push_back(row->HarborId);
        }
    }
    for (int32_t harborId : harbors) {
        bool held = std::any_of(expeditionList.begin(), expeditionList.end(),
                                [&](const auto& entry) { return entry->harborId == harborId; });
        if (!held) {
            expeditionList.push_back(std::make_shared<ExpeditionData>(harborId));
        }
    }
}

int32_t ExpeditionWorkData::NumberOfExpeditionInProgress() const {
    return static_cast<int32_t>(std::count_if(expeditionList.begin(), expeditionList.end(), [](const auto& entry) {
        return entry->GetState() == eExpeditionState::InProgress;
    }));
}

bool ExpeditionWorkData::HasCompleteExpedition() const {
    return std::any_of(expeditionList.begin(), expeditionList.end(),
                       [](const auto& entry) { return entry->GetState() == eExpeditionState::Complete; });
}

std::vector<int32_t> ExpeditionWorkData::GetUnlockedExpeditionHarborIds() const {
    std::vector<int32_t> ids;
    for (const auto& entry : expeditionList) {
        if (!entry->isLocked) {
            ids.push_back(entry->deckId - ExpeditionDeckBase);
        }
    }
    return ids;
}

// The result is a refusal text, so an empty string means yes. With `DependentBattleId` values 12,
// 7 and 9, lane 7 decides.
std::string ExpeditionWorkData::CanExpedtion() const {
    std::optional<int32_t> lowest;
    for (const auto& row : MasterDataManager::instance().masterExpeditionData.Table().ToList()) {
        if (!lowest || row->DependentBattleId < *lowest) {
            lowest = row->DependentBattleId;
        }
    }
    if (!lowest) {
        Log::Warning("[ExpeditionWorkData] The expedition table has no rows; expeditions stay closed");
        return Format(ZorvanUtility::GetUILanuage(TextId::common0055), "");
    }
    auto lane = MasterDataManager::instance().masterMapData.Get(*lowest);
    std::string message = Format(ZorvanUtility::GetUILanuage(TextId::common0055), lane ? lane->Name : "");
    // An expired map state, a lane without an entry and a lane not cleared all end in the same
    // refusal.
    auto maps = mapWorkData.lock();
    if (maps) {
        auto info = maps->allMapInfoDic.find(*lowest);
        if (info != maps->allMapInfoDic.end() && info->second->isClear) {
            return {};
        }
    }
    return message;
}

} // namespace zorvan
