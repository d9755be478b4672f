/*
 * Puts the text on SDL's clipboard and logs the share; a missing picture is noted there without
 * changing the result.
 */
#include "engine/app/share.h"

#include <SDL.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

bool Share(const std::string& subject, const std::string& text, const std::string& imagePath) {
    // SDL's clipboard needs the video subsystem, so the call is skipped without it.
    bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    std::string picture = imagePath.empty() ? std::string("no picture") : "picture " + imagePath;
    if (!imagePath.empty() && !FileSystem::Get().Exists(imagePath)) picture += " (missing)";
    Log("Share: %s | %s | %s | %s", subject.c_str(), text.c_str(), picture.c_str(),
        copied ? "text copied to the clipboard" : "no clipboard");
    return copied;
}

}  // namespace engine
