/*
 * Looks up and changes the run's item holdings and its list of relatives. Item entries are created
 * in Init and only their counts and buy values change here, while relatives are created and
 * destroyed as the run goes on. An item unknown to the lookups gives nullptr or 0, and adding it
 * does nothing.
 */
#include "content/item.h"
#include "state/game_data.h"
#include "state/random.h"

ItemAsset* GameData::GetItemAsset(const Item* item) const {
    auto found = itemByData.find(item);
    return found == itemByData.end() ? nullptr : found->second;
}

ItemAsset* GameData::GetItemAsset(std::string_view id) const {
    auto found = itemByID.find(id);
    return found == itemByID.end() ? nullptr : found->second;
}

void GameData::AddItem(const Item* item, int n) {
    if (ItemAsset* asset = GetItemAsset(item)) asset->AddCount(n);
}

void GameData::AddItem(std::string_view id, int n) {
    if (ItemAsset* asset = GetItemAsset(id)) asset->AddCount(n);
}

// Replaces the buy value rather than averaging it, so the caller passes the finished figure.
void GameData::AddItem(std::string_view id, int n, float buyValue) {
    if (ItemAsset* asset = GetItemAsset(id)) {
        asset->AddCount(n);
        asset->SetBuyValue(buyValue);
    }
}

int GameData::GetItemCount(std::string_view id) const {
    ItemAsset* asset = GetItemAsset(id);
    return asset == nullptr ? 0 : asset->GetCount();
}

int GameData::GetTotalItemCount() const {
    int64_t total = 0;
    for (const auto& item : items) total += item->GetCount();
    return total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
}

// The list owns the result; the pointer dies with EraseRelative or ClearData.
Relative* GameData::AddRandomRelative() {
    // Two draws, type first.
    int type = GameRand(4);
    int age = GameRand(60) + 40;
    relatives.emplace_back(new Relative(type, age));
    return relatives.back().get();
}

void GameData::AddRelative(int type, int age) {
    relatives.emplace_back(new Relative(type, age));
}

void GameData::AddRelative(const Json::Value& object) {
    relatives.emplace_back(new Relative(object));
}

// Matches by address and destroys the object, so r must not be used afterwards.
void GameData::EraseRelative(Relative* r) {
    for (auto it = relatives.begin(); it != relatives.end(); ++it) {
        if (it->get() == r) {
            relatives.erase(it);
            return;
        }
    }
}
