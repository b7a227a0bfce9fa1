/*
 * Decides whether a text typed by a player may be kept: names by one walk over their code points,
 * passwords by one over their bytes. Both name checks share one set of rules and differ only in
 * the length limit.
 */
#include "server/game/Names.h"

#include "core/PrintableText.h"
#include "core/Utf8.h"

namespace zorvan::Names {

namespace {

bool IsChosenText(std::string_view text, size_t longest) {
    if (text.empty() || !Utf8::IsValid(text) || Utf8::Length(text) > longest) {
        return false;
    }
    bool visible = false;
    // `Next` moves `offset` on, so the loop has no step of its own.
    for (size_t offset = 0; offset < text.size();) {
        char32_t point = Utf8::Next(text, offset);
        // A direction override turns the rest of the line around wherever the name is shown.
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
            IsDirectionControl(point)) {
            return false;
        }
        // One visible character is enough: "A B" passes, while three spaces fail.
        visible = visible || (point != ' ' && point != 0x3000 && !IsInvisibleCharacter(point));
    }
    return visible;
}

} // namespace

bool IsPlayerName(std::string_view name) {
    return IsChosenText(name, 16);
}

bool IsHandoverName(std::string_view name) {
    return IsChosenText(name, 32);
}

bool IsPassword(std::string_view password) {
    // Bytes equal characters here, since the loop admits ASCII alone.
    if (password.empty() || password.size() > 64) {
        return false;
    }
    for (char c : password) {
        bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

} // namespace zorvan::Names
