/*
 * Keeps an input field's text, caret and selection, and decides which field has the keyboard. The
 * content is held twice, as code points in `chars` for indexing and as UTF-8 in `text` for
 * callers; Awake and Apply set both together. At most one field is focused, through the static
 * `focusedField`, so activating one first deactivates the other. While focused, Update turns keys
 * into edits; LateUpdate then refreshes the label and after it the caret, which is measured on the
 * label's layout. Listeners may destroy the field, so activation and deactivation check a Ref
 * before going on.
 */
#include "engine/input/InputField.h"

#include "engine/canvas/ClipRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/InputCaret.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <SDL.h>

#include <algorithm>

namespace zorvan {
namespace {

Ref<InputField> focusedField;

bool Contains(const Object& root, const Object* node) {
    for (; node; node = node->Parent()) {
        if (node == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<InputField::ContentType> EnumText<InputField::ContentType>::Parse(std::string_view text) {
    // The order must match the enum, because the index becomes the value: "Password" is at 5,
    // which is ContentType::Password. A new type needs its name here and a higher loop bound.
    static const char* const names[] = {
        "Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "EmailAddress", "Password", "Pin"};
    for (int i = 0; i < 7; ++i) {
        if (text == names[i]) {
            return static_cast<InputField::ContentType>(i);
        }
    }
    return std::nullopt;
}

std::optional<InputField::LineType> EnumText<InputField::LineType>::Parse(std::string_view text) {
    if (text == "SingleLine")
        return InputField::LineType::SingleLine;
    if (text == "MultiLineSubmit")
        return InputField::LineType::MultiLineSubmit;
    if (text == "MultiLineNewline")
        return InputField::LineType::MultiLineNewline;
    return std::nullopt;
}

// "text" is bound to the plain member, so a value stored through it bypasses SetText; Awake is
// what cleans it and fills `chars`.
void InputField::Reflect(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Field("asteriskChar", &InputField::asteriskChar)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("caretColor", &InputField::caretColor)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSelect", &InputField::onSelect)
        .Field("onDeselect", &InputField::onDeselect)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SelectAll", &InputField::SelectAll);
}

void InputField::Awake() {
    Selectable::Awake();
    // Loaded text passes the same rules as text set by code, but what they take out is not
    // reported through onValueChanged.
    chars = Sanitize(Utf8::Decode(text));
    text = Utf8::Encode(chars);
    caret = anchor = static_cast<int>(chars.size());
    UpdateLabel();
}

void InputField::PrepareLabel() {
    Label* label = textComponent.Get();
    if (!label || label == preparedLabel) {
        return;
    }
    preparedLabel = label;
    label->richText = false;
    label->wrap = lineType != LineType::SingleLine;
    label->overflow = lineType == LineType::SingleLine ? TextOverflow::Truncate : TextOverflow::Wrap;
    RectTransform& labelRect = label->GetObject().GetOrAddComponent<RectTransform>();
    // Taken before any scrolling: UpdateCaret offsets the label from here and puts it back here
    // once focus is lost.
    labelHome = labelRect.anchoredPosition;
    // The text scrolls inside the area around it, and is cut at its edges.
    if (Object* area = label->GetObject().Parent(); area && !area->GetComponent<ClipRect>()) {
        area->AddComponent<ClipRect>();
    }
    Object& caretObject = label->GetObject().CreateChild("Caret");
    auto& caretRect = caretObject.AddComponent<RectTransform>();
    // Stretched over the label with the same pivot and no size difference, so boxes computed in
    // the label's space fit unchanged. As a child of the label it scrolls along with the text.
    caretRect.anchorMin = glm::vec2(0);
    caretRect.anchorMax = glm::vec2(1);
    caretRect.sizeDelta = glm::vec2(0);
    caretRect.pivot = labelRect.pivot;
    caretRect.ApplyTree();
    caretGraphic = Ref<InputCaret>(&caretObject.AddComponent<InputCaret>());
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (focusedField.Get() == this) {
        focusedField = nullptr;
    }
}

void InputField::SetText(std::string value) {
    Apply(Sanitize(Utf8::Decode(value)), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Apply(Sanitize(Utf8::Decode(value)), false);
}

void InputField::Apply(std::u32string value, bool notify) {
    // Equal text ends here without a report. This also ends the recursion when a listener corrects
    // the text: it sets "abc" for "abc1", is called again for that change, and setting "abc" once
    // more does nothing.
    if (value == chars) {
        return;
    }
    chars = std::move(value);
    text = Utf8::Encode(chars);
    ClampCaret();
    UpdateLabel();
    if (notify) {
        onValueChanged.Invoke(text);
    }
}

void InputField::ClampCaret() {
    int length = static_cast<int>(chars.size());
    caret = std::clamp(caret, 0, length);
    anchor = std::clamp(anchor, 0, length);
}

bool InputField::IsFocused() const {
    return focusedField.Get() == this;
}

InputField* InputField::Focused() {
    return focusedField.Get();
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (InputField* other = focusedField.Get()) {
        other->DeactivateInputField();
    }
    // Focus is set before onSelect, so a listener already sees the field as focused, and the click
    // that follows a press returns at the first check.
    focusedField = Ref<InputField>(this);
    SetSelected(true);
    caret = anchor = static_cast<int>(chars.size());
    composition.clear();
    ResetBlink();
    SDL_StartTextInput();
    if (EventSystem* events = EventSystem::Current()) {
        Ref<InputField> self(this);
        // A press anywhere but on the field takes the keyboard away from it.
        anyDownListener = events->onAnyPointerDown.AddListener([self](glm::vec2 screen) {
            InputField* field = self.Get();
            EventSystem* system = EventSystem::Current();
            if (!field || !field->IsFocused() || !system) {
                return;
            }
            if (!Contains(field->GetObject(), system->Raycast(screen))) {
                field->DeactivateInputField();
            }
        });
    }
    Ref<InputField> self(this);
    onSelect.Invoke(text);
    if (self) {
        UpdateLabel();
    }
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // Cleared first: a listener that deactivates the field again returns at once, and UpdateCaret
    // below takes its unfocused path, which removes the boxes and moves the label home.
    focusedField = nullptr;
    if (EventSystem* events = EventSystem::Current(); events && anyDownListener) {
        events->onAnyPointerDown.RemoveListener(anyDownListener);
    }
    anyDownListener = 0;
    SDL_StopTextInput();
    composition.clear();
    anchor = caret;
    scroll = glm::vec2(0);
    SetSelected(false);
    UpdateLabel();
    UpdateCaret();
    Ref<InputField> self(this);
    onEndEdit.Invoke(text);
    if (self) {
        onDeselect.Invoke(text);
    }
}

void InputField::SetCaretPosition(int position) {
    caret = anchor = position;
    ClampCaret();
    ResetBlink();
}

void InputField::SelectRange(int from, int to) {
    anchor = from;
    caret = to;
    ClampCaret();
    ResetBlink();
}

void InputField::SelectAll() {
    SelectRange(0, static_cast<int>(chars.size()));
}

std::string InputField::SelectedText() const {
    int low = std::min(caret, anchor), high = std::max(caret, anchor);
    // Cut by code points before encoding, so a multi-byte character is never split. The caret may
    // lie before the anchor, hence the min and max.
    return Utf8::Encode(std::u32string_view(chars).substr(static_cast<size_t>(low), static_cast<size_t>(high - low)));
}

void InputField::ResetBlink() {
    // UpdateCaret lights the caret for the first half of each period counted from here, so it is
    // visible right after a move or an edit.
    blinkStart = GetWorld().time.unscaledTime;
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    ActivateInputField();
    // Activation may be refused, or undone by an onSelect listener. It also puts the caret at the
    // end of the text, so the pressed position has to be applied after it.
    if (IsFocused()) {
        int at = PositionAt(event.position);
        if (at >= 0) {
            SetCaretPosition(at);
        }
    }
}

void InputField::OnPointerClick(PointerEvent&) {
    ActivateInputField();
}

void InputField::OnBeginDrag(PointerEvent& event) {
    OnDrag(event);
}

void InputField::OnDrag(PointerEvent& event) {
    if (!IsFocused()) {
        return;
    }
    int at = PositionAt(event.position);
    if (at >= 0) {
        // The anchor stays where the press put it, which makes the selection: a press at 2 dragged
        // to 5 selects 2 to 5, dragged to 0 it selects 0 to 2.
        caret = at;
        ClampCaret();
        ResetBlink();
    }
}

void InputField::Update() {
    Selectable::Update();
    if (IsFocused()) {
        HandleKeyboard();
    }
}

void InputField::LateUpdate() {
    UpdateLabel();
    UpdateCaret();
}

} // namespace zorvan
