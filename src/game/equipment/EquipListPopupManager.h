#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class EquipmentDetailPopup;
class EquipmentListScreen;
class SimpleEquipPlate;
class World;

/// The equipment list screen's popups: the detail of a piece, made once on first use and kept.
class EquipListPopupManager : public Component {
public:
    enum class ePopupType : int32_t { None = 0, EquipmentDetail = 1, Filter = 2 };

    ItemTemplate detailTemplate;
    Ref<EquipmentListScreen> screen;
    ePopupType currentPopup = ePopupType::None;

    bool IsPopupOpen() const { return currentPopup != ePopupType::None; }
    void OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData, SimpleEquipPlate* plate);
    /// Closes the open popup; once it has closed the grid of the screen's page and the plate that opened it
    /// draw the piece again.
    void OnClickCancel();

    static EquipListPopupManager* Find(World& world);
    static void Reflect(TypeBuilder<EquipListPopupManager>& type);

private:
    Ref<EquipmentDetailPopup> detailPopup;
    Ref<SimpleEquipPlate> cachedPlate;
};

} // namespace zorvan
