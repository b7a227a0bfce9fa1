#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class CanvasGroup;
class Graphic;
class Image;
class Label;

/// One slot of the edited ship: the kinds it takes while empty, or the piece it holds with its rarity, level and
/// cost. A tap selects it; the selected slot's piece can be dragged back onto the grid to take it off.
class EquipmentEditSlot : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class eState : int32_t { Empty = 0, Equiped = 1 };

    int32_t index = 0;
    Ref<Object> selectMark;
    std::vector<Ref<Graphic>> slotContents;
    Ref<Label> slotTypeLabel;
    Ref<Label> slotTypeENLabel;
    Ref<Image> equipFrame;
    Ref<Image> equipRarityFrame;
    Ref<Image> equipIcon;
    Ref<Object> defaultTr;
    Ref<Object> equipTr;
    Ref<Object> equipLevelFrame;
    Ref<Label> equipLevelLabel;
    Ref<Label> costLabel;

    const ShipWorkData::ShipData::SlotInfo* slotInfo = nullptr;
    std::shared_ptr<EquipmentWorkData::EquipmentData> equipData;
    eState currentState = eState::Empty;

    /// The empty look of a slot record.
    void SetData(const ShipWorkData::ShipData::SlotInfo& slot);
    /// The look of the piece of that uuid.
    void SetData(const std::string& uuid);
    void Refresh();
    void SetSelected(bool isSelected);
    /// Takes every graphic of the empty look as the ones that selection tints.
    void SetSlotContent();
    void Click();
    void LongClick();
    bool IsSelected() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<EquipmentEditSlot>& type);

protected:
    void Awake() override;

private:
    std::optional<glm::vec3> PointerWorld(glm::vec2 screen) const;
    /// Takes the dragged piece out from under the slot, so that it draws over the grid, and puts it back.
    void Lift(Object& moving);
    void PutBack(Object& moving);

    /// Where the piece lies under the slot while it is not dragged.
    struct RestingRect {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 sizeDelta;
        glm::vec2 anchoredPosition;
        int siblingIndex = 0;
    };

    glm::vec3 deltaVector{0};
    std::optional<RestingRect> restingRect;
    /// The icon on its way; showing another piece drops it.
    SerialDisposable iconLoad;
};

} // namespace zorvan
