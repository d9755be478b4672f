// The clock's face: a twelve-hour display that still reads 00 after midnight, range
// repair, and digits outside 0..9 leaving the picture alone.
#include "game/digital_clock.h"

#include "support/game_main_fixture.h"

namespace {

// The clock alone, on the sheet of its pictures.
class DigitalClockTest : public GameMainTest {
  protected:
    // The order matters: the game is booted before the resource path is asked for, and the sheet
    // is loaded before the clock that shows its pictures is created.
    std::shared_ptr<DigitalClock> Build() {
        Boot();
        engine::SpriteFrameCache::Get().LoadSheet(GameState::getInstance().GetResourcePath("GAME_UI_PLIST"));
        return DigitalClock::create();
    }
};

// The hour and minute are those passed to SetTime, on the 24-hour scale; the digits are those
// expected on the face, from left to right.
struct Face {
    int hour, minute;
    int digits[4];
    bool pm;
};

TEST_F(DigitalClockTest, ShowsTwelveHourTimeWithTheRightSign) {
    auto clock = Build();
    ASSERT_TRUE(clock);
    const Face faces[] = {
        {0, 0, {0, 0, 0, 0}, false},  {0, 30, {0, 0, 3, 0}, false}, {11, 59, {1, 1, 5, 9}, false},
        {12, 0, {1, 2, 0, 0}, true},  {12, 30, {1, 2, 3, 0}, true}, {13, 5, {0, 1, 0, 5}, true},
        {23, 59, {1, 1, 5, 9}, true},
    };
    for (const Face& face : faces) {
        clock->SetTime(face.hour, face.minute);
        SCOPED_TRACE(std::to_string(face.hour) + ":" + std::to_string(face.minute));
        // The clock keeps the 24-hour value and only the face is reduced: 13:05 is still hour 13
        // here while the digits read 01 05.
        EXPECT_EQ(clock->GetHour(), face.hour);
        EXPECT_EQ(clock->GetMinute(), face.minute);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(clock->GetShownDigit(i), face.digits[i]) << "digit " << i;
        EXPECT_EQ(clock->GetPmSign()->IsVisible(), face.pm);
        // Together with the line above, exactly one of the two signs is lit.
        EXPECT_NE(clock->GetAmSign()->IsVisible(), face.pm);
    }
}

TEST_F(DigitalClockTest, BringsTimesBackIntoTheDay) {
    auto clock = Build();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->GetTime(), 0);
    clock->SetTime(23, 0);
    clock->AddTime(60);
    EXPECT_EQ(clock->GetTime(), 0);
    // A time below zero becomes midnight; it does not wrap round to 23:55.
    clock->SetTime(0, -5);
    EXPECT_EQ(clock->GetTime(), 0);
    // 50 * 60 + 10 = 3010 minutes, less two days of 1440, leaves 130, which is 02:10.
    clock->SetTime(50, 10);  // two days and two hours on
    EXPECT_EQ(clock->GetHour(), 2);
    EXPECT_EQ(clock->GetMinute(), 10);

    // At 02:10 the first digit shows 0, and it must still do so after these three calls.
    clock->ChangeNumber(clock->GetDigit(0), 10);
    clock->ChangeNumber(clock->GetDigit(0), -1);
    clock->ChangeNumber(nullptr, 3);
    EXPECT_EQ(clock->GetShownDigit(0), 0);
}

}  // namespace
