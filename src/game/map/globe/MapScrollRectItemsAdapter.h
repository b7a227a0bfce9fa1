#pragma once

#include "engine/canvas/ListView.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/MapData.h"

#include <functional>
#include <vector>

namespace zorvan {

class OperationScreen;
class MapPlateHandler;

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

    void UpdateList(const std::vector<MapData>& list);
    /// Stretches the list open over 0.2 s, holding input meanwhile.
    void PlayAnimation();
    /// Folds the list over 0.2 s, holding input meanwhile, then `onComplete`.
    void PlayReverseAnimation(std::function<void()> onComplete = {});

    static void Reflect(TypeBuilder<MapScrollRectItemsAdapter>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;

private:
    RectTransform* Viewport() const;
};

} // namespace zorvan
