#include "engine/base/sdl_threads.h"

#include <SDL.h>

namespace engine {

void PrepareSdlForThreads() {
    // Any feature query makes SDL detect them all and keep the answer.
    SDL_HasSSE2();
}

}  // namespace engine
