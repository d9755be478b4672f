/*
 * Shows a time of day, held as minutes since midnight, with digit pictures and an AM or PM sign.
 * Init builds the pictures; SetTime and AddTime change the minutes and then go through Refresh,
 * which brings them into one day and passes each digit to ChangeNumber.
 */
#include "game/digital_clock.h"

#include <string>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "ui/creation.h"

namespace {

constexpr int32_t kMinutesPerDay = 24 * 60;
constexpr float kDigitX[4] = {-120, -60, 60, 120};
constexpr float kSignX = 180;

}  // namespace

std::shared_ptr<DigitalClock> DigitalClock::create() {
    auto clock = std::make_shared<DigitalClock>();
    return clock->Init() ? clock : nullptr;
}

bool DigitalClock::Init() {
    GameState& state = GameState::getInstance();
    minutes = 0;
    // The layer has no size: its position is the clock's centre, its pictures sit around it.
    if (auto colon = CreateSprite(this, state.GetResource("DIGITAL_COMMA"), 0, 0)) {
        colon->RunAction(engine::RepeatForever::Create(
            engine::Sequence::Create({engine::Show::Create(), engine::DelayTime::Create(1.0f),
                                      engine::Hide::Create(), engine::DelayTime::Create(1.0f)})));
    }
    const ResourceData& number = state.GetResource("DIGITAL_NUMBER");
    for (int i = 0; i < 4; ++i) digits[i] = CreateSprite(this, number, kDigitX[i], 0);
    amSign = CreateSprite(this, state.GetResource("DIGITAL_AM"), kSignX, 0);
    pmSign = CreateSprite(this, state.GetResource("DIGITAL_PM"), kSignX, 0);
    // Must come after both signs are created, since Refresh returns before drawing the digits when
    // either is missing.
    Refresh();
    return true;
}

void DigitalClock::SetTime(int hour, int minute) {
    minutes = hour * 60 + minute;
    Refresh();
}

void DigitalClock::AddTime(int n) {
    minutes += n;
    Refresh();
}

void DigitalClock::Refresh() {
    // Negative time stops at midnight instead of wrapping back to the evening before, while 1470,
    // an hour after 23:30, wraps to 30.
    if (minutes < 0) minutes = 0;
    if (minutes >= kMinutesPerDay) minutes %= kMinutesPerDay;
    if (!amSign || !pmSign) return;
    amSign->SetVisible(minutes < 720);
    pmSign->SetVisible(minutes >= 720);
    // A twelve-hour face that still reads 00 just after midnight and 12 at noon.
    int hour = minutes / 60;
    // The subtraction starts at 13:00, which is 780: 785 reads 01:05, while 750 still reads 12:30.
    if (minutes >= 780) hour -= 12;
    ChangeNumber(digits[0].get(), hour / 10);
    ChangeNumber(digits[1].get(), hour % 10);
    ChangeNumber(digits[2].get(), (minutes % 60) / 10);
    // No % 60 is needed, because 60 is a multiple of 10: 754 is 12:34 and gives 4.
    ChangeNumber(digits[3].get(), minutes % 10);
}

void DigitalClock::ChangeNumber(engine::Sprite* sprite, int digit) {
    if (sprite == nullptr || digit < 0 || digit > 9) return;
    const ResourceData& number = GameState::getInstance().GetResource("DIGITAL_NUMBER");
    std::string name = number.path;
    // The resource path names the picture of zero, and its "0" gives way to the wanted digit.
    ReplaceString(name, "0", std::to_string(digit));
    bool shown = number.isFrame ? sprite->SetFrameName(name) : sprite->SetImageFile(name);
    // The record in shownDigits changes only when the new picture was accepted.
    if (!shown) return;
    for (int i = 0; i < 4; ++i) {
        if (digits[i].get() == sprite) shownDigits[i] = digit;
    }
}
