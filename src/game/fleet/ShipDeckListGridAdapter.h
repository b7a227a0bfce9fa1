#pragma once

#include "data/model/ShipData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class GridView;
class ShipDeckListPlateHandler;
struct ListHolder;

/// The fleet screen's list of ships, a sideways grid that builds plates only for what is in view. A member plate
/// dropped on it leaves the fleet.
class ShipDeckListGridAdapter : public Component, public DropHandler {
public:
    Ref<GridView> grid;
    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;
    /// A tap on a listed ship.
    std::function<void(int32_t)> onAdd;
    /// A member dropped here, after its slot was emptied.
    std::function<void(int32_t)> onRemove;

    void SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> data);
    void UpdateCellViewsHolder(ListHolder& holder);
    void UpdateNavigator();
    void SetSelected(int32_t shipId);
    void SwitchShowType();
    bool IsDragging() const;
    void OnDrop(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ShipDeckListGridAdapter>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static ShipDeckListPlateHandler* HandlerOf(const ListHolder& holder);
};

} // namespace zorvan
