#pragma once

#include "data/model/CommonItemData.h"
#include "engine/scene/Reflection.h"
#include "ui/AwardItemPopupBase.h"

#include <map>
#include <vector>

namespace zorvan {

class AwardItemPlate;
class ScrollRect;
class VirtualList;
struct ListHolder;

/// The settings of the received-items list: its scroll area, handed to the list view when the list is set up, and
/// the entries shown.
struct AwardItemParam {
    Ref<ScrollRect> myScrollRect;
    std::vector<CommonItemData> data;

    static void Reflect(TypeBuilder<AwardItemParam>& type);
};

/// One visible row of the received-items list and the plate on it.
struct ItemViewHolder {
    Ref<AwardItemPlate> plate;
};

/// The list of things that arrived, a plate each, ships first and rarer things before commoner ones. Equipment
/// that arrives fitted (a new ship's own) is left out. The list view makes and fills only the visible rows; it is
/// set up by the popup manager the first time it opens the popup, not when the list wakes.
class AwardItemPopup : public AwardItemPopupBase {
public:
    AwardItemParam param;
    /// The list view whose rows are `AwardItemPlate`s.
    Ref<VirtualList> listView;

    bool Initialized() const override { return initialized; }
    void Init() override;
    /// Sorts, filters and shows `itemList`; an empty list empties the popup.
    void SetData(const std::vector<proto::ItemEntity>& itemList) override;
    float ContentHeight(const std::vector<proto::ItemEntity>& itemList) override;
    /// Tells the list view that the list is empty.
    void ClearList();

    static void Reflect(TypeBuilder<AwardItemPopup>& type);

private:
    void CreateViewsHolder(ListHolder& holder);
    void UpdateViewsHolder(ListHolder& holder);
    void ShowScrollbar();

    bool initialized = false;
    std::map<const ListHolder*, ItemViewHolder> holders;
};

} // namespace zorvan
