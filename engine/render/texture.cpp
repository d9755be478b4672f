#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/picture_header.h"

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

// The size a file's header gives, for a picture measured before it is read whole.
bool ReadHeaderSize(const std::string& path, int& width, int& height) {
    std::vector<char> bytes;
    std::string refusal;
    PictureHeader header;
    if (FileSystem::Get().ReadFileStart(path, FileKind::Picture, kPictureHeaderBytes, bytes, &refusal) !=
            FileRead::Read ||
        !ReadPictureHeader(bytes.data(), bytes.size(), header) || !PictureSizeFault(header).empty())
        return false;
    width = header.width;
    height = header.height;
    return true;
}

// Why a picture could not be decoded, or "" when it was. SDL's error text is per thread:
// it is read where the decoding failed.
SDL_Surface* DecodeSurface(const std::string& path, std::string& fault) {
    std::vector<char> bytes;
    fault.clear();
    FileRead read = FileSystem::Get().ReadFile(path, FileKind::Picture, bytes, &fault);
    if (read != FileRead::Read || bytes.empty()) {
        if (read != FileRead::Refused) fault = "Cannot open file : " + path;
        return nullptr;
    }
    // Only PNG and JPEG are decoded, and only at a size the header admits before any
    // pixel is allocated.
    PictureHeader header;
    if (!ReadPictureHeader(bytes.data(), bytes.size(), header)) {
        fault = "Cannot read picture " + path + ": it is not a PNG or JPEG picture";
        return nullptr;
    }
    std::string tooLarge = PictureSizeFault(header);
    if (!tooLarge.empty()) {
        fault = "Cannot read picture " + path + ": " + tooLarge;
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* type = header.format == PictureFormat::Png ? "PNG" : "JPG";
    SDL_Surface* surface = stream ? IMG_LoadTyped_RW(stream, 1, type) : nullptr;
    if (surface == nullptr) fault = "Cannot read picture " + path + ": " + IMG_GetError();
    return ToArgb(surface);
}

SDL_Surface* LoadSurface(const std::string& path) {
    std::string fault;
    SDL_Surface* surface = DecodeSurface(path, fault);
    if (!fault.empty()) Log("%s", fault.c_str());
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
    if (DeferredDecoding() && ReadHeaderSize(path, width, height)) {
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
    std::string fault;
    return DecodeSurface(path, fault);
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
