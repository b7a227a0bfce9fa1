#pragma once

#include "data/state/shop/ItemWorkData.h"
#include "shell/ScreenBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class ItemWarehouseGridAdapter;
class UITweenSequence;

/// The item warehouse: every owned item that is meant to be listed, in the item table's order, as plates whose
/// tap shows the item's details. The list is taken once per visit.
class ItemWareHouseScreen : public ScreenBase {
public:
    static constexpr int COUNT_PER_COLUMN = 3;

    Ref<UITweenSequence> _animationSeq;
    Ref<ItemWarehouseGridAdapter> scrollView;
    /// Shown while nothing is listed.
    Ref<Object> _emptyState;

    /// The owned items to list: shown in the warehouse and counted above 0, in the table's order.
    static std::vector<std::shared_ptr<ItemWorkData::ItemData>> Listed(const ItemWorkData& items);

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<ItemWareHouseScreen>& type);

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;
};

} // namespace zorvan
