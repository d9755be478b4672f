#pragma once
// What the engine asks of the page around the canvas (browser only; the page's half is
// web/runtime/page_calls.library.js). The file rule's own call is in engine/base.
#include <cstddef>

extern "C" {

// One frame ran: the game's own time for it and the scene shown, for the page's benchmark.
void kalvexa_js_frame(double milliseconds, const char* scene);
// A text field took (1) or gave back (0) the keyboard.
void kalvexa_js_text_input(int active);
// The game has quit: the page says so.
void kalvexa_js_quit();
// Offer these bytes as a download named `name`.
void kalvexa_js_download(const char* bytes, size_t size, const char* name);
// Open the page's file picker; the chosen file comes back through kalvexa_page_file_picked.
void kalvexa_js_pick_file();
}
