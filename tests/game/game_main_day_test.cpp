// A working day hour by hour on the shipped content, and the rules at their edges: the
// commute and meals by money, hunger and work that kill, the weekend, the year's end.
#include "support/game_main_fixture.h"

namespace {

// Time moves in two ways here. PassHours lets frames run, so events reach the screen; Hour applies
// the rules of one hour with no frame, so events raised stay in the queue, where Queued can read
// them until WaitForEvent lets them show.
class GameMainDayTest : public GameMainTest {
  protected:
    // One hour through the rules alone, as the step passes it.
    void Hour() { Main().NextTime(); }
    // Passes no hour at all if the clock already stands at the wanted one, and otherwise goes on
    // through midnight when needed. An hour outside 0 to 23 would never be reached and the loop
    // would not end.
    void HoursUntil(int hour) {
        while (Main().GetClock()->GetHour() != hour) Hour();
    }
    // Lists the types from front to back and leaves the queue as it is.
    std::vector<int> Queued() {
        std::vector<int> types;
        for (const EventData& record : Main().GetEventQueue()) types.push_back(record.type);
        return types;
    }
    int Money() { return Game().GetPlayerAsset(GameData::ASSET_MONEY); }
    int Health() { return Game().GetPlayerAsset(GameData::ASSET_HEALTH); }
};

// What must hold once the given hour has been passed. The hour counts on from the start of the
// run, so 24 is the first midnight and 31 is seven o'clock on the second day.
struct Expected {
    int hour;
    PlayerState state;
    Spot spot;
    int money, health, extra;
};

// Three meals and two rides make a day cost 19: 300 becomes 281, then 262. Nine hours at the desk
// take health from 50 to 41, and seven hours of sleep bring it back to 48 before the second day's
// work.
TEST_F(GameMainDayTest, TheFirstTwoWorkdaysRunTheirWholeCycleHourByHour) {
    Start();
    ASSERT_EQ(Game().GetDay(), 0);
    // The table rests on this: with the boss gone at 16:00 the worker can get ready at 18:00 and
    // travel at 19:00. A boss who stays late would bring a confrontation instead.
    ASSERT_EQ(Main().GetBossEndHour(), 16);
    // Two changes give speed 3, so each hour takes a third of the frames.
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    // Hours since the run began. Sleep heals one an hour up to the maximum of 50, a meal
    // costs 5, the subway 2, an hour at the desk 1 health, an hour of rest gives 2 points.
    const Expected hours[] = {
        {1, STATE_SLEEP, SPOT_HOME, 300, 50, 0},      {2, STATE_SLEEP, SPOT_HOME, 300, 50, 0},
        {3, STATE_SLEEP, SPOT_HOME, 300, 50, 0},      {4, STATE_SLEEP, SPOT_HOME, 300, 50, 0},
        {5, STATE_SLEEP, SPOT_HOME, 300, 50, 0},      {6, STATE_SLEEP, SPOT_HOME, 300, 50, 0},
        {7, STATE_MEAL, SPOT_HOME, 295, 50, 0},       {8, STATE_SUBWAY, SPOT_TO_WORK, 293, 50, 0},
        {9, STATE_DESK, SPOT_OFFICE, 293, 49, 0},     {10, STATE_DESK, SPOT_OFFICE, 293, 48, 0},
        {11, STATE_DESK, SPOT_OFFICE, 293, 47, 0},    {12, STATE_MEAL, SPOT_OFFICE, 288, 47, 0},
        {13, STATE_DESK, SPOT_OFFICE, 288, 46, 0},    {14, STATE_DESK, SPOT_OFFICE, 288, 45, 0},
        {15, STATE_DESK, SPOT_OFFICE, 288, 44, 0},    {16, STATE_DESK, SPOT_OFFICE, 288, 43, 0},
        {17, STATE_DESK, SPOT_OFFICE, 288, 42, 0},    {18, STATE_DESK, SPOT_OFFICE, 288, 41, 0},
        {19, STATE_SUBWAY, SPOT_TO_HOME, 286, 41, 0}, {20, STATE_MEAL, SPOT_HOME, 281, 41, 0},
        {21, STATE_REST, SPOT_HOME, 281, 41, 2},      {22, STATE_REST, SPOT_HOME, 281, 41, 4},
        {23, STATE_REST, SPOT_HOME, 281, 41, 6},      {24, STATE_SLEEP, SPOT_HOME, 281, 42, 6},
        {25, STATE_SLEEP, SPOT_HOME, 281, 43, 6},     {26, STATE_SLEEP, SPOT_HOME, 281, 44, 6},
        {27, STATE_SLEEP, SPOT_HOME, 281, 45, 6},     {28, STATE_SLEEP, SPOT_HOME, 281, 46, 6},
        {29, STATE_SLEEP, SPOT_HOME, 281, 47, 6},     {30, STATE_SLEEP, SPOT_HOME, 281, 48, 6},
        {31, STATE_MEAL, SPOT_HOME, 276, 48, 6},      {32, STATE_SUBWAY, SPOT_TO_WORK, 274, 48, 6},
        {33, STATE_DESK, SPOT_OFFICE, 274, 47, 6},    {34, STATE_DESK, SPOT_OFFICE, 274, 46, 6},
        {35, STATE_DESK, SPOT_OFFICE, 274, 45, 6},    {36, STATE_MEAL, SPOT_OFFICE, 269, 45, 6},
        {37, STATE_DESK, SPOT_OFFICE, 269, 44, 6},    {38, STATE_DESK, SPOT_OFFICE, 269, 43, 6},
        {39, STATE_DESK, SPOT_OFFICE, 269, 42, 6},    {40, STATE_DESK, SPOT_OFFICE, 269, 41, 6},
        {41, STATE_DESK, SPOT_OFFICE, 269, 40, 6},    {42, STATE_DESK, SPOT_OFFICE, 269, 39, 6},
        {43, STATE_SUBWAY, SPOT_TO_HOME, 267, 39, 6}, {44, STATE_MEAL, SPOT_HOME, 262, 39, 6},
        {45, STATE_REST, SPOT_HOME, 262, 39, 8},      {46, STATE_REST, SPOT_HOME, 262, 39, 10},
        {47, STATE_REST, SPOT_HOME, 262, 39, 12},     {48, STATE_SLEEP, SPOT_HOME, 262, 40, 12},
    };
    for (const Expected& hour : hours) {
        // Passes only the difference between the row's hour and the hours already gone, which is
        // one for each row, so the rows must stay in rising order.
        PassHours(hour.hour - Clock());
        SCOPED_TRACE("hour " + std::to_string(hour.hour));
        EXPECT_EQ(Main().GetState(), hour.state);
        EXPECT_EQ(Main().GetCurrentSpot(), hour.spot);
        EXPECT_EQ(Money(), hour.money);
        EXPECT_EQ(Health(), hour.health);
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), hour.extra);
        // No meal is missed in these two days, so hunger never builds up.
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_HUNGRY), 0);
        // At six the boss has long gone: the worker gets ready and leaves at the next hour.
        bool sixOClock = hour.hour % 24 == 18;
        EXPECT_EQ(Main().IsPrepareToLeave(), sixOClock);
        if (sixOClock) {
            EXPECT_EQ(Main().GetNoticeLabel()->GetString(),
                      GameState::getInstance().GetSystemString("WORK_END_TIME"));
        }
        EXPECT_TRUE(Main().GetEventQueue().empty());
        EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    }
    // The rows at 24 and 48 are the two midnights, each of which moves the day on by one.
    EXPECT_EQ(Game().GetDay(), 2);
}

TEST_F(GameMainDayTest, ADayOffGoesToTheWeekendScreenAtEightAndEndsThere) {
    GameData& game = Fresh();
    // Days count from 0 within a week, so 5 is the first day of the weekend.
    game.SetDay(5);
    Enter();
    EXPECT_TRUE(Main().IsOffDay());
    HoursUntil(7);
    EXPECT_EQ(Main().GetState(), STATE_MEAL);
    EXPECT_TRUE(Queued().empty());  // no weekend work in week 1
    // Read after breakfast has been paid for, so that the next hour can be shown to cost nothing:
    // there is no fare and no desk work on a day off.
    int money = Money(), health = Health();
    Hour();
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Weekend)});
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Health(), health);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_HOME);
    ASSERT_TRUE(WaitForEvent());
    CloseEvent();
    // The weekend screen's close ends the day: the next starts at 00:00.
    EXPECT_EQ(game.GetDay(), 6);
    EXPECT_EQ(Main().GetClock()->GetTime(), 0);
    EXPECT_EQ(Main().GetState(), STATE_SLEEP);
}

TEST_F(GameMainDayTest, WeekendWorkComesByChanceFromWeekTwoAndMakesTheDayAWorkday) {
    GameData& game = Fresh();
    game.SetDay(7 + 5);  // week 2, day 5: a chance below 2
    Enter();
    // A draw of 1 lies below the 2 that the chance asks for, so the call to work is certain to
    // come.
    SetRandomSource([](int) { return 1; });
    HoursUntil(7);
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::WeekendWork)});
    // Called directly in place of answering the event on screen. It has to come before eight, the
    // hour at which the worker either travels or gets the weekend screen.
    Main().WorkDay();
    Hour();
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_WORK);
    EXPECT_EQ(Main().GetState(), STATE_SUBWAY);
    // The boss is never in on the weekend.
    Hour();
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_OFFICE);
    // 15:00 falls within both of the boss's weekday spans, 11 to 16 and 14 to 23, so his absence
    // at this hour can only be due to the weekend.
    HoursUntil(15);
    EXPECT_FALSE(Main().IsExistBoss());
}

// The street brawl at eleven at night keeps the worker up: after midnight he rests at home
// instead of sleeping (points instead of health) until breakfast, and the next night he
// sleeps again.
TEST_F(GameMainDayTest, ABrawlAtElevenKeepsTheWorkerAwakeUntilTheMorning) {
    GameData& game = Fresh();
    Enter();
    HoursUntil(23);
    // With nothing else waiting, the event that WaitForEvent brings up must be the brawl added
    // next.
    ASSERT_TRUE(Main().GetEventQueue().empty());
    Main().AddEvent(ToInt(EventType::Brawl), -1);
    ASSERT_TRUE(WaitForEvent());
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("DAMN")));
    Driver().Step(2);
    ASSERT_FALSE(Main().GetEventLayer()->IsVisible());
    EXPECT_TRUE(Main().IsWakeUp());
    // Set below the maximum, because at full health an hour of sleep would not show and could not
    // be told from an hour of rest.
    game.SetPlayerAsset(GameData::ASSET_HEALTH, 30);
    int extra = game.GetPlayerAsset(GameData::ASSET_EXTRA);
    // Seven hours, midnight to six, at 2 points each: 2 after the first and 14 after the last,
    // with health held at 30.
    for (int hour = 0; hour <= 6; ++hour) {
        Hour();
        SCOPED_TRACE("hour " + std::to_string(hour));
        ASSERT_EQ(Main().GetClock()->GetHour(), hour);
        EXPECT_EQ(Main().GetState(), STATE_REST);
        EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_EXTRA), extra + 2 * (hour + 1));
        EXPECT_EQ(Health(), 30);
    }
    EXPECT_EQ(game.GetDay(), 1);
    // Breakfast at seven ends the waking night by clearing the flag; left standing, it would keep
    // him from sleeping the next night too.
    Hour();
    EXPECT_EQ(Main().GetState(), STATE_MEAL);
    EXPECT_FALSE(Main().IsWakeUp());
    HoursUntil(0);
    Hour();
    EXPECT_EQ(Main().GetState(), STATE_SLEEP);
}

// A day called in sick is spent at home like a weekend: the weekend screen at eight.
TEST_F(GameMainDayTest, ADayTakenOffGoesToTheWeekendScreenAtEight) {
    Fresh();
    Enter();
    HoursUntil(7);
    ASSERT_FALSE(Main().IsOffDay());
    // Called at seven, before the hour that would send him to work. The day is an ordinary workday
    // until then, as the check above makes sure.
    Main().OffDay();
    Hour();
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Weekend)});
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_HOME);
    ASSERT_TRUE(WaitForEvent());
    CloseEvent();
    EXPECT_EQ(Game().GetDay(), 1);
    // The day off holds for that day only and is not carried over to the next.
    EXPECT_FALSE(Main().IsOffDay());
}

// One run from breakfast to lunch: the money he has after breakfast, the cooking level that lowers
// the price of a meal, and what the two must lead to.
struct MoneyCase {
    int money;
    int cooking;
    PlayerState commute;  // at 08:00
    int moneyAfterCommute;
    PlayerState lunch;  // at 12:00 with the money left
};

// The edges are a fare of 2 and a meal of 5 less the cooking level. With 7 he rides and has
// exactly the 5 for lunch; with 2 he rides and has nothing left. At cooking 5 a meal is free, so 0
// is enough, but a debt of 1 still leaves him without one.
TEST_F(GameMainDayTest, TheCommuteAndTheMealsFollowTheMoneyLeft) {
    const MoneyCase cases[] = {
        {1, 0, STATE_WALK, 1, STATE_NO_MEAL}, {2, 0, STATE_SUBWAY, 0, STATE_NO_MEAL},
        {7, 0, STATE_SUBWAY, 5, STATE_MEAL},  {2, 5, STATE_SUBWAY, 0, STATE_MEAL},
        {1, 5, STATE_WALK, 1, STATE_MEAL},    {-1, 5, STATE_WALK, -1, STATE_NO_MEAL},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + ", cooking " + std::to_string(c.cooking));
        GameData& game = Fresh();
        game.FindSkill("S_COOKING")->SetLevel(c.cooking);
        game.FindSkill("S_RUNNING")->SetLevel(5);  // walking costs nothing
        Enter();
        HoursUntil(7);
        // Set once breakfast is over, so that only the fare and the lunch draw on it.
        game.SetPlayerAsset(GameData::ASSET_MONEY, c.money);
        Hour();
        EXPECT_EQ(Main().GetState(), c.commute);
        EXPECT_EQ(Money(), c.moneyAfterCommute);
        HoursUntil(12);
        EXPECT_EQ(Main().GetState(), c.lunch);
        // Each missed meal adds one to the hunger, and lunch is the first that can be missed here.
        EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_HUNGRY), c.lunch == STATE_NO_MEAL ? 1 : 0);
        EXPECT_EQ(Main().GetMealCost(), 5 - c.cooking);
    }
}

TEST_F(GameMainDayTest, HungerAtItsLimitStarvesTheWorker) {
    GameData& game = Fresh();
    Enter();
    HoursUntil(11);
    game.SetPlayerAsset(GameData::ASSET_MONEY, 0);
    // One short of the limit, so that the lunch he cannot pay for at twelve is the one that
    // reaches it.
    game.SetPlayerAsset(GameData::ASSET_HUNGRY, game.GetHungryMax() - 1);
    // Put in the queue to show that the death clears what was waiting: only the death is left
    // afterwards.
    Main().AddEvent(ToInt(EventType::Dung), -1);
    Hour();
    EXPECT_EQ(Main().GetState(), STATE_NO_MEAL);
    ASSERT_EQ(Main().GetEventQueue().size(), 1u);
    EXPECT_EQ(Main().GetEventQueue().front().type, ToInt(EventType::Death));
    // The value tells the cause of death: 4 for hunger here, and in the next test 0 at the desk, 2
    // on the walk and 1 at the dinner.
    EXPECT_EQ(Main().GetEventQueue().front().value, 4);
}

TEST_F(GameMainDayTest, HealthRunningOutKillsAtTheDeskOnTheWayAndAtTheDinner) {
    {
        SCOPED_TRACE("at the desk");
        GameData& game = Fresh();
        Enter();
        HoursUntil(10);
        // An hour at the desk takes 1, which brings him to exactly 0, and that already kills.
        game.SetPlayerAsset(GameData::ASSET_HEALTH, 1);
        Hour();
        EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Death)});
        EXPECT_EQ(Main().GetEventQueue().front().value, 0);
    }
    {
        SCOPED_TRACE("walking");
        GameData& game = Fresh();
        Enter();
        HoursUntil(7);
        // Without money for the subway he has to walk, and the walk uses up the 10 health given
        // below.
        game.SetPlayerAsset(GameData::ASSET_MONEY, 0);
        game.SetPlayerAsset(GameData::ASSET_HEALTH, 10);
        Hour();
        EXPECT_EQ(Main().GetState(), STATE_WALK);
        EXPECT_EQ(Main().GetEventQueue().back().type, ToInt(EventType::Death));
        EXPECT_EQ(Main().GetEventQueue().back().value, 2);
    }
    {
        SCOPED_TRACE("at the dinner");
        GameData& game = Fresh();
        Enter();
        // An hour of the dinner takes 5, so this too ends at exactly 0.
        game.SetPlayerAsset(GameData::ASSET_HEALTH, 5);
        Main().DrinkTime();
        EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Death)});
        EXPECT_EQ(Main().GetEventQueue().front().value, 1);
    }
}

TEST_F(GameMainDayTest, DeskLoadNeverDropsBelowOneAndSicknessAddsTwo) {
    GameData& game = Fresh();
    // Level 4 takes 2 off the load. With a load of 1 that would make -1, but an hour still costs
    // 1.
    game.FindSkill("S_OA")->SetLevel(4);
    Enter();
    HoursUntil(9);
    int health = Health();
    Hour();
    EXPECT_EQ(Health(), health - 1);
    Main().Sick();
    // The sickness is added before the lower bound is applied. Bounding first would give 1 + 2 = 3
    // for this hour, not 1.
    Hour();
    EXPECT_EQ(Health(), health - 2);  // 1 - 2 + 2 = 1
    game.SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 4);
    HoursUntil(13);                       // lunch at 12 costs no health
    EXPECT_EQ(Health(), health - 2 - 4);  // 4 - 2 + 2
}

TEST_F(GameMainDayTest, TheBossInAtSixQueuesTheConfrontationAndALossKeepsTheWorkerAtTheDesk) {
    StartOptions options;
    // The tip after the first loss belongs to the tutorial, so the tutorial must be on. The loop
    // below marks each step but 2 as done, which leaves that tip still to come and keeps the
    // others out of the way.
    options.skipTutorial = false;
    GameData& game = Boot(options);
    game.SetDay(7);  // week 2, day 0: the boss stays until 23:00
    for (int step = 0; step < GameData::kTutorialCount; ++step) {
        if (step != 2) game.TutorialDone(step);
    }
    Enter();
    ASSERT_EQ(Main().GetBossEndHour(), 23);
    HoursUntil(17);
    size_t waiting = Main().GetEventQueue().size();  // the day's mini event may wait too
    Hour();
    ASSERT_EQ(Main().GetEventQueue().size(), waiting + 1);
    // Held as a copy, since running its callback adds to the queue and the back is then another
    // event.
    const EventData confrontation = Main().GetEventQueue().back();
    EXPECT_EQ(confrontation.type, ToInt(EventType::TryLeave));
    EXPECT_TRUE(confrontation.onSuccess && confrontation.onFailure);
    // The two outcomes are carried by onSuccess and onFailure, so there is nothing to run on a
    // plain close.
    EXPECT_FALSE(confrontation.onClose);
    EXPECT_FALSE(Main().IsPrepareToLeave());
    // The boss wins: the first loss explains itself once.
    confrontation.onFailure();
    EXPECT_EQ(Main().GetEventQueue().back().type, ToInt(EventType::TutorialTip3));
    EXPECT_TRUE(game.IsTutorialDone(2));
    // Losing again adds no second tip: the queue holds what was waiting, the confrontation and one
    // tip.
    Main().FailLeave();
    EXPECT_EQ(Main().GetEventQueue().size(), waiting + 2);

    Hour();  // 19:00: dinner at the desk
    EXPECT_EQ(Main().GetState(), STATE_MEAL);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_OFFICE);
    HoursUntil(23);
    EXPECT_EQ(Main().GetState(), STATE_DESK);
    EXPECT_FALSE(Main().IsPrepareToLeave());
    // Past midnight the boss's day is over, and every hour at the desk offers the taxi.
    Hour();
    EXPECT_EQ(Main().GetState(), STATE_DESK);
    EXPECT_EQ(Main().GetEventQueue().back().type, ToInt(EventType::Taxi));
    // Stands in for accepting the taxi, without going through the event screen.
    Main().ChangeState(SPOT_TO_HOME, STATE_TAXI);
    EXPECT_EQ(Main().GetState(), STATE_TAXI);
}

TEST_F(GameMainDayTest, ANightAtTheDeskIntoTheWeekendEndsAtFive) {
    GameData& game = Fresh();
    game.SetDay(5);
    Enter();
    // Puts him at the desk at 00:00, as if the evening before had run on into the day off.
    Main().ChangeState(SPOT_OFFICE, STATE_DESK);
    HoursUntil(4);
    // Only four hours pass, 1 to 4, so the first of the five offers comes from taking the desk at
    // midnight.
    EXPECT_EQ(Main().GetEventQueue().size(), 5u);  // the taxi offered at 00:00 to 04:00
    // Takes out all the offers of that type, not just the first, so the empty queue below shows
    // that five o'clock makes no further one.
    Main().RemoveEvent(ToInt(EventType::Taxi));
    Hour();
    EXPECT_EQ(Main().GetClock()->GetHour(), 5);
    EXPECT_TRUE(Main().IsPrepareToLeave());
    EXPECT_TRUE(Main().GetEventQueue().empty());
    Hour();
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_HOME);
}

// By index within the week, dinners fall on day 4 from week 4 and on day 3 from week 10. The other
// rows are days just outside those bounds, where the ordinary confrontation comes instead.
TEST_F(GameMainDayTest, CompanyDinnersFallOnThursdaysFromWeekFourAndWednesdaysFromWeekTen) {
    struct DinnerDay {
        int week, day;
        bool dinner;
    };
    // Days on which the boss stays late.
    const DinnerDay days[] = {{3, 3, false}, {4, 4, true},  {5, 4, true},
                              {9, 3, false}, {10, 3, true}, {10, 2, false}};
    for (const DinnerDay& d : days) {
        SCOPED_TRACE("week " + std::to_string(d.week) + " day " + std::to_string(d.day));
        GameData& game = Fresh();
        game.SetDay((d.week - 1) * 7 + d.day);
        SetRandomSource([](int) { return 1; });  // after week 4: the boss stays late
        Enter();
        // Both events need the boss in at six. If he had left at 16:00, neither would be raised
        // and the case would test nothing.
        ASSERT_EQ(Main().GetBossEndHour(), 23);
        HoursUntil(18);
        ASSERT_FALSE(Main().GetEventQueue().empty());
        EXPECT_EQ(Main().GetEventQueue().back().type,
                  ToInt(d.dinner ? EventType::CompanyDinner : EventType::TryLeave));
    }
}

TEST_F(GameMainDayTest, ACompanyDinnerLastsItsStatedHours) {
    // The division drops the remainder: week 12 gives 2 + 1 = 3 hours and week 45 gives 9 + 1 =
    // 10. From week 50 on the bound of ten takes hold.
    for (int week = 1; week <= 60; ++week) EXPECT_EQ(GameMain::DinnerHours(week), std::min(week / 5 + 1, 10));
    struct DinnerCase {
        int week;
        int hours;
        bool taxi;
    };
    // Week 12: the hour of the choice and two more. Week 45: ten hours, into the night.
    const DinnerCase cases[] = {{12, 3, false}, {20, 5, false}, {25, 6, true}, {45, 10, true}};
    for (const DinnerCase& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week));
        GameData& game = Fresh();
        game.SetDay((c.week - 1) * 7 + 4);
        // Ten hours at 5 each cost 50, on top of the day's desk work, so the maximum is raised and
        // health filled up to keep him alive to the end.
        game.SetPlayerAsset(GameData::ASSET_EXTRA_HEALTH, 100);
        game.RecoverHealth();
        SetRandomSource([](int) { return 1; });  // the boss stays late and takes him along
        Enter();
        HoursUntil(18);
        ASSERT_TRUE(HasQueued(EventType::CompanyDinner));
        // The event is taken out and its losing outcome called directly below. Health is read in
        // between, so the total includes the hour charged by that call.
        Main().RemoveEvent(ToInt(EventType::CompanyDinner));
        int health = Health();
        Main().FailLeaveFromDinner();
        EXPECT_EQ(Main().GetDinnerHoursLeft(), c.hours);
        // Starts at 1 because the call above has already charged the hour of the choice.
        int charged = 1;
        // Ends when he leaves the table or a taxi is offered; the bound of 20 keeps a dinner that
        // never ends from hanging the test.
        while (Main().GetState() == STATE_DINNER && !HasQueued(EventType::Taxi) && charged < 20) {
            int before = Health();
            Hour();
            // Counts an hour only if it took exactly 5, so the hour in which the dinner breaks up
            // is left out.
            if (Health() == before - 5) ++charged;
        }
        EXPECT_EQ(charged, c.hours);
        EXPECT_EQ(Health(), health - 5 * c.hours);
        EXPECT_TRUE(Main().IsEveningMealTaken());
        // Starting at 18:00, five hours end in time for the subway at 23:00, while six run up to
        // midnight and need a taxi. Ten hours last through 03:00, so the offer comes at 04:00.
        if (c.taxi) {
            EXPECT_TRUE(HasQueued(EventType::Taxi));
            EXPECT_LT(Main().GetClock()->GetHour(), 6);
        } else {
            EXPECT_FALSE(HasQueued(EventType::Taxi));
            EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_HOME);
        }
    }
}

TEST_F(GameMainDayTest, TheYearEndsOnTheWayToWorkInWeekFiftyThreeOrLater) {
    for (int week : {53, 54}) {
        SCOPED_TRACE("week " + std::to_string(week));
        GameData& game = Fresh();
        game.SetDay((week - 1) * 7);
        Enter();
        // At eight he still sets out as on any workday. The end comes in the next hour, in place
        // of the arrival, so he is still on the way when it is raised.
        HoursUntil(8);
        EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_WORK);
        EXPECT_FALSE(game.IsCleared());
        Hour();
        EXPECT_TRUE(game.IsCleared());
        EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::EndingReached)});
        EXPECT_EQ(Main().GetEventQueue().front().value, 0);
        EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_WORK);
        // The cleared run is in the slot.
        Json::Value saved;
        // Read back from the file while the ending still waits in the queue, so the save cannot
        // depend on the ending having been shown.
        ASSERT_TRUE(GameDataBase::LoadZip(Driver().WritableDirectory() + "game0.sav", saved));
        EXPECT_TRUE(saved["CLEAR"].asBool());
    }
}

TEST_F(GameMainDayTest, CalendarEventsComeOnTheFirstDayOfTheirWeeks) {
    struct CalendarCase {
        int week, hour;
        std::vector<int> types;
    };
    const CalendarCase cases[] = {
        {9, 9, {ToInt(EventType::Dung)}},
        {11, 7, {ToInt(EventType::HouseFeeUp)}},
        {14, 7, {ToInt(EventType::Summer)}},
        {27, 7, {ToInt(EventType::Fall)}},
        {40, 7, {ToInt(EventType::Winter)}},
        {41, 7, {ToInt(EventType::HouseFeeUp)}},
        {41, 9, {ToInt(EventType::Dung)}},
        {1, 9, {}},
        {2, 7, {}},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " at " + std::to_string(c.hour));
        GameData& game = Fresh();
        game.SetDay((c.week - 1) * 7);
        Enter();
        // Stops one hour short, so that events raised earlier in the day can be told from those of
        // the hour under test.
        HoursUntil(c.hour - 1);
        std::vector<int> before = Queued();
        Hour();
        std::vector<int> after = Queued();
        // Takes whatever was added behind the earlier events. This holds because new ones join at
        // the back and none leaves the queue while no frame runs.
        std::vector<int> raised(after.begin() + static_cast<long>(before.size()), after.end());
        // A mini event planned for the same hour comes after the calendar's.
        const MiniEvent* planned = Main().GetPlannedMiniEvent(0);
        // The mini event is the last one added in its hour, so dropping the last entry leaves the
        // calendar's own.
        if (planned != nullptr && planned->GetEventTime() == c.hour) raised.pop_back();
        EXPECT_EQ(raised, c.types);
    }
}

}  // namespace
