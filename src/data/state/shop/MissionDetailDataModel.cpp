/*
 * Joins the server's quest progress with the master quest rows into lists by quest type, and
 * derives the completed count, the percentage and a sort order from such missions. The builder
 * emits only missions that have a row, while the percentage and the comparison also accept one
 * without.
 */
#include "data/state/shop/MissionDetailDataModel.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"

#include <algorithm>
#include <limits>

namespace zorvan {

MissionWorkDict BuildMissionWorkDict(const proto::QuestList& reply) {
    MissionWorkDict missions;
    for (auto type : {GameDefine::eQuestType::Daily, GameDefine::eQuestType::Limit, GameDefine::eQuestType::Main,
                      GameDefine::eQuestType::Sub, GameDefine::eQuestType::Weekly}) {
        // Indexing creates the empty list, so all five types are present even when the reply has
        // no quest for them.
        missions[type];
    }
    std::vector<std::pair<int32_t, int32_t>> progress(reply.questprogress().begin(), reply.questprogress().end());
    // Protobuf maps iterate in no defined order; sorting the pairs by quest id is what makes each
    // list ascend.
    std::sort(progress.begin(), progress.end());
    for (const auto& [questId, value] : progress) {
        auto row = MasterDataManager::instance().masterQuestData.Get(questId);
        if (!row) {
            continue;
        }
        // Without this check the indexing below would add a list for a type outside the five.
        if (ZorvanUtility::GetRank(row->Type) > 5) {
            Log::Warning("[Mission] Quest[{}] has the unknown type {}; it is left out", questId,
                         static_cast<int32_t>(row->Type));
            continue;
        }
        auto mission = std::make_shared<MissionDetailDataModel>();
        mission->missionId = questId;
        mission->missionValue = value;
        mission->masterData = row;
        missions[row->Type].push_back(std::move(mission));
    }
    return missions;
}

int32_t CountCompletedMissions(const MissionWorkDict& missions) {
    int32_t count = 0;
    for (const auto& [type, list] : missions) {
        count += static_cast<int32_t>(
            std::count_if(list.begin(), list.end(), [](const auto& m) { return m->IsComplete(); }));
    }
    return count;
}

int32_t MissionDetailDataModel::ProgressPercent() const {
    // Also keeps a zero divisor out of the division below.
    if (!masterData || masterData->Value <= 0) {
        return 100;
    }
    // In 64 bits: a progress above 21 million would overflow the product in 32.
    int64_t percent = int64_t{missionValue} * 100 / masterData->Value;
    // Progress 7 of 30 gives 700 / 30 = 23. Negative progress stays negative; the lower bound only
    // keeps the cast in range.
    return static_cast<int32_t>(std::clamp<int64_t>(percent, std::numeric_limits<int32_t>::min(), 100));
}

bool SortMission(const MissionDetailDataModel& a, const MissionDetailDataModel& b) {
    if (a.IsComplete() != b.IsComplete()) {
        return a.IsComplete();
    }
    // A missing row ranks 6, behind the ranks up to 5 that the builder lets through.
    int32_t rankA = a.masterData ? ZorvanUtility::GetRank(a.masterData->Type) : 6;
    int32_t rankB = b.masterData ? ZorvanUtility::GetRank(b.masterData->Type) : 6;
    if (rankA != rankB) {
        return rankA < rankB;
    }
    return a.missionId < b.missionId;
}

} // namespace zorvan
