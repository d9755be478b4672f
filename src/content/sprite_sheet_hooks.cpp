/*
 * Keeps one shared pair of callbacks, empty until set, and forwards sheet loads and unloads to
 * them.
 */
#include "content/sprite_sheet_hooks.h"

namespace {
struct Hooks {
    SpriteSheetAction load;
    SpriteSheetAction unload;
};
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

void SetSpriteSheetHooks(SpriteSheetAction load, SpriteSheetAction unload) {
    Current().load = std::move(load);
    Current().unload = std::move(unload);
}

void LoadSpriteSheet(const std::string& descriptionPath) {
    // Calling an empty std::function would throw, hence the test first.
    if (Current().load) Current().load(descriptionPath);
}

void UnloadSpriteSheet(const std::string& descriptionPath) {
    if (Current().unload) Current().unload(descriptionPath);
}
