#pragma once

#include "data/model/CommonItemData.h"
#include "ui/CommonPopupManager.h"

namespace zorvan {

/// What the base UI layer needs of the item detail popup manager, which the item screens fill in.
class ItemDetailPopupManagerBase : public CommonPopupManager {
public:
    virtual void OpenItemDetailPopup(const CommonItemData& data) = 0;
    /// Closes the detail popup when it is open; false when there was nothing to close.
    virtual bool ClosePopup() = 0;
};

} // namespace zorvan
