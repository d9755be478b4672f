#pragma once
// Image files loaded once: every sprite of the same file shares one texture. Paths are
// relative to the content root (engine::FileSystem); absolute paths are taken as given.
//
// The cache keeps files nobody shows any more only up to a budget of pixel bytes, the
// least recently asked for going first: the ending pages alone are several hundred
// megabytes at full size, and the gallery can replay every one of them. A file still
// shown is never dropped; one dropped is simply read again when next asked for.
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& Get();

    // The cached texture, loading it on first request; null (logged) when unreadable.
    std::shared_ptr<Texture> Load(const std::string& path);
    // Starts reading the files on threads of their own, each into memory only: the window
    // and its renderer can open meanwhile, and Load then waits at most for what is still
    // being read. Nothing is cached until Load asks; a file that cannot be read is read
    // again by Load, which says why. Off while pictures are read only when drawn.
    void Prefetch(const std::vector<std::string>& paths);
    bool IsPrefetched(const std::string& path) const;
    // The picture read ahead for `path`, uncached, waiting for it if need be; null when it
    // was not read ahead or could not be read. For pictures kept outside the cache (a
    // sprite sheet's).
    std::shared_ptr<Texture> TakePrefetched(const std::string& path);
    // Waits for the files still being read and lets every one not asked for go (before the
    // image decoders shut down).
    void DropPrefetched();
    bool Contains(const std::string& path) const;
    // Forgets the file; sprites still showing it keep their texture alive.
    void Remove(const std::string& path);
    // Forgets every file nobody shows (a scene change: the next scene's pictures are about
    // to come in while the last one's are still shown).
    void ReleaseUnshown();
    // Forgets every file, read ahead or not.
    void Clear();

    // Pixel bytes (4 a pixel) that files nobody shows may keep; kDefaultByteBudget unless
    // set. It is enough for every stage scene of the main screen, so the hours never wait
    // for a picture twice, while two ending pages already exceed it: the whole game stays
    // within its 150 MB.
    static constexpr size_t kDefaultByteBudget = size_t{24} << 20;
    void SetByteBudget(size_t bytes);
    size_t GetByteBudget() const { return budget_; }
    // Pixel bytes of every cached file, shown or not.
    size_t GetCachedBytes() const;

  private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        uint64_t lastUse = 0;
    };
    void Trim(const Texture* fresh);

    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, std::future<SDL_Surface*>> prefetched_;
    size_t budget_ = kDefaultByteBudget;
    uint64_t uses_ = 0;
};

}  // namespace engine
