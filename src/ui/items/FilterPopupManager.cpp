/*
 * Builds the ship filter popup inside its stretching frame, then configures and opens it.
 */
#include "ui/items/FilterPopupManager.h"

#include "framework/TextLookup.h"
#include "ui/FilterFrameButtons.h"
#include "ui/items/ShipFilterPopup.h"

namespace zorvan {

void FilterPopupManager::Reflect(TypeBuilder<FilterPopupManager>& type) {
    // The template member is inherited, so its member pointer has the base class's type; the cast
    // turns it into a pointer to a member of this class, like the other fields.
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate FilterPopupManager::*>(&FilterPopupManager::_popupFrameTemplate))
        .Field("size", &FilterPopupManager::size)
        .Field("_filterPopupTemplate", &FilterPopupManager::_filterPopupTemplate);
}

void FilterPopupManager::OpenFilterPopup(std::function<void()> onClickOK, const RectTransform& originRT,
                                         std::shared_ptr<PlayerTempData::FilterParam> filterParam, int key) {
    ShipFilterPopup* content = CreatePopup<ShipFilterPopup>(_filterPopupTemplate, key, nullptr);
    _filterPopupScript = Ref<ShipFilterPopup>(content);
    StretchFromOriginPopup* frame = _frame.Get();
    if (!frame || !content) {
        return;
    }
    // The parameters are handed over before Init, so the content is set up with them in place;
    // Open comes last, once buttons, title, origin and size are set.
    content->SetTargetParam(std::move(filterParam));
    content->Init();
    SetFilterFrameButtons(*frame, *content, "common0011", "common0006", std::move(onClickOK));
    frame->SetTitleText(TextLookup::Get("common0035"));
    frame->SetPopupParams(originRT, size);
    frame->Open();
}

} // namespace zorvan
