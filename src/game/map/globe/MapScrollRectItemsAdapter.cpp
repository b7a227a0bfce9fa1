/*
 * Feeds the lane list's rows and plays its opening and closing. UpdateList stores the lanes and
 * resets the row count; CollectViews pairs a row object with its plate, and UpdateHolder fills
 * that plate from `data` by the row's index. The two animations share `cachedWidth`, measured on
 * folding and used on opening, and each holds input through a block that its end or OnDisable
 * releases.
 */
#include "game/map/globe/MapScrollRectItemsAdapter.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "game/map/globe/MapPlateHandler.h"
#include "game/map/globe/OperationScreen.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void MapScrollRectItemsAdapter::Reflect(TypeBuilder<MapScrollRectItemsAdapter>& type) {
    type.Base<ListView>()
        .Field("worldMapScreen", &MapScrollRectItemsAdapter::worldMapScreen)
        .Field("emptyState", &MapScrollRectItemsAdapter::emptyState);
}

RectTransform* MapScrollRectItemsAdapter::Viewport() const {
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll) {
        scroll = GetObject().GetComponent<ScrollRect>();
    }
    // Falls back to the list's own rectangle when there is no scroll view or viewport.
    RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
    return view ? view : GetObject().GetComponent<RectTransform>();
}

// `list` must not be `data` itself, which is cleared before copying. The copy is complete before
// ResetItems because UpdateHolder reads `data`.
void MapScrollRectItemsAdapter::UpdateList(const std::vector<MapData>& list) {
    data.clear();
    for (const MapData& entry : list) {
        data.push_back(entry);
    }
    ResetItems(static_cast<int>(data.size()));
    Refresh();
    if (Object* empty = emptyState.Get()) {
        empty->SetActive(data.empty());
    }
}

void MapScrollRectItemsAdapter::CollectViews(ListHolder& holder) {
    ListView::CollectViews(holder);
    Object* root = holder.root.Get();
    viewsHolders.push_back({root, root ? root->GetComponent<MapPlateHandler>() : nullptr, isFirstShow});
}

MapItemViewHolder* MapScrollRectItemsAdapter::ViewsHolder(const ListHolder& holder) {
    // Rows whose objects are gone are dropped first. The pointer returned goes into the vector, so
    // it must not be kept past the next CollectViews or the next call here.
    std::erase_if(viewsHolders, [](const MapItemViewHolder& row) { return !row.root; });
    for (MapItemViewHolder& row : viewsHolders) {
        if (row.root.Get() == holder.root.Get()) {
            return &row;
        }
    }
    return nullptr;
}

void MapScrollRectItemsAdapter::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    MapItemViewHolder* row = ViewsHolder(holder);
    MapPlateHandler* plate = row ? row->plate.Get() : nullptr;
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    plate->SetData(data[holder.itemIndex], false);
    Ref<OperationScreen> screen = worldMapScreen;
    // Set again on each update, since rows are reused; the Ref makes a tap do nothing once the
    // screen has gone.
    plate->SetAction([screen](int32_t mapId) {
        if (screen) {
            screen->AccessToHarbor(mapId);
        }
    });
    plate->SetUI();
}

void MapScrollRectItemsAdapter::PlayAnimation() {
    RectTransform* view = Viewport();
    if (!view) {
        return;
    }
    auto block = InputGate::PushShared();
    stretching = block;
    view->SetAnchoredPosition(glm::vec2(0));
    UIAnimationExtension::StretchUI(view, eStretchDirection::LeftToRight, 0.2f, 0, 0, cachedWidth, 0, 0, 0, 0,
                                    Ease::OutCirc, true, [block] { block->Release(); });
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::UIOpen);
    }
}

void MapScrollRectItemsAdapter::PlayReverseAnimation(std::function<void()> onComplete) {
    RectTransform* view = Viewport();
    if (!view) {
        // With nothing to fold, the caller's next step still runs, at once.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    auto block = InputGate::PushShared();
    stretching = block;
    // Must be read before the fold starts, which shrinks the width that PlayAnimation later needs.
    cachedWidth = view->sizeDelta.x;
    UIAnimationExtension::ReverseStretchUI(
        view, eStretchDirection::LeftToRight, 0.2f, 0, Ease::InCirc,
        [block, onComplete] {
            block->Release();
            if (onComplete) {
                onComplete();
            }
        },
        0, 0, true);
}

void MapScrollRectItemsAdapter::OnDisable() {
    ListView::OnDisable();
    // A stretch cut off with the list never reaches its end, and would hold the input for good.
    if (stretching) {
        // `stretching` is not cleared when an animation ends normally, so this may be a second
        // Release of the same block.
        stretching->Release();
        stretching = nullptr;
    }
}

} // namespace zorvan
