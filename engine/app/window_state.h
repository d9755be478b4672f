#pragma once
// The window's size and full-screen state between runs: a small JSON file of its own in the
// writable directory, beside (and apart from) the game's settings.
#include <string>

#include "engine/core/geometry.h"

namespace engine {

constexpr const char* kWindowStateFile = "window.json";

struct WindowState {
    // The size of the window when it is neither full screen nor maximised, in screen
    // points; 0 × 0 when none is known.
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool HasSize() const { return width > 0 && height > 0; }
    bool operator==(const WindowState& other) const {
        return width == other.width && height == other.height && fullscreen == other.fullscreen;
    }
};

// False, with `out` left as it was, when the file is missing, damaged or holds a size no
// window can have (a damaged file is logged).
bool ReadWindowState(const std::string& path, WindowState& out);
// Replaces the file atomically; false (logged) on failure.
bool WriteWindowState(const std::string& path, const WindowState& state);

// The size to open the window at: the remembered size while the display still has room for
// it and it is not below `smallest`, otherwise the design fitted to the display.
Size InitialWindowSize(Size design, Size usableDisplay, Size smallest, const WindowState& remembered);

}  // namespace engine
