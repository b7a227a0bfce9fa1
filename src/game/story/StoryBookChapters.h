#pragma once

#include "data/state/story/StoryWorkData.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorvan {

/// A chapter of a book page: its id and whether it holds an open story not read yet.
using StoryChapterEntry = std::pair<int32_t, bool>;

/// What the story book lists, apart from its views.
namespace StoryBookChapters {

/// The chapters with at least one open story, ordered by id. With `shipType` above 0 (the character page), only
/// chapters whose ship `shipTypeOf` gives that type; a chapter whose ship is unknown (0) then drops out.
std::vector<StoryChapterEntry> List(const OrderedMap<int32_t, StoryWorkData::Chapter>& page,
                                    GameDefine::eOrderType order, int32_t shipType = 0,
                                    const std::function<int32_t(int32_t chapterId)>& shipTypeOf = {});
/// Every story of a chapter, open or not, by row id.
std::vector<std::shared_ptr<StoryWorkData::Data>> Stories(const StoryWorkData::Chapter& chapter);
/// The stories in lines of two.
std::vector<std::vector<std::shared_ptr<StoryWorkData::Data>>>
Lines(const std::vector<std::shared_ptr<StoryWorkData::Data>>& stories);

} // namespace StoryBookChapters

} // namespace zorvan
