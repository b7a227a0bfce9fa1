/*
 * Shows friend entries on plates that are bound again to other entries as the list scrolls.
 * CollectViews pairs a holder with its plate, PlateOf finds that pair again, and UpdateHolder
 * hands the plate the entry at the holder's index. The entries in data and the item count of the
 * base list have to change together, because that index is the only link between them.
 */
#include "game/friends/FriendScrollRectItemsAdapter.h"

#include "core/Rx.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "game/friends/FriendPlateHandler.h"
#include "game/friends/FriendScreenBase.h"
#include "ui/animation/UITweenSequence.h"

#include <chrono>

namespace zorvan {

void FriendScrollRectItemsAdapter::Reflect(TypeBuilder<FriendScrollRectItemsAdapter>& type) {
    type.Base<ListView>()
        .Field("animationCtrl", &FriendScrollRectItemsAdapter::animationCtrl)
        .Field("scrollBarCanvasGroup", &FriendScrollRectItemsAdapter::scrollBarCanvasGroup);
}

void FriendScrollRectItemsAdapter::Awake() {
    horizontal = true;
    spacing = 28.75f;
    padding.left = 10;
    padding.right = 10;
    padding.top = 15;
    padding.bottom = 0;
    ListView::Awake();
}

void FriendScrollRectItemsAdapter::SetScreen(FriendScreenBase* owner) {
    screen = owner;
}

FriendScreenBase* FriendScrollRectItemsAdapter::Screen() const {
    return screen.Get();
}

void FriendScrollRectItemsAdapter::UpdateList(const FriendWorkData::List& list) {
    // The entries are replaced before the base list is touched, since UpdateHolder reads them
    // whenever a holder is bound.
    data = list;
    ResetItems(static_cast<int>(data.size()));
    ScrollTo(0);
    Refresh();
    // OnClose leaves the scroll bar at alpha 0, so a list filled again has to bring it back.
    if (CanvasGroup* bar = scrollBarCanvasGroup.Get()) {
        bar->SetAlpha(1);
    }
    OnGenerate();
}

void FriendScrollRectItemsAdapter::OnGenerate() {
    for (ListHolder* holder : VisibleHolders()) {
        if (FriendPlateHandler* plate = PlateOf(*holder)) {
            plate->OnGenerate(holder->itemIndex, durationIn);
        }
    }
}

void FriendScrollRectItemsAdapter::OnClose(std::function<void()> onComplete) {
    for (ListHolder* holder : VisibleHolders()) {
        if (FriendPlateHandler* plate = PlateOf(*holder)) {
            plate->OnClose(durationOut);
        }
    }
    Ref<FriendScrollRectItemsAdapter> self(this);
    // The 100 ms match durationOut (0.1 s). If only the fade grew longer, the plates would lose
    // their entries while still visible.
    Rx::Timer(std::chrono::milliseconds(100))
        .Subscribe([self, onComplete](int64_t) {
            if (FriendScrollRectItemsAdapter* list = self.Get()) {
                list->data.clear();
                list->ResetItems(0);
                if (CanvasGroup* bar = list->scrollBarCanvasGroup.Get()) {
                    bar->SetAlpha(0);
                }
            }
            if (onComplete) {
                onComplete();
            }
        })
        .AddTo(Lifetime());
}

void FriendScrollRectItemsAdapter::OnDeleteItem(int index) {
    // With three entries, 0 to 2 pass, while -1 and 3 leave the list as it is.
    if (index < 0 || static_cast<size_t>(index) >= data.size()) {
        return;
    }
    // Erasing from both sides keeps the indices equal: with entry 1 of three gone, the former
    // entry 2 is item 1 in data and in the view.
    data.erase(data.begin() + index);
    RemoveItem(index);
}

void FriendScrollRectItemsAdapter::ChangeItemSize(const ListHolder& holder, float size) {
    if (holder.itemIndex >= 0) {
        SetItemSize(holder.itemIndex, size);
    }
}

void FriendScrollRectItemsAdapter::CollectViews(ListHolder& holder) {
    ListView::CollectViews(holder);
    FriendItemViewHolder item;
    item.holder = &holder;
    if (Object* root = holder.root.Get()) {
        item.plate = root->GetComponentInChildren<FriendPlateHandler>(true);
    }
    // The pair is stored even when no plate was found; PlateOf then gives null and its callers
    // skip the holder.
    items.push_back(item);
}

FriendPlateHandler* FriendScrollRectItemsAdapter::FirstPlate() {
    ListHolder* holder = data.empty() ? nullptr : HolderAt(0);
    return holder ? PlateOf(*holder) : nullptr;
}

FriendPlateHandler* FriendScrollRectItemsAdapter::PlateOf(const ListHolder& holder) const {
    for (const FriendItemViewHolder& item : items) {
        // Holders are matched by address, not by item index, because the index changes as a holder
        // is reused.
        if (item.holder == &holder) {
            return item.plate.Get();
        }
    }
    return nullptr;
}

void FriendScrollRectItemsAdapter::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    FriendPlateHandler* plate = PlateOf(holder);
    if (!plate) {
        return;
    }
    // An index outside the entries gives the plate null, so it doesn't keep the entry it was bound
    // to before.
    bool inRange = holder.itemIndex >= 0 && static_cast<size_t>(holder.itemIndex) < data.size();
    plate->Bind(holder, *this, screen.Get());
    plate->SetData(inRange ? data[static_cast<size_t>(holder.itemIndex)] : nullptr, true);
}

} // namespace zorvan
