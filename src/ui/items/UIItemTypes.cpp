#include "ui/items/UIItemTypes.h"

#include "engine/scene/Reflection.h"
#include "ui/items/AwardItemPlate.h"
#include "ui/items/AwardItemPopup.h"
#include "ui/items/CommonItemPlate.h"
#include "ui/items/FilterPopupManager.h"
#include "ui/items/ItemDetailPopup.h"
#include "ui/items/ItemDetailPopupManager.h"
#include "ui/items/ShipFilterPopup.h"
#include "ui/items/TutorialPaginationPopup.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterUIItemTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    Add<CommonItemPlate>(registry, "CommonItemPlate");
    Add<AwardItemPlate>(registry, "AwardItemPlate");
    Add<AwardItemParam>(registry, "AwardItemParam");
    Add<AwardItemPopup>(registry, "AwardItemPopup");
    Add<ItemDetailPopup>(registry, "ItemDetailPopup");
    Add<ItemDetailPopupManager>(registry, "ItemDetailPopupManager");
    Add<TutorialPaginationPopup>(registry, "TutorialPaginationPopup");
    Add<ShipFilterPopup>(registry, "ShipFilterPopup");
    Add<FilterPopupManager>(registry, "FilterPopupManager");
}

} // namespace zorvan
