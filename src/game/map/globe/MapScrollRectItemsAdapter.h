#pragma once

#include "engine/canvas/ListView.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/MapData.h"
#include "ui/widgets/InputGate.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class OperationScreen;
class MapPlateHandler;

/// One row of the lane list: its plate, and whether it was built for the list's first showing.
struct MapItemViewHolder {
    Ref<Object> root;
    Ref<MapPlateHandler> plate;
    bool isAnimate = false;
};

/// The lane list beside the globe: one `MapPlateHandler` per lane, built for the rows in view and reused. It opens
/// by stretching out to the right and closes by folding back to the left.
class MapScrollRectItemsAdapter : public ListView {
public:
    /// The screen whose `AccessToHarbor` a plate calls.
    Ref<OperationScreen> worldMapScreen;
    std::vector<MapData> data;
    /// The viewport's width before it was folded.
    float cachedWidth = 0;
    bool isFirstShow = true;
    /// Shown in place of the rows when the list is empty.
    Ref<Object> emptyState;
    std::vector<MapItemViewHolder> viewsHolders;

    void UpdateList(const std::vector<MapData>& list);
    /// Stretches the list open over 0.2 s, holding input meanwhile.
    void PlayAnimation();
    /// Folds the list over 0.2 s, holding input meanwhile, then `onComplete`.
    void PlayReverseAnimation(std::function<void()> onComplete = {});

    static void Reflect(TypeBuilder<MapScrollRectItemsAdapter>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;
    void OnDisable() override;

private:
    RectTransform* Viewport() const;
    MapItemViewHolder* ViewsHolder(const ListHolder& holder);
    /// The input held by the stretch that runs now; a list that goes away in the middle lets it go.
    std::shared_ptr<InputGate::Block> stretching;
};

} // namespace zorvan
