/*
 * Builds the sprite for an item's picture and keeps an unowned pointer to the item.
 */
#include "ui/item_card.h"

#include "content/item.h"

std::shared_ptr<ItemCard> ItemCard::create(const Item* item) {
    if (item == nullptr) return nullptr;
    auto card = std::make_shared<ItemCard>();
    if (!card->SetFrameName(item->GetImagePath())) return nullptr;
    card->item = item;
    return card;
}
