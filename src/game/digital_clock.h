#pragma once
// The game clock on screen: four digit pictures, a blinking colon and an AM or PM sign,
// over the time of day in minutes. The main screen moves it one game hour at a time.
#include <cstdint>
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/sprite.h"

class DigitalClock : public engine::Layer {
  public:
    // The clock at 00:00; its position is the clock's centre.
    static std::shared_ptr<DigitalClock> create();

    int32_t GetTime() const { return minutes; }
    int32_t GetHour() const { return minutes / 60; }
    int32_t GetMinute() const { return minutes % 60; }
    void SetTime(int hour, int minute);
    void AddTime(int n);
    // Brings the time back into 0..1439 and redraws the digits and the sign.
    void Refresh();
    // Shows `digit` on `sprite`; a missing sprite or a digit outside 0..9 changes nothing.
    void ChangeNumber(engine::Sprite* sprite, int digit);

    engine::Sprite* GetDigit(int index) const {
        return index >= 0 && index < 4 ? digits[index].get() : nullptr;
    }
    engine::Sprite* GetAmSign() const { return amSign.get(); }
    engine::Sprite* GetPmSign() const { return pmSign.get(); }
    // The digit each picture shows, -1 before the first; for tests and the recorder.
    int GetShownDigit(int index) const { return index >= 0 && index < 4 ? shownDigits[index] : -1; }

  private:
    bool Init();

    int32_t minutes = 0;
    std::shared_ptr<engine::Sprite> digits[4];
    int shownDigits[4] = {-1, -1, -1, -1};
    std::shared_ptr<engine::Sprite> amSign;
    std::shared_ptr<engine::Sprite> pmSign;
};
