#include "engine/render/texture_cache.h"

namespace engine {

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    auto texture = Texture::FromFile(path);
    if (texture) textures_[path] = texture;
    return texture;
}

bool TextureCache::Contains(const std::string& path) const {
    return textures_.count(path) != 0;
}

void TextureCache::Remove(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::Clear() {
    textures_.clear();
}

}  // namespace engine
