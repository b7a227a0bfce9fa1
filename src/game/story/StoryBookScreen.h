#pragma once

#include "core/CompositeDisposable.h"
#include "data/state/story/StoryWorkData.h"
#include "game/story/StoryBookChapters.h"
#include "shell/ScreenBase.h"

namespace zorvan {

class DropList;
class Label;
class StoryChapterScrollView;
class StoryScrollView;
namespace Kerzo {
class KerzoToggleGroup;
}

/// The admiral room's story book: a page each for the main, event and character stories. A page lists the chapters
/// that hold an open story, marking those with one unread; the chosen chapter's stories show two a line, and an
/// open one plays on the story screen, which comes back here.
class StoryBookScreen : public ScreenBase {
public:
    enum class ePageIndex { MainStory = 0, EventStory = 1, CharaStory = 2 };

    Ref<Kerzo::KerzoToggleGroup> switchButtons;
    Ref<DropList> filter;
    Ref<DropList> order;
    Ref<Label> chapterNameLabel;
    Ref<Label> orderLabel;
    Ref<StoryChapterScrollView> chapterScrollView;
    Ref<StoryScrollView> storyScrollView;
    /// Shown while the page has no open chapter.
    Ref<Object> emptyState;

    ePageIndex currentPageIndex = ePageIndex::MainStory;
    std::vector<StoryChapterEntry> currentChapterData;
    StoryChapterEntry prevChapterId{0, false};

    void OnClickSwitchButton(int index);
    void OnClickOrderButton(int index);
    void OnContentChanged(int index);
    void OnClickChapter(StoryChapterEntry chapterId);
    /// The stories of a chapter of the current page, or null.
    const StoryWorkData::Chapter* CurrentChapter(int32_t chapterId) const;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<StoryBookScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    const OrderedMap<int32_t, StoryWorkData::Chapter>* Page() const;
    void SetOrderLabel();

    CompositeDisposable disposable;
};

} // namespace zorvan
