#pragma once
// The status panel at the top of the main screen: calendar, health, extra points, money
// and the meals left before starvation, rebuilt from the run by Refresh.
#include <cstdint>
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/label.h"

class StatusLayer : public engine::Layer {
  public:
    static std::shared_ptr<StatusLayer> create();

    void Refresh();

    // The width of a bar `maxWidth` long showing `value` out of `maximum`, in 64 bits: an
    // empty maximum gives an empty bar, a value beyond it a full one.
    static float BarWidth(int64_t value, int64_t maximum, float maxWidth);

    engine::Label* GetCalendarLabel() const { return calendarLabel.get(); }
    engine::Label* GetHealthLabel() const { return healthLabel.get(); }
    engine::Label* GetExtraLabel() const { return extraLabel.get(); }
    engine::Label* GetMoneyLabel() const { return moneyLabel.get(); }
    engine::Label* GetHungryLabel() const { return hungryLabel.get(); }
    engine::LayerColor* GetHealthBar() const { return healthBar.get(); }
    engine::LayerColor* GetExtraBar() const { return extraBar.get(); }

  private:
    bool Init();

    std::shared_ptr<engine::Label> calendarLabel;
    std::shared_ptr<engine::Label> healthLabel;
    std::shared_ptr<engine::Label> extraLabel;
    std::shared_ptr<engine::Label> moneyLabel;
    std::shared_ptr<engine::Label> hungryLabel;
    std::shared_ptr<engine::LayerColor> healthBar;
    std::shared_ptr<engine::LayerColor> extraBar;
    float calendarWidth = 280;
};
