/*
 * Keeps textures by file path and drops those that only the cache still holds once their pixel
 * bytes pass a budget. Load looks in the map of textures, then among the pictures decoded ahead,
 * then reads the file itself; a picture decoded ahead leaves its own map when it is taken. Hits
 * and loads stamp their entry from one counter, which gives Trim its order. The worker threads
 * return only surfaces; the texture is made on the thread that asks.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <iterator>

#include "engine/base/sdl_threads.h"
#include "engine/base/side_work.h"

namespace engine {
namespace {

// Widened before multiplying, so a large picture cannot overflow int: 1920 by 1080 gives 8,294,400
// bytes.
size_t BytesOf(const Texture& texture) {
    return static_cast<size_t>(texture.GetPixelWidth()) * static_cast<size_t>(texture.GetPixelHeight()) * 4;
}

}  // namespace

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        found->second.lastUse = ++uses_;
        return found->second.texture;
    }
    std::shared_ptr<Texture> texture = TakePrefetched(path);
    if (!texture) texture = Texture::FromFile(path);
    if (!texture) return nullptr;
    textures_[path] = {texture, ++uses_};
    Trim(texture.get());
    return texture;
}

void TextureCache::Prefetch(const std::vector<std::string>& paths) {
    if (!kSideWorkOnThreads || Texture::IsDecodingDeferred()) return;
    // The decoders start here, on this thread: the threads below then find them ready.
    PrepareSdlForThreads();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (const std::string& path : paths) {
        // Assigning over a pending std::async future would block here until its thread finished,
        // so a path listed twice is skipped.
        if (path.empty() || textures_.count(path) || prefetched_.count(path)) continue;
        prefetched_[path] = std::async(std::launch::async, [path] { return Texture::DecodeFile(path); });
    }
}

bool TextureCache::IsPrefetched(const std::string& path) const {
    return prefetched_.count(path) != 0;
}

std::shared_ptr<Texture> TextureCache::TakePrefetched(const std::string& path) {
    auto ahead = prefetched_.find(path);
    if (ahead == prefetched_.end()) return nullptr;
    // get() waits for the thread and empties the future, so the entry has to be erased with it.
    SDL_Surface* surface = ahead->second.get();
    prefetched_.erase(ahead);
    return surface ? Texture::FromDecodedFile(path, surface) : nullptr;
}

void TextureCache::DropPrefetched() {
    for (auto& entry : prefetched_) {
        // The surface belongs to nobody once its future is gone; clearing the map alone would leak
        // it.
        if (SDL_Surface* surface = entry.second.get()) SDL_FreeSurface(surface);
    }
    prefetched_.clear();
}

bool TextureCache::Contains(const std::string& path) const {
    return textures_.count(path) != 0;
}

void TextureCache::Remove(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::ReleaseUnshown() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second.texture.use_count() > 1 ? std::next(it) : textures_.erase(it);
    }
}

void TextureCache::Clear() {
    DropPrefetched();
    textures_.clear();
}

void TextureCache::SetByteBudget(size_t bytes) {
    budget_ = bytes;
    Trim(nullptr);
}

size_t TextureCache::GetCachedBytes() const {
    size_t total = 0;
    for (const auto& entry : textures_) total += BytesOf(*entry.second.texture);
    return total;
}

// Only files held by the cache alone count against the budget and can go; the oldest
// asked for go first. The file just read counts as unshown (its caller may let it go at
// once) but stays. Called when a file comes in, so the walk is rare.
void TextureCache::Trim(const Texture* fresh) {
    // Each pass sums afresh and drops one file. With a budget of 24 MB and unshown files of 10, 10
    // and 8 MB, the first pass counts 28 and drops the oldest; if that was a 10, the second counts
    // 18 and stops.
    for (;;) {
        size_t unused = 0;
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            const Texture* texture = it->second.texture.get();
            if (texture != fresh && it->second.texture.use_count() > 1) continue;
            unused += BytesOf(*texture);
            if (texture == fresh) continue;
            if (oldest == textures_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (unused <= budget_ || oldest == textures_.end()) return;
        textures_.erase(oldest);
    }
}

}  // namespace engine
