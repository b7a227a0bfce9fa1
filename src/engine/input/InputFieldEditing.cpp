// The keyboard's side of the input field: typing, deleting, moving the caret, the clipboard and the content rules.

#include "engine/input/Clipboard.h"
#include "engine/input/InputField.h"
#include "engine/input/Keyboard.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace zorvan {
namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

// `current` is the text without `c`, and `position` is where `c` would go in. Sanitize and Insert
// pass their partly built text, so each character is judged against those accepted before it.
char32_t InputField::Validate(const std::u32string& current, size_t position, char32_t c) const {
    bool multiLine = lineType != LineType::SingleLine;
    // Has to come before the control character test, which would refuse the newline as well.
    if (c == U'\n') {
        return multiLine && contentType == ContentType::Standard ? c : 0;
    }
    if (c < 0x20 || c == 0x7F) {
        return 0;
    }
    auto has = [&](char32_t wanted) { return current.find(wanted) != std::u32string::npos; };
    // A minus is taken once and just at the front: "1-2" set as an integer becomes "12".
    bool signAllowed = position == 0 && !has(U'-');
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return c;
    case ContentType::IntegerNumber:
        if (IsAsciiDigit(c)) {
            // Nothing may go before a leading minus; a digit typed at the front of "-5" would
            // otherwise make "3-5".
            return position == 0 && !current.empty() && current[0] == U'-' ? 0 : c;
        }
        return c == U'-' && signAllowed ? c : 0;
    case ContentType::DecimalNumber:
        if (IsAsciiDigit(c)) {
            return position == 0 && !current.empty() && current[0] == U'-' ? 0 : c;
        }
        if (c == U'.') {
            // One decimal point is kept, so "1.2.3" becomes "1.23". A point may come first, as in
            // ".5", but not before a minus.
            return has(U'.') || (position == 0 && !current.empty() && current[0] == U'-') ? 0 : c;
        }
        return c == U'-' && signAllowed ? c : 0;
    case ContentType::Alphanumeric:
        return IsAsciiLetter(c) || IsAsciiDigit(c) ? c : 0;
    case ContentType::EmailAddress: {
        if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
            return c;
        }
        if (c == U'@') {
            return has(U'@') ? 0 : c;
        }
        static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~.";
        return allowed.find(c) != std::u32string::npos ? c : 0;
    }
    case ContentType::Pin:
        return IsAsciiDigit(c) ? c : 0;
    }
    return 0;
}

// Builds the text up from empty, so the result keeps the content rules whatever came in. Refused
// characters are skipped and do not count toward the limit.
std::u32string InputField::Sanitize(const std::u32string& value) const {
    std::u32string result;
    for (char32_t c : value) {
        if (c == U'\r') {
            continue;
        }
        if (char32_t accepted = Validate(result, result.size(), c)) {
            if (characterLimit > 0 && static_cast<int>(result.size()) >= characterLimit) {
                break;
            }
            result.push_back(accepted);
        }
    }
    return result;
}

void InputField::Insert(const std::u32string& typed) {
    if (readOnly) {
        return;
    }
    std::u32string value = chars;
    int low = std::min(caret, anchor), high = std::max(caret, anchor);
    // The selection goes first, so the limit counts what remains. With a limit of 5, "ell"
    // selected in "hello" and "abcd" typed, "ho" has room for three: the result is "habco" with
    // the caret at 4.
    value.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
    size_t at = static_cast<size_t>(low);
    for (char32_t c : typed) {
        if (c == U'\r') {
            continue;
        }
        if (characterLimit > 0 && static_cast<int>(value.size()) >= characterLimit) {
            break;
        }
        if (char32_t accepted = Validate(value, at, c)) {
            value.insert(value.begin() + static_cast<std::ptrdiff_t>(at), accepted);
            ++at;
        }
    }
    // Set before Apply, whose listeners may read the caret or set the text again; setting it
    // afterward would overwrite the position their change left.
    caret = anchor = static_cast<int>(at);
    ResetBlink();
    Apply(std::move(value), true);
}

void InputField::DeleteSelection() {
    int low = std::min(caret, anchor), high = std::max(caret, anchor);
    if (readOnly || low == high) {
        return;
    }
    std::u32string value = chars;
    value.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
    caret = anchor = low;
    Apply(std::move(value), true);
}

void InputField::Backspace() {
    if (readOnly) {
        return;
    }
    if (caret != anchor) {
        DeleteSelection();
    } else if (caret > 0) {
        std::u32string value = chars;
        // In "abc" with the caret at 2 this takes out index 1, leaving "ac" and the caret at 1.
        value.erase(static_cast<size_t>(caret - 1), 1);
        caret = anchor = caret - 1;
        Apply(std::move(value), true);
    }
    ResetBlink();
}

void InputField::DeleteForward() {
    if (readOnly) {
        return;
    }
    if (caret != anchor) {
        DeleteSelection();
    } else if (caret < static_cast<int>(chars.size())) {
        std::u32string value = chars;
        // The caret needs no change, since what follows it moves up to it.
        value.erase(static_cast<size_t>(caret), 1);
        Apply(std::move(value), true);
    }
    ResetBlink();
}

void InputField::MoveCaret(int position, bool extend) {
    caret = position;
    if (!extend) {
        anchor = position;
    }
    // Callers may pass one step too far: Left at the start asks for -1 and stays at 0.
    ClampCaret();
    ResetBlink();
}

void InputField::Copy() const {
    // What is typed into a password never reaches the clipboard.
    if (IsMasked() || caret == anchor) {
        return;
    }
    Clipboard::SetText(SelectedText());
}

void InputField::Cut() {
    // Copy makes the same checks but returns silently, so without them here a masked selection
    // would be deleted with nothing put on the clipboard.
    if (readOnly || IsMasked() || caret == anchor) {
        return;
    }
    Copy();
    DeleteSelection();
}

void InputField::Paste() {
    if (!readOnly) {
        // Pasted text goes through Insert and so obeys the content rules and the limit: "a\r\nb"
        // pasted into a single line becomes "ab".
        Insert(Utf8::Decode(Clipboard::Text()));
    }
}

void InputField::Submit() {
    DeactivateInputField();
}

void InputField::HandleKeyboard() {
    Keyboard& keyboard = Keyboard::Instance();
    // Edits call listeners, which may destroy the field or move the focus; this Ref is tested
    // before members are used after them.
    Ref<InputField> self(this);
    std::string composing = readOnly ? std::string() : keyboard.Composition();
    // Taken over before the typed text, so when the input method commits and clears its
    // composition in the same update, the label does not show both.
    if (composing != composition) {
        composition = composing;
        ResetBlink();
        UpdateLabel();
    }
    if (!keyboard.TypedText().empty() && !readOnly) {
        Insert(Utf8::Decode(keyboard.TypedText()));
    }
    // While the input method composes, it takes the editing keys itself.
    if (!self || !IsFocused() || !composition.empty()) {
        return;
    }
    int low = std::min(caret, anchor), high = std::max(caret, anchor);
    int length = static_cast<int>(chars.size());
    if (keyboard.WasPressed(Key::Backspace)) {
        Backspace();
    }
    if (keyboard.WasPressed(Key::Delete)) {
        DeleteForward();
    }
    if (keyboard.WasPressed(Key::Left)) {
        // With a selection, Left and Right collapse it to its edge and do not step: 2 to 5 gives 2
        // or 5.
        MoveCaret(low != high ? low : caret - 1, false);
    }
    if (keyboard.WasPressed(Key::Right)) {
        MoveCaret(low != high ? high : caret + 1, false);
    }
    if (keyboard.WasPressed(Key::Home)) {
        MoveCaret(0, false);
    }
    if (keyboard.WasPressed(Key::End)) {
        MoveCaret(length, false);
    }
    if (keyboard.WasPressed(Key::SelectAll)) {
        SelectAll();
    }
    if (keyboard.WasPressed(Key::Copy)) {
        Copy();
    }
    if (keyboard.WasPressed(Key::Cut)) {
        Cut();
    }
    if (keyboard.WasPressed(Key::Paste)) {
        Paste();
    }
    if (!self || !IsFocused()) {
        return;
    }
    if (keyboard.WasPressed(Key::Enter)) {
        // The newline still passes Validate, which accepts it for Standard content alone. A
        // read-only field submits on Enter whatever its line type.
        if (lineType == LineType::MultiLineNewline && !readOnly) {
            Insert(U"\n");
        } else {
            Submit();
        }
    } else if (keyboard.WasPressed(Key::Escape)) {
        DeactivateInputField();
    }
}

} // namespace zorvan
