/*
 * Feeds the story book's two lists, chapters and paired stories. Both SetData methods store the
 * new data, clear the items at once and have them made again on the next frame; UpdateHolder then
 * fills each item's plate by its index. The data must be stored first, as both later steps read
 * it.
 */
#include "game/story/StoryBookLists.h"

#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "game/story/StoryBookScreen.h"
#include "game/story/StoryChapterPlate.h"
#include "game/story/StoryPlate.h"

namespace zorvan {

void StoryChapterScrollView::Reflect(TypeBuilder<StoryChapterScrollView>& type) {
    type.Base<ListView>().Field("screen", &StoryChapterScrollView::screen);
}

void StoryChapterScrollView::SetData(std::vector<StoryChapterEntry> chapterList) {
    data = std::move(chapterList);
    ResetItems(0);
    Ref<StoryChapterScrollView> self(this);
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            if (self) {
                // The count is read when the frame comes. If SetData runs twice in one frame, both
                // callbacks use the latest data.
                self->ResetItems(static_cast<int>(self->data.size()));
            }
        })
        .AddTo(Lifetime());
}

void StoryChapterScrollView::UpdateHolder(ListHolder& holder) {
    Object* root = holder.root.Get();
    StoryChapterPlate* plate = root ? root->GetComponent<StoryChapterPlate>() : nullptr;
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    StoryBookScreen* book = screen.Get();
    const StoryChapterEntry& entry = data[holder.itemIndex];
    // The selection is worked out afresh at each binding from the chapter the screen has chosen,
    // so a plate reused for another chapter does not carry its old highlight along. Without a
    // screen no plate is selected.
    plate->SetData(entry, book && book->prevChapterId.first == entry.first, book);
}

void StoryScrollView::Reflect(TypeBuilder<StoryScrollView>& type) {
    type.Base<ListView>().Field("screen", &StoryScrollView::screen);
}

void StoryScrollView::SetData(const std::vector<std::shared_ptr<StoryWorkData::Data>>& stories) {
    // An item stands for a line, not a story: 5 stories make 3 items, and itemIndex 2 is the line
    // with the fifth.
    data = StoryBookChapters::Lines(stories);
    ResetItems(0);
    Ref<StoryScrollView> self(this);
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            if (self) {
                self->ResetItems(static_cast<int>(self->data.size()));
            }
        })
        .AddTo(Lifetime());
}

void StoryScrollView::UpdateHolder(ListHolder& holder) {
    Object* root = holder.root.Get();
    StoryPlateLine* line = root ? root->GetComponent<StoryPlateLine>() : nullptr;
    // The index is tested against the number of lines, so a holder left from longer data is not
    // filled.
    if (line && holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(data.size())) {
        line->SetData(data[holder.itemIndex]);
    }
}

} // namespace zorvan
