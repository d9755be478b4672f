#pragma once
// The count dialog of the shop: four digit wheels (0000 to 9999), the price of the count
// and the number already owned, OK and CANCEL. It lives as long as the shop and is shown
// and hidden by it; OK only reports (the shop decides whether the dialog closes).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

// One digit wheel: the digit in a white box, an arrow below that lowers it and one above
// that raises it, both wrapping round.
class InputOneNumberLayer : public engine::Layer {
  public:
    static std::shared_ptr<InputOneNumberLayer> create();

    int GetNumber() const { return number; }
    // Clamped to 0..9; does not call back.
    void SetNumber(int n);
    void Refresh();
    void SetChangeCallback(std::function<void()> callback) { changeCallback = std::move(callback); }

    // The lower arrow: one less, 0 turns into 9.
    void Up(engine::MenuItem* pressed);
    // The upper arrow: one more, 9 turns into 0.
    void Down(engine::MenuItem* pressed);

  private:
    bool Init();
    void Changed();

    int32_t number = 0;
    engine::Label* label = nullptr;
    std::function<void()> changeCallback;
};

class InputNumberLayer : public TouchBlockLayer {
  public:
    static constexpr int kWheelCount = 4;
    static constexpr int kMaxCount = 9999;

    // Null when its picture cannot be made.
    static std::shared_ptr<InputNumberLayer> create();

    void SetCost(int cost) { unitCost = cost; }
    void SetItemCount(int count) { ownedCount = count; }
    // The wheels take the decimal digits of the count, brought within 0..9999.
    void SetCount(int count);
    int GetCount() const;
    // The price of the count, reckoned without wrapping.
    int64_t GetTotalCost() const { return int64_t{unitCost} * GetCount(); }
    void Refresh();
    void SetOKCallback(std::function<void()> callback) { okCallback = std::move(callback); }

    // Reports the count at the next action step; the dialog stays.
    void OK(engine::MenuItem* pressed);
    void Cancel(engine::MenuItem* pressed);
    void OnChange() { Refresh(); }

    InputOneNumberLayer* GetWheel(int index) const { return wheels[index]; }

  private:
    bool Build();

    InputOneNumberLayer* wheels[kWheelCount] = {};  // thousands first
    int32_t unitCost = 0;
    int32_t ownedCount = 0;
    engine::Label* costLabel = nullptr;
    engine::Label* countLabel = nullptr;
    std::function<void()> okCallback;
};
