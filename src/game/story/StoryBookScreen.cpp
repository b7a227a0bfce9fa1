/*
 * Drives the story book: page tabs, a filter, a sort order, the chapter list and the stories of
 * the chosen chapter. A tab change refills the filter, the filter's first entry rebuilds the
 * chapter list, and the first chapter of that list is then opened, so one choice runs down through
 * all the levels. The sort order and the character filter are kept in shared temporary data, while
 * the page and the chosen chapter belong to the screen. The canvas stays off from the start of
 * loading until the forward animation.
 */
#include "game/story/StoryBookScreen.h"

#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ShipTypeClass.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/StoryTempData.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/story/StoryBookLists.h"
#include "game/story/StoryChapterPlate.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/widgets/DropList.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

namespace {

/// The book's tab in the admiral room.
constexpr int BookTab = 3;

StoryTempData* Choices() {
    // Gives null while the temporary data is not there; callers then fall back to ascending order
    // or do nothing.
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->storyTempData.get() : nullptr;
}

/// The tabs of the scene the book stands in.
Kerzo::KerzoToggleGroup* RoomTabs() {
    SceneManager* manager = SceneManager::instance();
    SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
    return scene ? scene->GetObject().GetComponentInChildren<Kerzo::KerzoToggleGroup>(true) : nullptr;
}

} // namespace

void StoryBookScreen::Reflect(TypeBuilder<StoryBookScreen>& type) {
    type.Base<ScreenBase>()
        .Field("switchButtons", &StoryBookScreen::switchButtons)
        .Field("filter", &StoryBookScreen::filter)
        .Field("order", &StoryBookScreen::order)
        .Field("chapterNameLabel", &StoryBookScreen::chapterNameLabel)
        .Field("orderLabel", &StoryBookScreen::orderLabel)
        .Field("chapterScrollView", &StoryBookScreen::chapterScrollView)
        .Field("storyScrollView", &StoryBookScreen::storyScrollView)
        .Field("emptyState", &StoryBookScreen::emptyState);
}

const OrderedMap<int32_t, StoryWorkData::Chapter>* StoryBookScreen::Page() const {
    WorkDataManager* work = WorkDataManager::instance();
    StoryWorkData* stories = work ? work->storyWorkData.get() : nullptr;
    // Null means there is no story data, which differs from a page that exists but holds no
    // chapters.
    if (!stories) {
        return nullptr;
    }
    switch (currentPageIndex) {
    case ePageIndex::MainStory:
        return &stories->mainStoryDict;
    case ePageIndex::EventStory:
        return &stories->eventStoryDict;
    case ePageIndex::CharaStory:
        return &stories->charaStoryDict;
    }
    return nullptr;
}

const StoryWorkData::Chapter* StoryBookScreen::CurrentChapter(int32_t chapterId) const {
    const auto* page = Page();
    if (!page) {
        return nullptr;
    }
    auto found = page->find(chapterId);
    // The result points into the page's dictionary and copies nothing, so it must not be kept
    // beyond changes to that dictionary.
    return found == page->end() ? nullptr : &found->second;
}

void StoryBookScreen::AddLoadTask() {
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        // Hides the screen while it loads; SetAndPlayAnimation switches the canvas on again when
        // it plays forward.
        canvas->SetEnabled(false);
    }
    SceneManager* manager = SceneManager::instance();
    const ScreenDefine::ScreenData* row = manager ? ScreenDefine::Find(manager->currentScreenId) : nullptr;
    Kerzo::KerzoToggleGroup* tabs = RoomTabs();
    // A screen id without a row is treated as being in the admiral room. The tab is set only if
    // another one is active, so returning to the book does not select it a second time.
    if (tabs && (!row || row->_sceneId == ScreenDefine::eSceneId::AdmiralRoom) && tabs->currentActiveIndex != BookTab) {
        tabs->SetOn(BookTab);
    }
}

void StoryBookScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
            canvas->SetEnabled(true);
        }
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIClose);
        }
        if (Kerzo::KerzoToggleGroup* pages = switchButtons.Get()) {
            pages->PlayAnimation();
        }
    } else {
        SceneManager* manager = SceneManager::instance();
        const ScreenDefine::ScreenData* next = manager ? ScreenDefine::Find(manager->nextScreenId) : nullptr;
        // The room's tabs slide out only when the next screen lies outside the admiral room,
        // because they stay in use between its screens. An unknown next screen counts as outside.
        // The book's own page tabs slide out either way.
        if (Kerzo::KerzoToggleGroup* tabs = RoomTabs();
            tabs && (!next || next->_sceneId != ScreenDefine::eSceneId::AdmiralRoom)) {
            tabs->PlayReverseAnimation();
        }
        if (Kerzo::KerzoToggleGroup* pages = switchButtons.Get()) {
            pages->PlayReverseAnimation();
        }
    }
    // The base plays the screen's own animation and receives onFinish, so it is handed over just
    // once, for both directions.
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void StoryBookScreen::OnFinishLoadProcess() {
    // Drops the subscriptions of an earlier load. Without this, a click after coming back would be
    // handled once for each load.
    disposable.Clear();
    StoryTempData* choices = Choices();
    const int orderIndex = choices ? static_cast<int>(choices->orderType) : 0;
    if (DropList* list = order.Get()) {
        // The stored order's value serves directly as the position in this list. Position 1 must
        // therefore be the descending entry, which is how OnClickOrderButton reads it back.
        list->Init({TextLookup::Get("common0009"), TextLookup::Get("common0008")}, orderIndex);
        Ref<StoryBookScreen> self(this);
        disposable.Add(list->onItemClicked.Subscribe([self](int index) {
            if (self) {
                self->OnClickOrderButton(index);
            }
        }));
    }
    WorkDataManager* work = WorkDataManager::instance();
    // The event page can be opened only if there is at least one event story; otherwise its tab is
    // disabled and shows its lock.
    const bool events = work && work->storyWorkData && !work->storyWorkData->eventStoryDict.empty();
    if (Kerzo::KerzoToggleGroup* pages = switchButtons.Get()) {
        Object* second = pages->GetObject().Child(1);
        if (Kerzo::KerzoToggle* tab = second ? second->GetComponent<Kerzo::KerzoToggle>() : nullptr) {
            tab->isEnable = events;
            if (Object* lock = tab->GetObject().Find("Lock")) {
                lock->SetActive(!events);
            }
        }
    }
    Ref<StoryBookScreen> self(this);
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            StoryBookScreen* screen = self.Get();
            if (!screen) {
                return;
            }
            if (StoryChapterScrollView* chapters = screen->chapterScrollView.Get()) {
                // The lists need the screen before they get data: their plates ask it which
                // chapter is selected while they are being filled.
                chapters->screen = screen;
            }
            if (StoryScrollView* stories = screen->storyScrollView.Get()) {
                stories->screen = screen;
            }
            if (DropList* list = screen->filter.Get()) {
                // This must be subscribed before OnClickSwitchButton runs below, since the page is
                // built by the filter reporting its first entry. Subscribed later, that report
                // would be missed and the page would stay empty.
                screen->disposable.Add(list->onItemClicked.Subscribe([self](int index) {
                    if (self) {
                        self->OnContentChanged(index);
                    }
                }));
            }
            screen->SetOrderLabel();
            screen->currentPageIndex = ePageIndex::MainStory;
            if (Kerzo::KerzoToggleGroup* pages = screen->switchButtons.Get()) {
                screen->disposable.Add(pages->onValueChanged.Subscribe([self](int index) {
                    if (self) {
                        self->OnClickSwitchButton(index);
                    }
                }));
            }
            TempDataManager* temp = TempDataManager::instance();
            CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
            // Starts on the event page when the player came from an event or when the registered
            // story is an event story; in all other cases the main story page comes first.
            const bool event = common && (common->isJumpFromEvent ||
                                          (common->registerdStoryData && common->registerdStoryData->Category ==
                                                                             GameDefine::eStoryCategory::EventStory));
            const int page = event ? 1 : 0;
            if (Kerzo::KerzoToggleGroup* pages = screen->switchButtons.Get()) {
                pages->SetOn(page);
            }
            // Called directly as well, so the page is built even if SetOn reports no change, as
            // may happen when that tab is already on.
            screen->OnClickSwitchButton(page);
        })
        .AddTo(Lifetime());
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    // Items received from a story are shown on arrival at the book. The list is emptied afterwards
    // so that the next load does not show them again.
    if (common && !common->recievedStoryItems.empty()) {
        if (BaseUI* layer = BaseUI::instance(); layer && layer->popupManager) {
            layer->popupManager->OpenAwardItemPopup(common->recievedStoryItems, {});
        }
        common->recievedStoryItems.clear();
    }
}

void StoryBookScreen::SetOrderLabel() {
    StoryTempData* choices = Choices();
    // Without stored choices the label shows the ascending text, matching the order that
    // OnContentChanged falls back to.
    const bool descending = choices && choices->orderType == GameDefine::eOrderType::Desc;
    if (Label* label = orderLabel.Get()) {
        label->SetText(TextLookup::Get(descending ? "common0008" : "common0009"));
    }
}

void StoryBookScreen::OnClickSwitchButton(int index) {
    // The index is cast to ePageIndex below, so tab positions and page values must agree, from 0
    // to 2.
    if (index < 0 || index > 2) {
        return;
    }
    currentPageIndex = static_cast<ePageIndex>(index);
    std::vector<std::string> entries;
    if (currentPageIndex == ePageIndex::CharaStory) {
        entries.push_back(TextLookup::Get("property0060"));
        // OnContentChanged uses an entry's position as the ship type itself, so these types have
        // to be listed in the order of their values from 1 up. Position 0, the entry before them,
        // turns the filter off.
        for (ShipType type : {ShipType::DD, ShipType::CL, ShipType::CA, ShipType::BC, ShipType::BB, ShipType::CV}) {
            entries.push_back(ShipTypeClass::GetName(type));
        }
    } else {
        entries.push_back(TextLookup::Get("admiralroom0009"));
    }
    if (DropList* list = filter.Get()) {
        // Choosing the first entry reports it, which builds the page.
        list->Init(entries, 0);
    } else {
        // Without a filter list nothing would report a choice, so the page is built here.
        OnContentChanged(0);
    }
}

void StoryBookScreen::OnClickOrderButton(int index) {
    StoryTempData* choices = Choices();
    if (!choices) {
        return;
    }
    // Index 1 is descending, and anything else counts as ascending.
    choices->orderType = index == 1 ? GameDefine::eOrderType::Desc : GameDefine::eOrderType::Asc;
    SetOrderLabel();
    // Rebuilds the page with the new order and keeps the chosen ship type. On the main and event
    // pages the index passed here has no effect. The rebuild also moves the selection to the first
    // chapter of the new order.
    OnContentChanged(static_cast<int>(choices->charaStoryFilter));
}

void StoryBookScreen::OnContentChanged(int index) {
    const auto* page = Page();
    if (!page) {
        return;
    }
    StoryTempData* choices = Choices();
    // Stays 0 outside the character page, which makes List skip the ship filter.
    int32_t shipType = 0;
    if (currentPageIndex == ePageIndex::CharaStory) {
        if (choices) {
            choices->charaStoryFilter = static_cast<ShipType>(index);
        }
        shipType = index;
    }
    const auto orderType = choices ? choices->orderType : GameDefine::eOrderType::Asc;
    currentChapterData = StoryBookChapters::List(*page, orderType, shipType, [](int32_t chapterId) {
        // On the character page a chapter id is also a ship id. A ship not found gives 0, which
        // never equals a chosen type above 0, so its chapter shows only while the filter is off.
        auto ship = MasterDataManager::instance().masterShipData.Get(chapterId);
        return ship ? static_cast<int32_t>(ship->ShipType) : 0;
    });
    if (Object* empty = emptyState.Get()) {
        empty->SetActive(currentChapterData.empty());
    }
    // Set before the list gets its data, so the plates made on the next frame find the first
    // chapter selected. An empty page uses the id -1 for no chapter.
    prevChapterId = currentChapterData.empty() ? StoryChapterEntry{-1, false} : currentChapterData.front();
    if (StoryChapterScrollView* chapters = chapterScrollView.Get()) {
        chapters->SetData(currentChapterData);
    }
    // Also needed for an empty page: it clears the chapter name and the stories left from the page
    // before.
    OnClickChapter(prevChapterId);
}

void StoryBookScreen::OnClickChapter(StoryChapterEntry chapterId) {
    StoryChapterScrollView* chapters = chapterScrollView.Get();
    auto plateOf = [chapters](int32_t id) -> StoryChapterPlate* {
        if (!chapters) {
            return nullptr;
        }
        // Only plates in view can be found. One out of view needs no change now, since it takes
        // its highlight from prevChapterId when it is bound.
        for (ListHolder* holder : chapters->VisibleHolders()) {
            auto* plate = holder->root ? holder->root->GetComponent<StoryChapterPlate>() : nullptr;
            if (plate && plate->chapterId.first == id) {
                return plate;
            }
        }
        return nullptr;
    };
    // The old plate is deselected before the new one is selected. In the other order, a click on
    // the chapter already chosen would end with no highlight.
    if (prevChapterId.first > 0) {
        if (StoryChapterPlate* plate = plateOf(prevChapterId.first)) {
            plate->SetSelect(false);
        }
    }
    prevChapterId = chapterId;
    if (StoryChapterPlate* plate = plateOf(chapterId.first)) {
        plate->SetSelect(true);
    }
    // The id -1, or a chapter missing from the page, leads to an empty story list and so to an
    // empty name below.
    const StoryWorkData::Chapter* chapter = chapterId.first == -1 ? nullptr : CurrentChapter(chapterId.first);
    const auto stories =
        chapter ? StoryBookChapters::Stories(*chapter) : std::vector<std::shared_ptr<StoryWorkData::Data>>{};
    if (Label* name = chapterNameLabel.Get()) {
        // The name comes from the story with the lowest row id. Stories has already dropped
        // entries without master data, so front() can be read once the list is known not to be
        // empty.
        name->SetText(stories.empty() ? std::string() : stories.front()->masterData->ChapterName);
    }
    if (StoryScrollView* list = storyScrollView.Get()) {
        list->SetData(stories);
    }
}

void StoryBookScreen::OnPressBackKey() {
    SceneManager* manager = SceneManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    if (!manager) {
        return;
    }
    if (common && common->isJumpFromEvent) {
        // The flag serves for one return. Left set, it would open the event page on the next visit
        // to the book and send the next back press to the event map instead of the port.
        common->isJumpFromEvent = false;
        manager->ChangeScreen(eScreenId::EventMap, false, true);
        return;
    }
    manager->ChangeScreen(eScreenId::Port);
}

} // namespace zorvan
