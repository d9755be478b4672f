#pragma once
// The run's holding of one catalogue item.
#include <climits>

class Item;

class ItemAsset {
  public:
    explicit ItemAsset(Item* data) : data(data) {}

    Item* GetData() const { return data; }
    int GetCount() const { return count; }
    // Never below 0, however much is taken.
    void AddCount(int n) {
        long long next = static_cast<long long>(count) + n;
        count = next < 0 ? 0 : (next > INT_MAX ? INT_MAX : static_cast<int>(next));
    }
    // The average price paid per share; 0 for other items.
    float GetBuyValue() const { return buyValue; }
    void SetBuyValue(float v) { buyValue = v; }

  private:
    Item* data;
    int count = 0;
    float buyValue = 0;
};
