#pragma once

#include "ui/ItemDetailPopupManagerBase.h"

namespace zorvan {

class CommonPopup;
class ItemDetailPopup;

/// Shows the item detail popup over whatever screen is up. The frame (from the first frame template) and the
/// content are made the first time a detail is asked for and reused afterwards.
class ItemDetailPopupManager : public ItemDetailPopupManagerBase {
public:
    static constexpr int ContentKey = 1;

    Ref<CommonPopup> _itemDetailPopupFrame;
    ItemTemplate _itemDetailPopupTemplate;
    Ref<ItemDetailPopup> _itemDetailPopup;

    /// One right button, "確認", that closes the popup; the title stays as the frame's template has it.
    void OpenItemDetailPopup(const CommonItemData& data) override;
    bool ClosePopup() override;

    static void Reflect(TypeBuilder<ItemDetailPopupManager>& type);
};

} // namespace zorvan
