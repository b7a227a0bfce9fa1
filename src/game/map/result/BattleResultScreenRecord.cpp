/*
 * Turns the held result of a battle into what the result screen shows. ReadRecord clears the state
 * of the previous showing, fetches the result from the work data, stores its drops in display
 * order and picks out a newly gained ship. If the record is incomplete, recordMissing is set and
 * the drop list stays empty. The other functions answer from their arguments plus the master and
 * story data.
 */
#include "core/Format.h"
#include "core/Log.h"
#include "data/master/Harbor.h"
#include "data/master/Lane.h"
#include "data/master/MasterDataManager.h"
#include "data/master/Story.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "game/map/result/BattleResultScreen.h"

#include <algorithm>

namespace zorvan {

std::vector<proto::ItemEntity> BattleResultScreen::DropOrder(const std::vector<proto::ItemEntity>& items) {
    std::vector<proto::ItemEntity> drops = items;
    // Both sorts are stable, so the second one decides and this one only settles its ties: entries
    // that SortItem ranks equal stay with the higher type first. Swapping the two would make the
    // type the main key.
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a.type() > b.type(); });
    std::stable_sort(drops.begin(), drops.end(),
                     [](const auto& a, const auto& b) { return ZorvanUtility::SortItem(a, b) < 0; });
    return drops;
}

const proto::ItemEntity* BattleResultScreen::NewShipDrop(const std::vector<proto::ItemEntity>& drops) {
    for (const proto::ItemEntity& entry : drops) {
        // The first ship entry settles the answer: an item id of 0 makes it the new ship, any
        // other id gives null. The pointer refers into drops, so it holds only while that vector
        // is unchanged.
        if (entry.type() == static_cast<int32_t>(GameDefine::eAwardType::Ship)) {
            return entry.shipitemid() == 0 ? &entry : nullptr;
        }
    }
    return nullptr;
}

std::string BattleResultScreen::UnlockMessage(const std::vector<int32_t>& maps, const std::vector<int32_t>& harbors) {
    MasterDataManager& master = MasterDataManager::instance();
    std::string message;
    bool regular = false;
    for (int32_t laneId : maps) {
        std::shared_ptr<const Lane> lane = master.masterMapData.Get(laneId);
        if (!lane) {
            Log::Warning("[BattleResult] Lane[{}] not found.", laneId);
            continue;
        }
        // Regular lanes share one line, added after the loop. Two regular lanes, one other lane
        // and one harbor thus give three lines: the other lane, the shared one, the harbor.
        if (lane->Type == eHarborType::Regular) {
            regular = true;
            continue;
        }
        message += Format(TextLookup::Get("battleresult0002"), lane->Name) + "\n";
    }
    if (regular) {
        message += Format(TextLookup::Get("battleresult0002"), std::string("訓練海域")) + "\n";
    }
    for (int32_t harborId : harbors) {
        std::shared_ptr<const Harbor> harbor = master.masterHarborData.Get(harborId);
        if (!harbor) {
            Log::Warning("[BattleResult] Harbor[{}] not found.", harborId);
            continue;
        }
        message += Format(TextLookup::Get("battleresult0003"), harbor->Name) + "\n";
    }
    if (!message.empty()) {
        message.pop_back();
    }
    return message;
}

bool BattleResultScreen::Comparer(const Story& story, int32_t mapId) {
    WorkDataManager* work = WorkDataManager::instance();
    // A story that is already open never matches. One without an entry, or with no story data at
    // all, counts as not yet opened.
    if (work && work->storyWorkData) {
        auto found = work->storyWorkData->allStoryDict.find(story.Id);
        if (found != work->storyWorkData->allStoryDict.end() && found->second && found->second->isOpen) {
            return false;
        }
    }
    return story.Trigger == GameDefine::eStoryTrigger::ClearLane && story.TriggerDetail == mapId;
}

void BattleResultScreen::ReadRecord() {
    // The screen is kept between showings: each one starts from nothing.
    showing.Clear();
    ClearPlates();
    leaving = false;
    _hasNewShipDrop = false;
    _dropShipData = nullptr;
    _dropItemList.clear();
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<BattleWorkData::BattleResult> result =
        work && work->battleWorkData ? work->battleWorkData->battleResult : nullptr;
    // A non-null result implies a non-null work, so the later tests may dereference it.
    recordMissing = !result || !work->mapWorkData || !work->mapWorkData->nextMapInfo;
    if (recordMissing) {
        // Without this battle's reply there is nothing true to show.
        Log::Warning("[BattleResult] no result of this battle; back to the map");
        return;
    }
    _dropItemList = DropOrder(result->items);
    if (const proto::ItemEntity* newShip = NewShipDrop(_dropItemList)) {
        int32_t shipId = newShip->shipstatus().shipid();
        _dropShipData = MasterDataManager::instance().masterShipData.Get(shipId);
        // A new ship without a master row is not announced, though its entry stays in the drop
        // list.
        _hasNewShipDrop = _dropShipData != nullptr;
        if (!_dropShipData) {
            Log::Warning("ShipData[{}] not found.", shipId);
        }
    }
}

} // namespace zorvan
