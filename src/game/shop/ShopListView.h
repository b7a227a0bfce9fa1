#pragma once

#include "core/SerialDisposable.h"
#include "data/state/shop/ShopWorkData.h"
#include "engine/canvas/ListView.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class ShopDetailScreen;
class ShopItemPlate;

/// The shop's sideways row of goods plates, what can still be bought first by slot and the sold out last; only
/// the plates in view exist. Its arrows tell whether more plates lie beyond either edge.
class ShopListView : public ListView {
public:
    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
    Ref<ShopDetailScreen> screen;
    /// The slots shown, in order.
    std::vector<std::shared_ptr<ShopWorkData::ShopItemData>> data;

    /// Shows `goods` in the list's order, from the next rendered frame on.
    void SetData(std::vector<std::shared_ptr<ShopWorkData::ShopItemData>> goods);
    void UpdateNavigator();

    static void Reflect(TypeBuilder<ShopListView>& type);

protected:
    void Awake() override;
    void Start() override;
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;

private:
    std::map<const ListHolder*, Ref<ShopItemPlate>> plates;
    SerialDisposable pendingData;
};

} // namespace zorvan
