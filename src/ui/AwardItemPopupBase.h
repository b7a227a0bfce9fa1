#pragma once

#include "engine/scene/Component.h"
#include "protocol/common/common.pb.h"

#include <vector>

namespace zorvan {

/// What the game root's popups need of the award list, the panel that lists received items; the reward screens
/// fill it in with their list view.
class AwardItemPopupBase : public Component {
public:
    /// Whether `Init` has set the list up.
    virtual bool Initialized() const = 0;
    virtual void Init() = 0;
    /// Shows `itemList`; an empty list empties the panel.
    virtual void SetData(const std::vector<proto::ItemEntity>& itemList) = 0;
    /// The height the panel's rows take to show all of `itemList`; 0 when the panel cannot tell.
    virtual float ContentHeight(const std::vector<proto::ItemEntity>& itemList) {
        (void)itemList;
        return 0;
    }
};

} // namespace zorvan
