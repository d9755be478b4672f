#pragma once
// Image files loaded once: every sprite of the same file shares one texture. Paths are
// relative to the content root (engine::FileSystem); absolute paths are taken as given.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& Get();

    // The cached texture, loading it on first request; null (logged) when unreadable.
    std::shared_ptr<Texture> Load(const std::string& path);
    bool Contains(const std::string& path) const;
    // Forgets the file; sprites still showing it keep their texture alive.
    void Remove(const std::string& path);
    void Clear();

  private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
