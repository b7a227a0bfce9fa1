#pragma once

#include "core/OrderedMap.h"
#include "data/master/Story.h"
#include "framework/GameDefine.h"
#include "protocol/player/flag.pb.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zorvan {

/// The player's state of every story, mirrored from the server: one entry per `Story` row in table order, and the
/// same entries again by category and chapter.
class StoryWorkData {
public:
    struct Data {
        std::shared_ptr<const Story> masterData;
        bool isRead = false;
        bool isOpen = false;
    };
    using Chapter = OrderedMap<int32_t, std::shared_ptr<Data>>;

    OrderedMap<int32_t, std::shared_ptr<Data>> allStoryDict;
    OrderedMap<int32_t, Chapter> mainStoryDict;
    OrderedMap<int32_t, Chapter> eventStoryDict;
    OrderedMap<int32_t, Chapter> charaStoryDict;
    /// The highest `StoryId` of the open main stories; never goes down.
    int32_t mainStoryProgress = 0;

    /// Every row of the table, closed and unread.
    void CreateStoryWorkData();
    /// One state from the server; an unknown story changes nothing.
    void AddStory(const proto::StoryEntity& storyEntity);
    void AddReadStory(int32_t id);

    /// The story that a game event offers: of the stories not open yet with that trigger, the first in table order
    /// whose `TriggerDetail` is `triggerDetail` (`EnterLane`, `ClearLane`, `EventMap`), or, for `LaunchAttack`,
    /// whose condition 6 names a map that `isMapCleared` reports cleared. None when no story fits.
    std::shared_ptr<Data> FindStoryToOffer(GameDefine::eStoryTrigger trigger, int32_t triggerDetail,
                                           const std::function<bool(int32_t mapId)>& isMapCleared = {}) const;
};

} // namespace zorvan
