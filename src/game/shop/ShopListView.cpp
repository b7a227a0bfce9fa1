/*
 * Shows the shop's goods as a sideways list of reused plates. SetData empties the list and fills
 * it a frame later; the base list then calls UpdateHolder, which finds the plate CollectViews
 * stored for that holder and gives it its goods. A timer keeps the two arrows in step with the
 * scroll position.
 */
#include "game/shop/ShopListView.h"

#include "core/Rx.h"
#include "data/state/shop/ShopGoods.h"
#include "engine/scene/Object.h"
#include "game/shop/ShopDetailScreen.h"
#include "game/shop/ShopItemPlate.h"

#include <chrono>

namespace zorvan {

void ShopListView::Reflect(TypeBuilder<ShopListView>& type) {
    type.Base<ListView>()
        .Field("navigatorLeft", &ShopListView::navigatorLeft)
        .Field("navigatorRight", &ShopListView::navigatorRight)
        .Field("screen", &ShopListView::screen);
}

// Set ahead of the base Awake, so the base already finds the direction when it runs.
void ShopListView::Awake() {
    horizontal = true;
    ListView::Awake();
}

void ShopListView::Start() {
    Ref<ShopListView> self(this);
    Rx::Interval(std::chrono::milliseconds(50))
        .Subscribe([self](int64_t) {
            if (ShopListView* list = self.Get()) {
                list->UpdateNavigator();
            }
        })
        .AddTo(Lifetime());
}

// Takes the vector by value, so sorting leaves the caller's order alone.
void ShopListView::SetData(std::vector<std::shared_ptr<ShopWorkData::ShopItemData>> goods) {
    data.clear();
    ResetItems(0);
    ShopGoods::Sort(goods);
    Ref<ShopListView> self(this);
    pendingData.Set(Rx::TimerFrame(1).Subscribe([self, goods](int64_t) {
        if (ShopListView* list = self.Get()) {
            list->data = goods;
            list->ResetItems(static_cast<int>(goods.size()));
            list->ScrollTo(0);
            list->Refresh();
        }
    }));
}

// Compares with a margin of 0.01 at both ends. At size 0.4, value 0 shows just the right arrow,
// 0.5 both and 1 just the left; a list that fits the view shows neither.
void ShopListView::UpdateNavigator() {
    const float size = ScrollbarSize();
    const float value = ScrollbarValue();
    bool left = true;
    bool right = true;
    if (size > 0.99f || data.empty()) {
        left = right = false;
    } else if (value < 0.01f) {
        left = false;
    } else if (value > 0.99f) {
        right = false;
    }
    for (auto [arrow, shown] : {std::pair{navigatorLeft.Get(), left}, std::pair{navigatorRight.Get(), right}}) {
        if (arrow && arrow->ActiveSelf() != shown) {
            arrow->SetActive(shown);
        }
    }
}

void ShopListView::CollectViews(ListHolder& holder) {
    ListView::CollectViews(holder);
    if (Object* root = holder.root.Get()) {
        plates[&holder] = Ref<ShopItemPlate>(root->GetComponentInChildren<ShopItemPlate>(true));
    }
}

// The index is checked against data, which SetData empties before the new goods arrive.
void ShopListView::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    auto found = plates.find(&holder);
    ShopItemPlate* plate = found != plates.end() ? found->second.Get() : nullptr;
    if (!plate || holder.itemIndex < 0 || static_cast<size_t>(holder.itemIndex) >= data.size()) {
        return;
    }
    plate->SetData(data[static_cast<size_t>(holder.itemIndex)], this);
    // A plate slides in when it is first made for one of the first four slots.
    if (holder.itemIndex <= 3 && !plate->played) {
        plate->PlayAnimation(holder.itemIndex);
    }
}

} // namespace zorvan
