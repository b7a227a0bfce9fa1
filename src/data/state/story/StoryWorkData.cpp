/*
 * Builds one shared entry per master story row and files it both in the full dictionary and, for
 * the known categories, under its chapter. Updates find the entry by id in the full dictionary and
 * change it in place, so the category views see the change too. CreateStoryWorkData therefore has
 * to run first: an update for an id that is not filed has no effect.
 */
#include "data/state/story/StoryWorkData.h"

#include "data/master/MasterDataManager.h"

namespace zorvan {

void StoryWorkData::CreateStoryWorkData() {
    allStoryDict.clear();
    mainStoryDict.clear();
    eventStoryDict.clear();
    charaStoryDict.clear();
    for (const auto& row : MasterDataManager::instance().masterStoryData.Table().ToList()) {
        auto data = std::make_shared<Data>();
        data->masterData = row;
        allStoryDict.try_emplace(row->Id, data);
        // Stays null for another category; such a story is then found only in the full dictionary.
        OrderedMap<int32_t, Chapter>* category = nullptr;
        switch (row->Category) {
        case GameDefine::eStoryCategory::MainStory:
            category = &mainStoryDict;
            break;
        case GameDefine::eStoryCategory::EventStory:
            category = &eventStoryDict;
            break;
        case GameDefine::eStoryCategory::CharaStory:
            category = &charaStoryDict;
            break;
        }
        if (category) {
            (*category)[row->ChapterId].try_emplace(row->Id, data);
        }
    }
}

void StoryWorkData::AddStory(const proto::StoryEntity& storyEntity) {
    auto found = allStoryDict.find(storyEntity.storyid());
    if (found == allStoryDict.end()) {
        return;
    }
    Data& data = *found->second;
    data.isOpen = storyEntity.isopen();
    data.isRead = storyEntity.isread();
    // Progress compares StoryId, not the row id used as key. At progress 12, an open main story 10
    // changes nothing and 15 raises it to 15.
    if (data.masterData->Category == GameDefine::eStoryCategory::MainStory && data.isOpen &&
        data.masterData->StoryId > mainStoryProgress) {
        mainStoryProgress = data.masterData->StoryId;
    }
}

void StoryWorkData::AddReadStory(int32_t id) {
    auto found = allStoryDict.find(id);
    if (found == allStoryDict.end()) {
        return;
    }
    // FindStoryToOffer skips open stories, so setting this flag also stops the story from being
    // offered again.
    found->second->isOpen = true;
    found->second->isRead = true;
}

std::shared_ptr<StoryWorkData::Data>
StoryWorkData::FindStoryToOffer(GameDefine::eStoryTrigger trigger, int32_t triggerDetail,
                                const std::function<bool(int32_t mapId)>& isMapCleared) const {
    for (const auto& [id, data] : allStoryDict) {
        const Story& row = *data->masterData;
        if (data->isOpen || row.Trigger != trigger) {
            continue;
        }
        // This trigger ignores triggerDetail and tests the map in Param1 instead. Without a
        // callback it offers nothing, and the check also prevents calling an empty function.
        if (trigger == GameDefine::eStoryTrigger::LaunchAttack) {
            if (row.ConditionType == GameDefine::STORY_CONDITION_CLEAR_STAGE && isMapCleared &&
                isMapCleared(row.Param1)) {
                return data;
            }
        } else if (row.TriggerDetail == triggerDetail) {
            return data;
        }
    }
    return nullptr;
}

} // namespace zorvan
