#include "data/state/shop/MissionDetailDataModel.h"

#include "data/master/MasterDataManager.h"

#include <algorithm>

namespace zorvan {

MissionWorkDict BuildMissionWorkDict(const proto::QuestList& reply) {
    MissionWorkDict missions;
    for (auto type : {GameDefine::eQuestType::Daily, GameDefine::eQuestType::Limit, GameDefine::eQuestType::Main,
                      GameDefine::eQuestType::Sub, GameDefine::eQuestType::Weekly}) {
        missions[type];
    }
    std::vector<std::pair<int32_t, int32_t>> progress(reply.questprogress().begin(), reply.questprogress().end());
    std::sort(progress.begin(), progress.end());
    for (const auto& [questId, value] : progress) {
        auto row = MasterDataManager::instance().masterQuestData.Get(questId);
        if (!row) {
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

} // namespace zorvan
