/*
 * Every copy is also kept in a string of the process, which reads fall back on while SDL's video
 * system is not running.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace zorvan {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool SystemAvailable() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

namespace Clipboard {

void SetText(const std::string& text) {
    LocalText() = text;
    if (SystemAvailable()) {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string Text() {
    if (SystemAvailable()) {
        if (!SDL_HasClipboardText()) {
            return {};
        }
        // SDL hands over a buffer that the caller must release with SDL_free.
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        SDL_free(raw);
        return text;
    }
    return LocalText();
}

} // namespace Clipboard
} // namespace zorvan
