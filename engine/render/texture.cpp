#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Every texture alive, so a renderer going away can take its uploads with it. Main
// thread only, like all drawing. Never destroyed: caches holding textures are torn down
// at exit in no particular order relative to it.
std::vector<Texture*>& LiveTextures() {
    static auto* live = new std::vector<Texture*>();
    return *live;
}

// Blits are fastest, and colour keys and palettes out of the way, in the renderer's own
// alpha format.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

bool& DeferredDecoding() {
    static bool deferred = false;
    return deferred;
}

// A PNG's size from its signature and its first chunk, which must be IHDR.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    std::FILE* file = std::fopen(FileSystem::Get().FullPath(path).c_str(), "rb");
    if (file == nullptr) return false;
    size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    auto big = [&header](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    uint32_t w = big(16), h = big(20);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A JPEG's size from its start-of-frame segment, found by walking the segments before
// it: the file is read up to that segment and no further.
bool ReadJpegSize(const std::string& path, int& width, int& height) {
    std::FILE* file = std::fopen(FileSystem::Get().FullPath(path).c_str(), "rb");
    if (file == nullptr) return false;
    auto byte = [file]() { return std::fgetc(file); };
    bool found = false;
    if (byte() == 0xFF && byte() == 0xD8) {
        while (true) {
            int marker = byte();
            if (marker != 0xFF) break;
            while (marker == 0xFF) marker = byte();  // fill bytes
            if (marker == EOF || marker == 0xD9 || marker == 0xDA) break;
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
            int high = byte(), low = byte();
            if (high == EOF || low == EOF) break;
            long length = high << 8 | low;
            if (length < 2) break;
            // The frame headers: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                unsigned char frame[5];
                if (length < 7 || std::fread(frame, 1, sizeof frame, file) != sizeof frame) break;
                int h = frame[1] << 8 | frame[2], w = frame[3] << 8 | frame[4];
                if (w == 0 || h == 0) break;
                width = w;
                height = h;
                found = true;
                break;
            }
            if (std::fseek(file, length - 2, SEEK_CUR) != 0) break;
        }
    }
    std::fclose(file);
    return found;
}

enum class Decoded { Ok, NoFile, NoPicture };

// SDL's error text is per thread: it is read where the decoding failed.
SDL_Surface* DecodeSurface(const std::string& path, Decoded& outcome) {
    std::vector<char> bytes;
    if (!FileSystem::Get().ReadBytes(path, bytes) || bytes.empty()) {
        outcome = Decoded::NoFile;
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    outcome = surface ? Decoded::Ok : Decoded::NoPicture;
    return ToArgb(surface);
}

SDL_Surface* LoadSurface(const std::string& path) {
    Decoded outcome = Decoded::Ok;
    SDL_Surface* surface = DecodeSurface(path, outcome);
    if (outcome == Decoded::NoFile) Log("Cannot open file : %s", path.c_str());
    if (outcome == Decoded::NoPicture) Log("Cannot read picture %s: %s", path.c_str(), IMG_GetError());
    return surface;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, bool keepPixels) {
    surface = ToArgb(surface);
    if (surface == nullptr) return nullptr;
    std::shared_ptr<Texture> texture(new Texture());
    texture->surface_ = surface;
    texture->keepPixels_ = keepPixels;
    texture->width_ = surface->w;
    texture->height_ = surface->h;
    LiveTextures().push_back(texture.get());
    return texture;
}

void Texture::SetDeferredDecoding(bool deferred) {
    DeferredDecoding() = deferred;
}

bool Texture::IsDecodingDeferred() {
    return DeferredDecoding();
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    int width = 0, height = 0;
    if (DeferredDecoding() && (ReadPngSize(path, width, height) || ReadJpegSize(path, width, height))) {
        // Acquire reads the pixels from the path, as it does after a renderer change.
        std::shared_ptr<Texture> texture(new Texture());
        texture->path_ = path;
        texture->keepPixels_ = false;
        texture->width_ = width;
        texture->height_ = height;
        LiveTextures().push_back(texture.get());
        return texture;
    }
    SDL_Surface* surface = LoadSurface(path);
    if (surface == nullptr) return nullptr;
    return FromDecodedFile(path, surface);
}

SDL_Surface* Texture::DecodeFile(const std::string& path) {
    Decoded outcome = Decoded::Ok;
    return DecodeSurface(path, outcome);
}

std::shared_ptr<Texture> Texture::FromDecodedFile(const std::string& path, SDL_Surface* surface) {
    // A file can be read again, so its pixels need not stay in memory once uploaded.
    auto texture = FromSurface(surface, false);
    if (texture) texture->path_ = path;
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(SDL_Renderer* renderer, int width, int height) {
    if (renderer == nullptr || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        Log("Cannot make a %dx%d render target: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    std::shared_ptr<Texture> texture(new Texture());
    texture->texture_ = target;
    texture->owner_ = renderer;
    texture->keepPixels_ = false;
    texture->width_ = width;
    texture->height_ = height;
    LiveTextures().push_back(texture.get());
    return texture;
}

Texture::~Texture() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
    auto& live = LiveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Texture::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
}

SDL_Texture* Texture::Acquire(SDL_Renderer* renderer) {
    if (renderer == nullptr) return nullptr;
    if (texture_ && owner_ == renderer) return texture_;
    Release();
    if (surface_ == nullptr && !path_.empty()) surface_ = LoadSurface(path_);
    if (surface_ == nullptr) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (texture_ == nullptr) {
        Log("Cannot upload picture %s: %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    owner_ = renderer;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    if (!keepPixels_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return texture_;
}

void Texture::ReleaseAll(SDL_Renderer* renderer) {
    for (Texture* texture : LiveTextures()) {
        if (texture->owner_ == renderer) texture->Release();
    }
}

}  // namespace engine
