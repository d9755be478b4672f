#pragma once
// A relative's card: the picture of his kind with his age in a box at its bottom right.
// Null when the picture is not loaded.
#include <memory>

#include "engine/render/sprite.h"

class Relative;

class RelativeCard : public engine::Sprite {
  public:
    static std::shared_ptr<RelativeCard> create(const Relative* relative);
};
