#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/Delegate.h"

#include <string>

namespace zorvan {

class InputCaret;
class Label;

/// A field the player types into: one line or several, with a caret, a selection, the clipboard and the text an
/// input method is still composing (shown underlined at the caret until it is committed). A press gives it the
/// keyboard; Enter (on one line), a press elsewhere or `DeactivateInputField` takes it away. Positions count
/// characters, never bytes.
///
/// `onValueChanged` reports every change of the text, also one made by code; a listener may set the text again
/// from inside it (to take out a character it does not allow), and that change is reported at once, inside the
/// first report. `onSelect` and `onDeselect` tell when the field gains and loses the keyboard, `onEndEdit` when an
/// edit ends, each with the text.
class InputField : public Selectable, public PointerClickHandler, public BeginDragHandler, public DragHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    /// The label that shows the text; it is switched to plain text, since what the player types is not markup.
    Ref<Label> textComponent;
    /// Shown while the text is empty (a hint such as "Tap To Input"); optional.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// The field takes the keyboard and shows its caret, and its text may be selected and copied, but not changed.
    bool readOnly = false;
    /// Shown for each character of a password or a PIN.
    std::string asteriskChar = "*";
    /// Blinks per second of the caret; 0 keeps it on.
    float caretBlinkRate = 0.85f;
    float caretWidth = 3;
    Color caretColor{1, 1, 1, 1};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.5f};

    Delegate<std::string> onValueChanged;
    Delegate<std::string> onEndEdit;
    Delegate<std::string> onSelect;
    Delegate<std::string> onDeselect;

    const std::string& Text() const { return text; }
    /// Takes out what the content type or the line type does not allow, cuts to the limit, and reports a change.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool IsFocused() const;
    /// The field with the keyboard, or null.
    static InputField* Focused();
    void ActivateInputField();
    void DeactivateInputField();

    /// Characters before the caret; the selection runs from the anchor to the caret.
    int CaretPosition() const { return caret; }
    int SelectionAnchor() const { return anchor; }
    void SetCaretPosition(int position);
    void SelectRange(int from, int to);
    void SelectAll();
    std::string SelectedText() const;
    /// What the label shows now: the text, masked for passwords, with the composition at the caret.
    std::string DisplayText() const;
    bool IsMasked() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<InputField>& type);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Editing (InputFieldEditing.cpp).
    void HandleKeyboard();
    void Insert(const std::u32string& typed);
    void DeleteSelection();
    void Backspace();
    void DeleteForward();
    void MoveCaret(int position, bool extend);
    void Copy() const;
    void Cut();
    void Paste();
    void Submit();
    /// `c` as it may be typed at `position` of `current`, or 0 when the content type refuses it.
    char32_t Validate(const std::u32string& current, size_t position, char32_t c) const;
    std::u32string Sanitize(const std::u32string& value) const;

    // Display (InputFieldDisplay.cpp).
    void UpdateLabel();
    /// Sets up the label the first time it is seen: plain text, its wrapping, and the caret over it.
    void PrepareLabel();
    void UpdateCaret();
    /// The character boundary nearest to a screen point.
    int PositionAt(glm::vec2 screen);
    std::u32string DisplayChars() const;
    std::vector<float> Advances(const std::u32string& shown);

    void Apply(std::u32string value, bool notify);
    void ClampCaret();
    void ResetBlink();

    std::string text;
    std::u32string chars;
    int caret = 0;
    int anchor = 0;
    std::string composition;
    double blinkStart = 0;
    int anyDownListener = 0;
    Ref<InputCaret> caretGraphic;
    glm::vec2 scroll{0};
    glm::vec2 labelHome{0};
    Label* preparedLabel = nullptr;
};

template <>
struct EnumText<InputField::ContentType> {
    static std::optional<InputField::ContentType> Parse(std::string_view text);
};
template <>
struct EnumText<InputField::LineType> {
    static std::optional<InputField::LineType> Parse(std::string_view text);
};

} // namespace zorvan
