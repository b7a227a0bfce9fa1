#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <cstdint>
#include <functional>

namespace zorvan {

class EquipmentDetailPopup;
class Image;
class Label;

/// One experience item of the detail popup's upgrade side: a tap adds one, and a held button adds one after
/// `firstInterval` and then one every `interval`, as long as input is open.
class EquipmentItemButton : public Component,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler {
public:
    int32_t itemId = 0;
    /// What a firing runs; unset, the detail popup that holds the button takes the item.
    std::function<void(int32_t)> onClick;
    /// The item's picture, loaded when the button starts.
    Ref<Image> icon;
    Ref<Label> itemNumLabel;
    Ref<Label> itemSelectNumLabel;
    Ref<Object> itemSelectNumFrame;
    float firstInterval = 0.5f;
    float interval = 0.1f;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<EquipmentItemButton>& type);

protected:
    void Start() override;
    void Update() override;

private:
    void Fire();

    float timer = 0;
    float startTime = 0;
    bool isPressed = false;
    /// The press that is going on, or ended last, added items by repeating: its release is no tap.
    bool repeated = false;
};

} // namespace zorvan
