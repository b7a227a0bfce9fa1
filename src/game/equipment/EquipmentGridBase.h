#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/GridView.h"

#include <memory>
#include <vector>

namespace zorvan {

class SimpleEquipPlate;

/// A sideways grid of equipment plates: only the cells in view exist, each bound again to its piece as it scrolls
/// in, and the arrows tell whether more pieces lie to either side.
class EquipmentGridBase : public GridView {
public:
    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
    std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> equipments;

    /// Shows `list` from its start.
    void SetScrollList(std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> list);
    /// Every piece as the work data now holds it, in the same order; the cells are not drawn again.
    void RefreshData();
    void UpdateNavigator();
    /// The plates of the cells in view.
    std::vector<SimpleEquipPlate*> VisiblePlates();

    static void Reflect(TypeBuilder<EquipmentGridBase>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;
    void LateUpdate() override;
    /// The fewest pieces for which the arrows may show; fewer fit one page.
    virtual size_t ArrowsFrom() const { return 1; }
    /// Binds one plate to its piece (none for a cell past the end).
    virtual void Bind(SimpleEquipPlate& plate, std::shared_ptr<EquipmentWorkData::EquipmentData> piece);

private:
    SimpleEquipPlate* PlateOf(const ListHolder& holder) const;

    std::vector<std::pair<ListHolder*, Ref<SimpleEquipPlate>>> cells;
};

} // namespace zorvan
