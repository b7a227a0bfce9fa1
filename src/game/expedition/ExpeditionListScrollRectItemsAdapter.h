#pragma once

#include "data/state/fleet/ExpeditionWorkData.h"
#include "engine/canvas/ListView.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class ExpeditionScreen;

/// The list of expedition harbors: one `ExpeditionPlateHandler` per harbor, built for the rows in view and reused.
class ExpeditionListScrollRectItemsAdapter : public ListView {
public:
    /// The screen whose `OnClickPlate` a plate calls.
    Ref<ExpeditionScreen> screen;
    std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>> data;

    /// Shows `list` from its start and plays the rows in.
    void SetList(const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list);
    void PlayAnimation();
    /// Plays the rows in view out; gives the length of the last.
    float PlayReverseAnimation();

    static void Reflect(TypeBuilder<ExpeditionListScrollRectItemsAdapter>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;

private:
    template <typename F>
    void ForEachVisiblePlate(F&& action);
};

} // namespace zorvan
