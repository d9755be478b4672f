#pragma once
// The picture of an item on a card of the lists and the shop: the sheet frame the item
// names. Null when the frame is not loaded.
#include <memory>

#include "engine/render/sprite.h"

class Item;

class ItemCard : public engine::Sprite {
  public:
    static std::shared_ptr<ItemCard> create(const Item* item);
    const Item* GetItem() const { return item; }

  private:
    const Item* item = nullptr;
};
