// What the page around the canvas hands the game (web/shell/input.js): text typed into its
// hidden input (the phone's keyboard and its input methods, Hangul and kana arriving as
// whole characters), the keys that edit it, and the browser's back gesture as the back key.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

void PushKey(SDL_Scancode scancode) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&event);
    }
}

// The length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

extern "C" {

// Typed text, cut into SDL's text events at whole characters.
EMSCRIPTEN_KEEPALIVE void kalvexa_page_text(const char* text) {
    std::string rest = text != nullptr ? text : "";
    constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!rest.empty()) {
        size_t take = 0;
        while (take < rest.size()) {
            size_t next = SequenceLength(static_cast<unsigned char>(rest[take]));
            if (take + next > kRoom) break;
            take += next;
        }
        take = std::min(take, rest.size());
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, rest.data(), take);
        SDL_PushEvent(&event);
        rest.erase(0, take);
    }
}

EMSCRIPTEN_KEEPALIVE void kalvexa_page_backspace() {
    PushKey(SDL_SCANCODE_BACKSPACE);
}

EMSCRIPTEN_KEEPALIVE void kalvexa_page_enter() {
    PushKey(SDL_SCANCODE_RETURN);
}

// The browser's back gesture (and its back button): the phone's back key.
EMSCRIPTEN_KEEPALIVE void kalvexa_page_back() {
    PushKey(SDL_SCANCODE_AC_BACK);
}

}  // extern "C"
