#pragma once
// What a frame animation shows: a picture the renderer knows how to draw. The scene
// graph only hands frames to nodes; sprites in the renderer give them meaning.
#include "engine/core/geometry.h"

namespace engine {

class Frame {
  public:
    virtual ~Frame() = default;
    // The picture's size in design units.
    virtual Size GetSize() const = 0;
};

}  // namespace engine
