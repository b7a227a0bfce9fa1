#pragma once

#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/BasePopupManager.h"
#include "ui/CommonPopup.h"

#include <memory>
#include <vector>

namespace zorvan {

class AdmiralRoomScreen;
class ChangeNamePopup;
class EmblemPopup;

/// The card screen's popups: the name change in the common frame, and the emblem choice, made on first use.
class PlayerInfoPopupManager : public BasePopupManager<CommonPopup> {
public:
    /// The name input's own size; the frame adds its title band and buttons around it.
    static constexpr glm::vec2 changeNamePopupSize{1044, 295};

    Ref<AdmiralRoomScreen> screen;
    ItemTemplate _changeNamePopupTemplate;
    ItemTemplate _emblemPopupTemplate;
    Ref<ChangeNamePopup> _changeNamePopupScript;
    Ref<EmblemPopup> _emblemPopup;

    void OpenChangeNamePopup();
    /// Opens the emblem choice on `emblem`, with `chosen` as the list it starts from.
    void OpenEmblemPopup(const std::shared_ptr<ItemWorkData::ItemData>& emblem, const std::vector<int32_t>& chosen);
    /// Closes the emblem popup when it is open, else the frame; false when nothing was open.
    bool ClosePopup() override;

    static void Reflect(TypeBuilder<PlayerInfoPopupManager>& type);

private:
    void OnDecideName();
};

} // namespace zorvan
