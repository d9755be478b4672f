#pragma once
// The engine gallery (`kalvexa --engine-gallery`): one scene showing every kind of node
// the engine draws, for checking the renderer by eye and in the headless tests. Its
// pictures are made in code, so it needs no content.
#include <memory>

#include "engine/core/scene.h"

namespace engine {

std::shared_ptr<Scene> CreateEngineGalleryScene();

// Names of the gallery's nodes, for tests that look at its pixels.
namespace gallery {
constexpr const char* kKoreanLabel = "gallery.korean";
constexpr const char* kJapaneseLabel = "gallery.japanese";
constexpr const char* kTintedSprite = "gallery.tinted";
constexpr const char* kAnimatedSprite = "gallery.animated";
constexpr const char* kMenu = "gallery.menu";
constexpr const char* kDrawNode = "gallery.shapes";
constexpr const char* kOverlapBack = "gallery.overlap.back";
constexpr const char* kOverlapFront = "gallery.overlap.front";
}  // namespace gallery

}  // namespace engine
