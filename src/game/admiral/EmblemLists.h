#pragma once

#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/ListView.h"

#include <memory>
#include <vector>

namespace zorvan {

class EmblemCell;
class EmblemPopup;
class PlayerInfoPopupManager;

/// The card's strip of chosen emblems. On the own card a tap opens the emblem popup on that emblem; on a friend's
/// card it shows the emblem's details.
class EmblemScrollAdapter : public ListView {
public:
    /// The emblems shown, in order.
    std::vector<std::shared_ptr<ItemWorkData::ItemData>> Data;
    Ref<PlayerInfoPopupManager> popupManager;
    bool isSupport = false;

    /// Shows the player's own emblems among `ids`, in their order.
    void UpdateList(const std::vector<int32_t>& ids);
    /// The ids of every emblem in the strip.
    std::vector<int32_t> Ids() const;

    static void Reflect(TypeBuilder<EmblemScrollAdapter>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
};

/// The popup's grid of every owned emblem, each marked when chosen; a tap shows it in the popup's detail area.
class EmblemGridAdapter : public GridView {
public:
    std::vector<std::shared_ptr<ItemWorkData::ItemData>> emblems;
    Ref<EmblemPopup> popup;

    void SetEmblems(std::vector<std::shared_ptr<ItemWorkData::ItemData>> list);
    /// Marks the cell of `id` again, when it is in view.
    void RefreshEmblem(int32_t id);

    static void Reflect(TypeBuilder<EmblemGridAdapter>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
};

} // namespace zorvan
