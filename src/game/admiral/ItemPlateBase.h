#pragma once

#include "core/EnumNames.h"
#include "core/SerialDisposable.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;

/// One part of an item plate and what it shows.
struct ItemUIContent {
    ZORVAN_NESTED_ENUM(eUIContent, int32_t, ItemIcon = 0, Num = 1, Rarity = 2, ItemName = 3, RarityFrame = 4,
                       ItemDescription = 5, RarityBackground = 6);
    eUIContent uIContents = eUIContent::ItemIcon;
    Ref<Object> obj;
    static void Reflect(TypeBuilder<ItemUIContent>& type);
};

/// A plate of one owned item: its parts filled from the entry, its icon loaded, and a tap that opens the item's
/// details while input is open. Without an entry it shows its empty look.
class ItemPlateBase : public BasePlate<std::shared_ptr<ItemWorkData::ItemData>>, public PointerClickHandler {
public:
    std::vector<ItemUIContent> uiContents;
    Ref<Object> _none;
    Ref<Object> _itemGroup;

    void SetUI() override;
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ItemPlateBase>& type);

private:
    Image* Icon();
    Ref<Image> cachedIcon;
    bool iconSearched = false;
    SerialDisposable disposable;
};

/// The warehouse's plate: an item plate with nothing added.
class ItemWarehousePlate : public ItemPlateBase {
public:
    static void Reflect(TypeBuilder<ItemWarehousePlate>& type) { type.template Base<ItemPlateBase>(); }
};

} // namespace zorvan
