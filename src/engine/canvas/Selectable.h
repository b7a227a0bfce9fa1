#pragma once

#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Image;

/// The base of every control the player presses: it follows the pointer (over, pressed) and whether it may be
/// used, and shows that on its target graphic, by tinting its colour or by swapping its picture. A control may be
/// used while `interactable` is on and no canvas group above it has switched interaction off.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The graphic that shows the state; the graphic on the control's own object when not set.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// Pictures of the target image for `SpriteSwap`; a state without one keeps the image's own picture.
    std::shared_ptr<const SpriteAsset> highlightedSprite;
    std::shared_ptr<const SpriteAsset> pressedSprite;
    std::shared_ptr<const SpriteAsset> selectedSprite;
    std::shared_ptr<const SpriteAsset> disabledSprite;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled, `interactable`, and allowed by every canvas group above.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return pressed; }
    bool IsHighlighted() const { return hovered; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    static void Reflect(TypeBuilder<Selectable>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Keyboard focus, for controls that take it.
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }
    /// Puts the look of the current state on the target at once, without fading.
    void ApplyStateNow();

private:
    void ApplyState(float deltaSeconds);
    Color TintOf(State state) const;
    std::shared_ptr<const SpriteAsset> SpriteOf(State state) const;

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    // The graphic's own colour and picture, and what was last written over them: a change from outside becomes
    // the new own value.
    Color baseColor;
    Color written;
    Color tint{1, 1, 1, 1};
    Color tintFrom{1, 1, 1, 1};
    Color tintTo{1, 1, 1, 1};
    float tintElapsed = 0;
    bool tintKnown = false;
    std::shared_ptr<const SpriteAsset> baseSprite;
    std::shared_ptr<const SpriteAsset> writtenSprite;
    bool spriteKnown = false;
};

template <>
struct EnumText<Selectable::Transition> {
    static std::optional<Selectable::Transition> Parse(std::string_view text);
};

} // namespace zorvan
