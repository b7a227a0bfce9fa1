#pragma once

#include "core/Subject.h"
#include "data/model/ShipData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

#include <glm/glm.hpp>

#include <memory>

namespace zorvan {

class CanvasGroup;

/// A fleet member plate that can be dragged onto another slot. While it is dragged it floats above the slots and
/// lets the pointer through to the target under it; a slot that takes it sets `isPosChanged`, otherwise it flies
/// back to where it started. At most one plate is dragged at a time (`CommonTempData::currentPlate`).
class ShipDeckPlateControlBase : public BasePlate<std::shared_ptr<ShipWorkData::ShipData>>,
                                 public BeginDragHandler,
                                 public DragHandler,
                                 public EndDragHandler {
public:
    static constexpr float MoveDuration = 0.2f;

    /// The plate stands for the support ship's slot.
    bool isSupport = false;
    bool isPosChanged = false;
    /// The slot number, 1 to 8.
    int32_t index = 0;
    /// The new slot number, whenever a slot gives one.
    Subject<int32_t> indexSubject;
    glm::vec2 startPos{0};
    Ref<Object> startParent;
    /// Switches the plate's pointer hits and, for an empty plate, its visibility.
    Ref<CanvasGroup> _canvasGroup;

    /// The value this plate puts into its slot: -1 for the support plate, else its ship id or 0.
    int32_t SlotValue() const;
    /// Whether this is the plate being dragged now.
    bool IsDragged() const;
    /// Whether any plate is being dragged or pressed.
    static bool AnyDragged();
    static void ClearCurrentIf(const ShipDeckPlateControlBase* plate);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ShipDeckPlateControlBase>& type);

protected:
    void Start() override;
    void SetRaycast(bool blocks);

private:
    /// The pointer's point in the world, in the plane of the slot container.
    std::optional<glm::vec3> PointerWorld(glm::vec2 screen) const;

    Ref<Object> _deckRoot;
    glm::vec3 _deltaVector{0};
};

} // namespace zorvan
