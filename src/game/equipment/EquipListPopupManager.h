#pragma once

#include "data/model/EquipmentData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class EquipmentDetailPopup;
class EquipmentFilterPopup;
class EquipmentListScreen;
class RectTransform;
class SimpleEquipPlate;
class StretchFromOriginPopup;
class World;

/// The equipment list screen's popups: the detail of a piece and the sort and filter, each made once on first use
/// and kept.
class EquipListPopupManager : public Component {
public:
    enum class ePopupType : int32_t { None = 0, EquipmentDetail = 1, Filter = 2 };

    ItemTemplate detailTemplate;
    ItemTemplate filterFrameTemplate;
    ItemTemplate filterTemplate;
    /// The control the filter grows out of.
    Ref<RectTransform> filterOrigin;
    Ref<EquipmentListScreen> screen;
    ePopupType currentPopup = ePopupType::None;

    bool IsPopupOpen() const { return currentPopup != ePopupType::None; }
    void OpenEquipmentDetailPopup(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData, SimpleEquipPlate* plate);
    void OpenFilterPopup();
    /// Closes the open popup. Once the detail has closed, the grid of the screen's page and the plate that opened it
    /// draw the piece again; once the filter has closed, confirmed or not, the page is built again.
    void OnClickCancel();

    static EquipListPopupManager* Find(World& world);
    static void Reflect(TypeBuilder<EquipListPopupManager>& type);

private:
    Ref<EquipmentDetailPopup> detailPopup;
    Ref<StretchFromOriginPopup> filterFrame;
    Ref<EquipmentFilterPopup> equipmentFilterPopup;
    Ref<SimpleEquipPlate> cachedPlate;
};

} // namespace zorvan
