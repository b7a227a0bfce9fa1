/*
 * Turns pointer events, focus and interactability into one visible state and writes its look onto
 * the target graphic. The event methods set flags, and `CurrentState` derives the state from them
 * on demand, so there is no stored state to keep in step. `ApplyState` is the one place that
 * touches the graphic: events call it with zero seconds to choose the new look, and `Update` calls
 * it with the frame's time to advance the fade.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

std::optional<Selectable::Transition> EnumText<Selectable::Transition>::Parse(std::string_view text) {
    if (text == "None")
        return Selectable::Transition::None;
    if (text == "ColorTint")
        return Selectable::Transition::ColorTint;
    if (text == "SpriteSwap")
        return Selectable::Transition::SpriteSwap;
    return std::nullopt;
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("selectedSprite", &Selectable::selectedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    ApplyStateNow();
}

void Selectable::OnDisable() {
    // A control enabled again later must not come back pressed or highlighted, since
    // `CurrentState` reads these flags; `selected` is kept.
    hovered = pressed = false;
    ApplyStateNow();
}

void Selectable::SetInteractable(bool value) {
    if (interactable != value) {
        interactable = value;
        if (!value) {
            pressed = false;
        }
        ApplyState(0);
    }
}

bool Selectable::IsInteractable() const {
    return interactable && Enabled() && CanvasGroup::IsInteractable(GetObject());
}

Selectable::State Selectable::CurrentState() const {
    // The order is a priority: a disabled control shows as disabled even while pressed, and a
    // press hides selection and hover.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pressed) {
        return State::Pressed;
    }
    if (selected) {
        return State::Selected;
    }
    return hovered ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) {
        pressed = true;
        ApplyState(0);
    }
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed = false;
    ApplyState(0);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered = true;
    ApplyState(0);
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered = false;
    ApplyState(0);
}

void Selectable::SetSelected(bool value) {
    selected = value;
    ApplyState(0);
}

void Selectable::Update() {
    // Canvas groups above may switch interaction off at any time; the look follows within the frame.
    ApplyState(static_cast<float>(GetWorld().time.unscaledDeltaTime));
}

Color Selectable::TintOf(State state) const {
    Color tintColor = colors.normalColor;
    switch (state) {
    case State::Normal:
        break;
    case State::Highlighted:
        tintColor = colors.highlightedColor;
        break;
    case State::Pressed:
        tintColor = colors.pressedColor;
        break;
    case State::Selected:
        tintColor = colors.selectedColor;
        break;
    case State::Disabled:
        tintColor = colors.disabledColor;
        break;
    }
    // The multiplier scales alpha too, and each channel stops at 1: with 2, a red of 0.4 becomes
    // 0.8 and one of 0.6 becomes 1. Values below 1 count as 1.
    float k = std::clamp(colors.colorMultiplier, 1.0f, 5.0f);
    return {std::min(tintColor.r * k, 1.0f), std::min(tintColor.g * k, 1.0f), std::min(tintColor.b * k, 1.0f),
            std::min(tintColor.a * k, 1.0f)};
}

std::shared_ptr<const SpriteAsset> Selectable::SpriteOf(State state) const {
    switch (state) {
    case State::Highlighted:
        return highlightedSprite;
    case State::Pressed:
        return pressedSprite;
    case State::Selected:
        return selectedSprite;
    case State::Disabled:
        return disabledSprite;
    case State::Normal:
        break;
    }
    return nullptr;
}

void Selectable::ApplyStateNow() {
    tintElapsed = colors.fadeDuration;
    tintFrom = tintTo = TintOf(CurrentState());
    ApplyState(0);
}

void Selectable::ApplyState(float deltaSeconds) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) {
        return;
    }
    State state = IsActiveAndEnabled() ? CurrentState() : State::Normal;
    if (transition == Transition::ColorTint) {
        // The tint is multiplied onto the graphic's own colour, not onto the last result: an own
        // 0.8 under a tint of 0.5 is written as 0.4, and the next frame finds that 0.4 equal to
        // `written` and keeps 0.8. Taking it as the base would give 0.2 and darken further each
        // frame.
        if (!tintKnown || graphic->color != written) {
            baseColor = graphic->color;
            tintKnown = true;
        }
        Color wanted = TintOf(state);
        // A state change in mid-fade starts from the tint on screen, so the colour does not jump.
        if (wanted != tintTo) {
            tintFrom = tint;
            tintTo = wanted;
            tintElapsed = 0;
        }
        tintElapsed += deltaSeconds;
        // A duration of 0 would divide by zero, so it counts as finished at once; 0.05 s into a
        // fade of 0.1 s gives 0.5.
        float t = colors.fadeDuration > 0 ? std::clamp(tintElapsed / colors.fadeDuration, 0.0f, 1.0f) : 1.0f;
        tint = Color::Lerp(tintFrom, tintTo, t);
        written = baseColor * tint;
        graphic->color = written;
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (!image) {
            return;
        }
        if (!spriteKnown || image->sprite != writtenSprite) {
            baseSprite = image->sprite;
            spriteKnown = true;
        }
        auto wanted = SpriteOf(state);
        // A null picture falls back to the image's own one, which also restores it when the state
        // returns to normal.
        writtenSprite = wanted ? wanted : baseSprite;
        image->sprite = writtenSprite;
    }
}

} // namespace zorvan
