/*
 * Fills a grid with login bonus plates and keeps today's one in view. SetScrollList() stores the
 * data and connects the grid, which then calls back into UpdateCell() to fill a cell;
 * PlayReceivedEffect() later plays the effect on today's plate.
 */
#include "game/port/LoginBonusGridAdapter.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "game/port/LoginBonusPlate.h"

namespace zorvan {

void LoginBonusGridAdapter::Reflect(TypeBuilder<LoginBonusGridAdapter>& type) {
    type.Field("grid", &LoginBonusGridAdapter::grid);
}

// Gives the place of the first item with today's id, or -1 when the list is empty or lacks it;
// callers then neither scroll nor play.
int LoginBonusGridAdapter::TodayIndex() const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].bonusId == idToday) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LoginBonusGridAdapter::SetScrollList(const std::vector<LoginBonusData>& data, int today,
                                          const std::shared_ptr<TemplateAsset>& cell) {
    GridView* view = grid.Get();
    if (!view) {
        return;
    }
    cellTemplate = cell;
    // The factory holds the template weakly; `cellTemplate` is what keeps it alive for the
    // adapter. Once it is gone, the factory yields null.
    std::weak_ptr<TemplateAsset> weakCell = cell;
    view->itemTemplate.factory = [weakCell](Object& parent) -> Object* {
        std::shared_ptr<TemplateAsset> asset = weakCell.lock();
        return asset ? asset->Instantiate(parent.GetWorld(), &parent) : nullptr;
    };
    Ref<LoginBonusGridAdapter> self(this);
    view->onUpdateHolder = [self](ListHolder& holder) {
        if (self) {
            self->UpdateCell(holder);
        }
    };
    // Stored before ResetItems() and Refresh(), because UpdateCell() reads both members while
    // cells are filled.
    items = data;
    idToday = today;
    view->ResetItems(static_cast<int>(items.size()));
    view->Refresh();
    ScrollToToday();
}

void LoginBonusGridAdapter::ScrollToToday() {
    int first = TodayIndex();
    if (GridView* view = grid.Get(); view && first >= 0) {
        view->ScrollTo(first);
    }
}

void LoginBonusGridAdapter::UpdateCell(ListHolder& holder) {
    Object* root = holder.root.Get();
    LoginBonusPlate* plate = root ? root->GetComponent<LoginBonusPlate>() : nullptr;
    // A holder may carry an index outside the current list; it is left untouched.
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(items.size())) {
        return;
    }
    const LoginBonusData& item = items[holder.itemIndex];
    plate->SetData(item);
    // Goes by id, not by position: with `idToday` 5, ids 3 and 4 are marked, 5 is not.
    plate->SetReceivedMark(item.bonusId < idToday);
    plate->SetReceiveEffect(_isPlayed, idToday);
    // Days count from 1, so index 0 shows day 1.
    plate->SetDayText(holder.itemIndex + 1);
}

void LoginBonusGridAdapter::PlayReceivedEffect() {
    int today = TodayIndex();
    GridView* view = grid.Get();
    if (view && today >= 0) {
        if (ListHolder* holder = view->HolderAt(today)) {
            if (Object* root = holder->root.Get()) {
                if (LoginBonusPlate* plate = root->GetComponent<LoginBonusPlate>()) {
                    plate->PlayReceiveEffect();
                }
            }
        }
    }
    // Set even when today's cell has no holder to play on, so cells filled from now on are told
    // that the effect has been played.
    _isPlayed = true;
}

} // namespace zorvan
