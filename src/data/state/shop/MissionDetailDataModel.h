#pragma once

#include "core/OrderedMap.h"
#include "data/master/Quest.h"
#include "framework/GameDefine.h"
#include "protocol/player/quest.pb.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// One mission of the player: its quest, the progress the server counted and the quest row.
class MissionDetailDataModel {
public:
    int32_t missionId = 0;
    int32_t missionValue = 0;
    std::shared_ptr<const Quest> masterData;

    bool IsComplete() const { return masterData && missionValue >= masterData->Value; }
    /// Progress in whole percent, truncated and at most 100; a target of 0 or less counts as reached.
    int32_t ProgressPercent() const;
};

/// The missions by quest type, one list per type in ascending quest id.
using MissionWorkDict = OrderedMap<GameDefine::eQuestType, std::vector<std::shared_ptr<MissionDetailDataModel>>>;

/// The missions of a `Quest.AllQuest` reply: a list for `Daily`, `Limit`, `Main`, `Sub` and `Weekly`, filled in
/// ascending quest id; quests without a row are left out.
MissionWorkDict BuildMissionWorkDict(const proto::QuestList& reply);
/// Missions whose progress has reached their target, over every list.
int32_t CountCompletedMissions(const MissionWorkDict& missions);
/// The mission list order: complete before incomplete, then by the rank of the quest type (`ZorvanUtility::GetRank`),
/// then by quest id.
bool SortMission(const MissionDetailDataModel& a, const MissionDetailDataModel& b);

} // namespace zorvan
