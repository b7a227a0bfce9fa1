#pragma once

#include "data/state/story/StoryWorkData.h"
#include "engine/canvas/ListView.h"
#include "game/story/StoryBookChapters.h"

#include <memory>
#include <vector>

namespace zorvan {

class StoryBookScreen;

/// The chapters of a book page, one `StoryChapterPlate` an item.
class StoryChapterScrollView : public ListView {
public:
    std::vector<StoryChapterEntry> data;
    Ref<StoryBookScreen> screen;

    /// Shows `chapterList`; the items are made on the next frame.
    void SetData(std::vector<StoryChapterEntry> chapterList);

    static void Reflect(TypeBuilder<StoryChapterScrollView>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
};

/// The stories of the chosen chapter, two a line (`StoryPlateLine`).
class StoryScrollView : public ListView {
public:
    std::vector<std::vector<std::shared_ptr<StoryWorkData::Data>>> data;
    Ref<StoryBookScreen> screen;

    /// Shows `stories` in lines of two; the items are made on the next frame.
    void SetData(const std::vector<std::shared_ptr<StoryWorkData::Data>>& stories);

    static void Reflect(TypeBuilder<StoryScrollView>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
};

} // namespace zorvan
