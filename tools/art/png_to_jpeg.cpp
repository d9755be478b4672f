// png_to_jpeg IN.png OUT.jpg QUALITY
// Writes an opaque picture as a JPEG for the game's content: a large backdrop decodes
// several times faster from a JPEG than from a PNG, and that decoding is on the way to the
// first screen a player sees. A JPEG has no transparency, so a picture with any transparent
// pixel is refused rather than silently flattened.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsOpaque(SDL_Surface* picture) {
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                            static_cast<size_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], picture->format, &r, &g, &b, &a);
            if (a != SDL_ALPHA_OPAQUE) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_to_jpeg IN.png OUT.jpg QUALITY\n");
        return 2;
    }
    const int quality = std::atoi(argv[3]);
    if (quality < 1 || quality > 100) {
        std::fprintf(stderr, "png_to_jpeg: quality must be 1 to 100, not %s\n", argv[3]);
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (picture == nullptr) {
        std::fprintf(stderr, "png_to_jpeg: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    int status = 0;
    if (!IsOpaque(picture)) {
        std::fprintf(stderr, "png_to_jpeg: %s has transparent pixels; a JPEG would lose them\n", argv[1]);
        status = 1;
    } else if (IMG_SaveJPG(picture, argv[2], quality) != 0) {
        std::fprintf(stderr, "png_to_jpeg: cannot write %s: %s\n", argv[2], IMG_GetError());
        std::remove(argv[2]);
        status = 1;
    }
    SDL_FreeSurface(picture);
    IMG_Quit();
    SDL_Quit();
    return status;
}
