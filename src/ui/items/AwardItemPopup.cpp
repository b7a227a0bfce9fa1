/*
 * Filters and sorts arrived items into param.data and feeds the rows of a virtual list from it.
 * Init connects the list's two callbacks: creating a row remembers its plate in `holders`, and
 * updating a row gives that plate the entry at the row's index. Because rows read param.data by
 * index, SetData and ClearList change it before they tell the list the new count, and settle the
 * scrollbar last.
 */
#include "ui/items/AwardItemPopup.h"

#include "data/model/ZorvanUtility.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/VirtualList.h"
#include "engine/scene/Object.h"
#include "ui/items/AwardItemPlate.h"

#include <algorithm>

namespace zorvan {

void AwardItemParam::Reflect(TypeBuilder<AwardItemParam>& type) {
    type.Field("myScrollRect", &AwardItemParam::myScrollRect);
}

void AwardItemPopup::Reflect(TypeBuilder<AwardItemPopup>& type) {
    type.Field("param", &AwardItemPopup::param).Field("listView", &AwardItemPopup::listView);
}

void AwardItemPopup::Init() {
    VirtualList* list = listView.Get();
    // Without a list view `initialized` stays false, so Initialized() does not report a setup that
    // never happened.
    if (!list) {
        return;
    }
    initialized = true;
    if (param.myScrollRect) {
        list->scrollRect = param.myScrollRect;
    }
    Ref<AwardItemPopup> self(this);
    list->onCreateHolder = [self](ListHolder& holder) {
        if (self) {
            self->CreateViewsHolder(holder);
        }
    };
    list->onUpdateHolder = [self](ListHolder& holder) {
        if (self) {
            self->UpdateViewsHolder(holder);
        }
    };
}

void AwardItemPopup::CreateViewsHolder(ListHolder& holder) {
    if (!holder.root) {
        return;
    }
    holder.root->SetActive(true);
    // The holder's address is the key under which UpdateViewsHolder finds the plate again.
    holders[&holder].plate = Ref<AwardItemPlate>(holder.root->GetComponent<AwardItemPlate>());
}

void AwardItemPopup::UpdateViewsHolder(ListHolder& holder) {
    auto found = holders.find(&holder);
    AwardItemPlate* plate = found != holders.end() ? found->second.plate.Get() : nullptr;
    // With 3 entries the indexes 0 to 2 pass; a row outside that range, or one without a plate, is
    // left as it is.
    if (!plate || holder.itemIndex < 0 || static_cast<size_t>(holder.itemIndex) >= param.data.size()) {
        return;
    }
    plate->SetData(param.data[static_cast<size_t>(holder.itemIndex)], true);
}

namespace {

/// Equipment that arrives fitted (a new ship's own) is not listed.
bool Listed(const proto::ItemEntity& entity) {
    return !(entity.type() == static_cast<int>(GameDefine::eAwardType::Equipment) &&
             entity.equipmentstatus().shipid() > 0);
}

} // namespace

float AwardItemPopup::ContentHeight(const std::vector<proto::ItemEntity>& itemList) {
    auto* grid = dynamic_cast<GridView*>(listView.Get());
    // A height is given just for a grid that scrolls vertically; other list views, or none, give
    // 0.
    if (!grid || grid->horizontal) {
        return 0;
    }
    // Counts with the same filter as SetData, so 5 items of which one is fitted equipment measure
    // as 4. The shown entries are not touched.
    return grid->ContentLengthFor(static_cast<int>(std::count_if(itemList.begin(), itemList.end(), Listed)));
}

void AwardItemPopup::SetData(const std::vector<proto::ItemEntity>& itemList) {
    std::vector<proto::ItemEntity> sorted = itemList;
    // A negative result puts `a` first. The sort is stable, so items that compare equal keep their
    // order of arrival, and it runs on a copy, leaving the caller's list alone.
    std::stable_sort(sorted.begin(), sorted.end(), [](const proto::ItemEntity& a, const proto::ItemEntity& b) {
        return ZorvanUtility::SortItem(a, b) < 0;
    });
    param.data.clear();
    for (const proto::ItemEntity& entity : sorted) {
        if (Listed(entity)) {
            param.data.emplace_back(entity);
        }
    }
    if (VirtualList* list = listView.Get()) {
        list->ResetItems(static_cast<int>(param.data.size()));
    }
    ShowScrollbar();
}

void AwardItemPopup::ShowScrollbar() {
    ScrollRect* scroll = param.myScrollRect.Get();
    Scrollbar* bar = scroll ? scroll->verticalScrollbar.Get() : nullptr;
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    VirtualList* list = listView.Get();
    // Half a unit of slack is allowed: content of 600.4 in a view of 600 shows no bar, 601 does.
    if (bar && view && list) {
        // Rows past the frame's room scroll, and the bar says so; a list that fits has none.
        bar->GetObject().SetActive(list->ContentLength() > view->Size().y + 0.5f);
    }
}

void AwardItemPopup::ClearList() {
    param.data.clear();
    if (VirtualList* list = listView.Get()) {
        list->ResetItems(0);
    }
    ShowScrollbar();
}

} // namespace zorvan
