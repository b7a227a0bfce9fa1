/*
 * Turns presses on an item button into firings, one for a tap or a series while it is held.
 * OnPointerDown starts the clock, Update fires as the waits run out, and OnPointerClick handles
 * the plain tap. A firing goes to `onClick` or, without one, to the detail popup above the button.
 */
#include "game/equipment/EquipmentItemButton.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/loader/AssetLoader.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "ui/BaseUI.h"

#include <fmt/format.h>

namespace zorvan {

void EquipmentItemButton::Reflect(TypeBuilder<EquipmentItemButton>& type) {
    type.Field("itemId", &EquipmentItemButton::itemId)
        .Field("icon", &EquipmentItemButton::icon)
        .Field("itemNumLabel", &EquipmentItemButton::itemNumLabel)
        .Field("itemSelectNumLabel", &EquipmentItemButton::itemSelectNumLabel)
        .Field("itemSelectNumFrame", &EquipmentItemButton::itemSelectNumFrame)
        .Field("firstInterval", &EquipmentItemButton::firstInterval)
        .Field("interval", &EquipmentItemButton::interval);
}

void EquipmentItemButton::Start() {
    Image* picture = icon.Get();
    if (!picture) {
        return;
    }
    // Transparent until the sprite arrives; a failed load leaves it so.
    picture->color = {1, 1, 1, 0};
    Ref<Image> target(picture);
    J::AssetLoader::Load<SpriteAsset>(fmt::format("Item/{}", itemId))
        .Subscribe(
            [target](const std::shared_ptr<SpriteAsset>& sprite) {
                if (Image* shown = target.Get(); shown && sprite) {
                    shown->sprite = sprite;
                    shown->color = {1, 1, 1, 1};
                }
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void EquipmentItemButton::OnPointerDown(PointerEvent&) {
    if (!BaseUI::IsInteractable()) {
        return;
    }
    isPressed = true;
    repeated = false;
    timer = startTime = static_cast<float>(GetWorld().time.realtimeSinceStartup);
}

void EquipmentItemButton::OnPointerUp(PointerEvent&) {
    isPressed = false;
}

void EquipmentItemButton::OnPointerClick(PointerEvent&) {
    // A press that already added items by repeating adds none more on its release.
    if (BaseUI::IsInteractable() && !repeated) {
        Fire();
    }
}

void EquipmentItemButton::Update() {
    if (!isPressed) {
        return;
    }
    auto now = static_cast<float>(GetWorld().time.realtimeSinceStartup);
    // With the default waits, a press at 10.0 s fires at about 10.5, 10.6 and 10.7. The timer
    // restarts from the current time, so a slow frame causes one firing and no catching up.
    float wait = repeated ? interval : firstInterval;
    float since = repeated ? timer : startTime;
    if (now - since >= wait) {
        // Set even while input is closed, so the release of a long hold does not count as a tap
        // either.
        repeated = true;
        timer = now;
        if (BaseUI::IsInteractable()) {
            Fire();
        }
    }
}

void EquipmentItemButton::Fire() {
    if (onClick) {
        onClick(itemId);
        return;
    }
    if (auto* popup = GetObject().GetComponentInParent<EquipmentDetailPopup>()) {
        popup->OnClickItem(itemId);
    }
}

} // namespace zorvan
