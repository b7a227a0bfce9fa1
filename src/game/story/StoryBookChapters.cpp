/*
 * Turns the stored stories into what the story book shows: a filtered and sorted chapter list, the
 * stories of one chapter, and those stories in pairs. The functions keep no state and leave their
 * input unchanged.
 */
#include "game/story/StoryBookChapters.h"

#include <algorithm>

namespace zorvan::StoryBookChapters {

std::vector<StoryChapterEntry> List(const OrderedMap<int32_t, StoryWorkData::Chapter>& page,
                                    GameDefine::eOrderType order, int32_t shipType,
                                    const std::function<int32_t(int32_t)>& shipTypeOf) {
    std::vector<StoryChapterEntry> chapters;
    for (const auto& [chapterId, stories] : page) {
        // A type filter without a lookup function drops every chapter, because no ship type can
        // then be confirmed.
        if (shipType > 0 && (!shipTypeOf || shipTypeOf(chapterId) != shipType)) {
            continue;
        }
        bool open = false;
        bool unread = false;
        for (const auto& [id, data] : stories) {
            if (data && data->isOpen) {
                open = true;
                // Only open stories count as unread. A chapter with one open, read story and one
                // closed, unread story gives false.
                unread = unread || !data->isRead;
            }
        }
        if (open) {
            chapters.emplace_back(chapterId, unread);
        }
    }
    std::stable_sort(chapters.begin(), chapters.end(), [order](const StoryChapterEntry& a, const StoryChapterEntry& b) {
        // For ids 1, 2 and 3, Desc gives 3, 2, 1; any other order gives 1, 2, 3.
        return order == GameDefine::eOrderType::Desc ? a.first > b.first : a.first < b.first;
    });
    return chapters;
}

std::vector<std::shared_ptr<StoryWorkData::Data>> Stories(const StoryWorkData::Chapter& chapter) {
    std::vector<std::shared_ptr<StoryWorkData::Data>> stories;
    for (const auto& [id, data] : chapter) {
        // Entries without master data are left out, so the sort below and the users of the result
        // can read masterData without a test.
        if (data && data->masterData) {
            stories.push_back(data);
        }
    }
    std::stable_sort(stories.begin(), stories.end(),
                     [](const auto& a, const auto& b) { return a->masterData->Id < b->masterData->Id; });
    return stories;
}

std::vector<std::vector<std::shared_ptr<StoryWorkData::Data>>>
Lines(const std::vector<std::shared_ptr<StoryWorkData::Data>>& stories) {
    // Rounds up, so an odd story gets a line of its own: 5 stories make 3 lines of 2, 2 and 1, and
    // none make 0.
    std::vector<std::vector<std::shared_ptr<StoryWorkData::Data>>> lines((stories.size() + 1) / 2);
    for (size_t i = 0; i < stories.size(); ++i) {
        lines[i / 2].push_back(stories[i]);
    }
    return lines;
}

} // namespace zorvan::StoryBookChapters
