/*
 * Fills a list view with exhibited pieces and plays its plates in and out. SetData leads to Fill,
 * which empties the list at once and refills it a frame later. CollectViews records which plate
 * sits on a holder, and UpdateHolder looks that record up to hand the plate its piece from
 * `parameters.data`.
 */
#include "game/gacha/EquipmentGachaExhibitionScrollView.h"

#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void EquipmentGachaExhibitionScrollView::Reflect(TypeBuilder<EquipmentGachaExhibitionScrollView>& type) {
    type.Base<ListView>();
}

void EquipmentGachaExhibitionScrollView::SetData(std::vector<EquipmentDataWithSprite> list) {
    if (initialized) {
        // Both paths share the one `setting` slot, so a newer call replaces a refill still waiting
        // for its frame and the latest list wins.
        Fill(std::move(list));
        return;
    }
    // The first time, the list waits a frame for its view to be laid out.
    Ref<EquipmentGachaExhibitionScrollView> self(this);
    setting.Set(Rx::NextFrame().Subscribe([self, list = std::move(list)](int64_t) mutable {
        if (EquipmentGachaExhibitionScrollView* view = self.Get()) {
            view->initialized = true;
            view->Fill(std::move(list));
        }
    }));
}

void EquipmentGachaExhibitionScrollView::Fill(std::vector<EquipmentDataWithSprite> list) {
    ResetItems(0);
    Ref<EquipmentGachaExhibitionScrollView> self(this);
    setting.Set(Rx::NextFrame().Subscribe([self, list = std::move(list)](int64_t) mutable {
        if (EquipmentGachaExhibitionScrollView* view = self.Get()) {
            view->parameters.data = std::move(list);
            // A cached screen comes back to plates that went out with it.
            for (EquipExhibitionViewHolder& built : view->views) {
                if (EquipmentGachaExhibitPlate* plate = built.plate.Get();
                    built.playedOut && plate && plate->uiAnimation) {
                    plate->uiAnimation->Play();
                }
                built.playedOut = false;
            }
            // The data must be stored before the items are rebuilt, because UpdateHolder reads it
            // by item index.
            view->ResetItems(static_cast<int>(view->parameters.data.size()));
        }
    }));
}

void EquipmentGachaExhibitionScrollView::ScrollToExhibit(int index, float duration) {
    int count = ItemCount();
    if (count == 0) {
        return;
    }
    // The remainder keeps the sign of `index`, so the count is added and the remainder taken
    // again. With 5 items, 7 becomes 2 and -1 becomes 4. The check for zero above keeps the
    // division valid while the list is empty.
    SmoothScrollTo(((index % count) + count) % count, duration);
}

void EquipmentGachaExhibitionScrollView::PlayOutAnimation() {
    for (ListHolder* holder : VisibleHolders()) {
        EquipExhibitionViewHolder* view = ViewOf(*holder);
        if (EquipmentGachaExhibitPlate* plate = view ? view->plate.Get() : nullptr; plate && plate->uiAnimation) {
            plate->uiAnimation->PlayReverse();
            view->playedOut = true;
        }
    }
}

void EquipmentGachaExhibitionScrollView::CollectViews(ListHolder& holder) {
    ListView::CollectViews(holder);
    EquipExhibitionViewHolder view;
    view.holder = &holder;
    if (Object* root = holder.root.Get()) {
        view.plate = root->GetComponentInChildren<EquipmentGachaExhibitPlate>(true);
    }
    if (EquipmentGachaExhibitPlate* plate = view.plate.Get(); plate && plate->uiAnimation && holder.itemIndex < 3) {
        plate->uiAnimation->Play();
    }
    // ViewOf finds this record by the holder's address, so the holder has to stay where it is for
    // as long as the record is used.
    views.push_back(view);
}

void EquipmentGachaExhibitionScrollView::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    EquipExhibitionViewHolder* view = ViewOf(holder);
    EquipmentGachaExhibitPlate* plate = view ? view->plate.Get() : nullptr;
    // An index outside the data leaves the plate as it was.
    if (!plate || holder.itemIndex < 0 || static_cast<size_t>(holder.itemIndex) >= parameters.data.size()) {
        return;
    }
    plate->SetData(parameters.data[static_cast<size_t>(holder.itemIndex)]);
}

EquipExhibitionViewHolder* EquipmentGachaExhibitionScrollView::ViewOf(const ListHolder& holder) {
    for (EquipExhibitionViewHolder& view : views) {
        if (view.holder == &holder) {
            return &view;
        }
    }
    return nullptr;
}

} // namespace zorvan
