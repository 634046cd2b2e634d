/*
 * Keeps copied text in SDL's clipboard while its video subsystem is up, otherwise in a string
 * local to the process.
 */
#include "engine/ui/Clipboard.h"

#include <SDL.h>

namespace gs {
namespace {

std::string& HeldText() {
    static std::string text;
    return text;
}

bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
    if (SystemClipboard()) {
        SDL_SetClipboardText(std::string(text).c_str());
    } else {
        HeldText() = text;
    }
}

std::string Clipboard::Text() {
    if (!SystemClipboard()) return HeldText();
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated this text, so SDL_free releases it, once copied.
    SDL_free(text);
    return copy;
}

}  // namespace gs
