// The event queue: first in first out, removal by type, death clearing it, the weekly
// plan of mini events drawn from the run's shuffle seed, and the end of the weekly account.
#include <unistd.h>

#include <climits>

#include "content/mini_event.h"
#include "engine/app/launch_options.h"
#include "platform/engine_bindings.h"
#include "state/mini_event_weight.h"
#include "support/game_main_fixture.h"
#include "ui/result_layer.h"
#include "ui/skill_layer.h"

namespace {

// Drives the main screen through its public calls and compares two snapshots of it: the types
// waiting in the event queue, front first, and the week's planned mini events. Nearly all tests
// depend on when frames run: adding an event or calling NextTime fills the queue at once, while a
// stepped frame may hand the front record to the event screen, so a test looks at the queue before
// stepping.
class GameMainQueueTest : public GameMainTest {
  protected:
    std::vector<int> Queued() {
        std::vector<int> types;
        for (const EventData& record : Main().GetEventQueue()) types.push_back(record.type);
        return types;
    }
    // Copies the plan into seven ids, index 0 being the first day of the week, with an empty id
    // where nothing is planned. Holding strings instead of pointers lets a plan be compared after
    // a redraw or with one from another run; a week without mini events equals a vector of seven
    // empty strings.
    std::vector<std::string> Plan() {
        std::vector<std::string> ids;
        for (int day = 0; day < 7; ++day) {
            const MiniEvent* planned = Main().GetPlannedMiniEvent(day);
            ids.push_back(planned != nullptr ? planned->GetID() : "");
        }
        return ids;
    }
};

TEST_F(GameMainQueueTest, TheFourFormsOfAddEventMakeTheirRecords) {
    Start();
    int closed = 0, won = 0, lost = 0;
    Main().AddEvent(ToInt(EventType::Wanted), 3000);
    Main().AddEvent(ToInt(EventType::Weekend), [&] { ++closed; });
    Main().AddEvent(
        ToInt(EventType::TryLeave), [&] { ++won; }, [&] { ++lost; });
    Main().AddEvent(ToInt(EventType::StealItem), std::string("ITEM_DRINK2"));
    // This refers to the live queue, not a copy. No frame is stepped in this test, so all four
    // records stay at their indexes while they are examined.
    const std::deque<EventData>& queue = Main().GetEventQueue();
    ASSERT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue[0].value, 3000);
    EXPECT_FALSE(queue[0].onSuccess || queue[0].onFailure || queue[0].onClose);
    EXPECT_EQ(queue[1].value, 0);
    ASSERT_TRUE(queue[1].onClose);
    EXPECT_FALSE(queue[1].onSuccess || queue[1].onFailure);
    // The callbacks are called by hand because no event screen takes part here. Each one bumps its
    // own counter, so the three calls add up to 3 at the end.
    queue[1].onClose();
    ASSERT_TRUE(queue[2].onSuccess && queue[2].onFailure);
    EXPECT_FALSE(queue[2].onClose);
    queue[2].onSuccess();
    queue[2].onFailure();
    EXPECT_EQ(queue[3].text, "ITEM_DRINK2");
    EXPECT_EQ(queue[3].value, 0);
    EXPECT_EQ(closed + won + lost, 3);
}

TEST_F(GameMainQueueTest, RemovingByTypeKeepsTheOthersInOrderAndDeathClearsTheRest) {
    Start();
    // Type 36 is queued twice, once between the others and once last, so the removal has to take
    // every match and not stop at the first: 35, 36, 12, 36 becomes 35, 12.
    for (int type : {35, 36, 12, 36}) Main().AddEvent(type, -1);
    Main().RemoveEvent(36);
    EXPECT_EQ(Queued(), (std::vector<int>{35, 12}));

    Main().AddEvent(9, -1);
    // By now 35, 12 and 9 are waiting. All three go, and the single death record left carries the
    // argument of Die as its value.
    Main().Die(4);
    ASSERT_EQ(Queued(), std::vector<int>{ToInt(EventType::Death)});
    EXPECT_EQ(Main().GetEventQueue().front().value, 4);
}

TEST_F(GameMainQueueTest, WhatAnEventQueuesWhenItClosesComesAfterWhatWaitsAlready) {
    Start();
    Main().AddEvent(ToInt(EventType::Dung), [this] { Main().AddEvent(ToInt(EventType::Fall), -1); });
    Main().AddEvent(ToInt(EventType::Summer), -1);
    // One frame moves the first record to the event screen, which leaves only Summer waiting. On
    // closing, the callback appends Fall behind it, Summer is shown next and Fall remains; had
    // Fall gone to the front, Summer would be the one left.
    Driver().Step(1);
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Summer)});
    // The close callback runs first in the frame, then the step hands over the next record.
    CloseEvent();
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::Fall)});
}

TEST_F(GameMainQueueTest, TheFirstWeekHasNoMiniEventsAndLaterWeeksOnePerWorkday) {
    GameData& game = Fresh();
    Enter();
    EXPECT_EQ(Plan(), std::vector<std::string>(7));
    for (int week : {2, 20, 52}) {
        // Days count from 0, so week 2 starts on day 7, week 20 on day 133 and week 52 on day 357.
        game.SetDay((week - 1) * 7);
        Main().RandomEventSetting();
        std::vector<std::string> plan = Plan();
        for (int day = 0; day < 5; ++day) EXPECT_NE(plan[day], "") << "week " << week << " day " << day;
        EXPECT_EQ(plan[5], "");
        EXPECT_EQ(plan[6], "");
    }
}

TEST_F(GameMainQueueTest, ThePlanRepeatsWithTheSeed) {
    std::vector<std::vector<std::string>> plans;
    // The repeated 7 gives two runs that must match, and 8 gives one that must differ, which shows
    // that the seed really reaches the draw.
    for (unsigned seed : {7u, 7u, 8u}) {
        GameData& game = Boot();
        // What `kalvexa --seed N` does at start-up.
        engine::LaunchOptions launch;
        launch.hasSeed = true;
        launch.seed = seed;
        // The seed has to be bound before Enter, since building the screen already draws the first
        // plan.
        BindGameToEngine(launch);
        // Day 34 is the last day of week 5, so passing 23:00 brings up the weekly account.
        game.SetDay(7 * 5 - 1);
        Enter();
        // The plan drawn as the screen is built, then the ones drawn after two weekly accounts.
        std::vector<std::string> weeks = Plan();
        for (int week = 0; week < 2; ++week) {
            Main().GetClock()->SetTime(23, 0);
            Main().NextTime();
            if (!Main().GetResultLayer()->IsVisible()) {
                ADD_FAILURE() << "no account at the end of the week";
                break;
            }
            Main().GetResultLayer()->Close();
            Driver().Step(2);
            // Jumps to the last day of the new week so that the next pass ends in an account too:
            // once day 34 has rolled over to 35, adding 6 gives 41.
            game.SetDay(game.GetDay() + 6);
            for (const std::string& id : Plan()) weeks.push_back(id);
        }
        // Seven days from the first plan and seven after each of the two accounts. A run that
        // broke out of the loop early is shorter and fails here as well.
        EXPECT_EQ(weeks.size(), 21u);
        plans.push_back(weeks);
    }
    EXPECT_EQ(plans[0], plans[1]);
    EXPECT_NE(plans[0], plans[2]);
}

TEST_F(GameMainQueueTest, AMiniEventWeighingNothingOrLessIsNeverPlanned) {
    GameData& game = Fresh();
    // Both protections at their maximum weigh food poisoning at -1; police weighs 0 without sin.
    for (const char* id : {"S_WELL", "S_IMMUNITY"}) {
        Skill* skill = game.FindSkill(id);
        ASSERT_NE(skill, nullptr) << id;
        // The maximum is read from the skill's own data, so the test follows the table if the
        // limit changes.
        skill->SetLevel(skill->GetData()->GetMax());
    }
    game.SetDay(7 * 3);
    Enter();
    const MiniEvent* poison = nullptr;
    for (const auto& event : GameState::getInstance().GetMiniEventList()) {
        if (std::string(event->GetID()) == "ME_FOOD_POISON") poison = event.get();
    }
    ASSERT_NE(poison, nullptr);
    // Checks the premise first: if the weight were positive, the absence of the event from the
    // draws below would prove nothing.
    ASSERT_LE(GetEventPercent(*poison, &game), 0);
    // The draw is random, so a single plan without the event says little; 200 plans give 1000
    // workday slots in which it must not turn up.
    for (int draw = 0; draw < 200; ++draw) {
        Main().RandomEventSetting();
        for (const std::string& id : Plan()) {
            ASSERT_NE(id, "ME_FOOD_POISON");
            ASSERT_NE(id, "ME_POLICE");
        }
    }
}

// A weight beyond any real one (a level no save can hold any more) counts as the cap, so
// the plan neither lists billions of entries nor loses every other mini event.
TEST_F(GameMainQueueTest, AMiniEventsWeightIsCapped) {
    GameData& game = Fresh();
    game.FindSkill("S_PSYCHIC")->SetLevel(1);
    game.FindSkill("S_TELEPORT")->SetLevel(INT_MAX);
    game.SetDay(7 * 3);
    Enter();
    const MiniEvent* star = nullptr;
    for (const auto& event : GameState::getInstance().GetMiniEventList()) {
        if (std::string(event->GetID()) == "ME_SHOOTING_STAR") star = event.get();
    }
    ASSERT_NE(star, nullptr);
    // Confirms that the two skill levels really push the weight to the largest int before the plan
    // is drawn with it.
    ASSERT_EQ(GetEventPercent(*star, &game), INT_MAX);
    // Both flags are needed over the 100 workday slots: the star has to stay drawable despite its
    // huge weight, and the cap has to leave room for other mini events.
    bool starPlanned = false, otherPlanned = false;
    for (int draw = 0; draw < 20; ++draw) {
        Main().RandomEventSetting();
        for (int day = 0; day < 5; ++day) {
            const MiniEvent* planned = Main().GetPlannedMiniEvent(day);
            ASSERT_NE(planned, nullptr);
            (planned == star ? starPlanned : otherPlanned) = true;
        }
    }
    EXPECT_TRUE(starPlanned);
    EXPECT_TRUE(otherPlanned);
}

TEST_F(GameMainQueueTest, APlannedMiniEventFiresAtItsHourOnItsDayOnly) {
    GameData& game = Fresh();
    game.SetDay(7 * 6);
    Enter();
    // Find a day whose mini event is not an illness (those carry the leaving callbacks).
    int day = -1;
    // Stops at the first suitable workday. Day 42 opens week 7, past the first week, so each
    // workday has a plan entry to dereference; if all five were illnesses, day stays -1 and the
    // assertion below ends the test.
    for (int d = 0; d < 5 && day < 0; ++d) {
        const MiniEvent* planned = Main().GetPlannedMiniEvent(d);
        if (planned->GetEventNumber() != ToInt(EventType::Ill2)) day = d;
    }
    ASSERT_GE(day, 0);
    const MiniEvent* planned = Main().GetPlannedMiniEvent(day);
    game.SetDay(7 * 6 + day);
    Main().ResetDay();
    // Counts on ResetDay leaving the clock at hour 0, so that the nth NextTime reaches hour n.
    for (int hour = 1; hour <= 23; ++hour) {
        size_t before = Main().GetEventQueue().size();
        Main().NextTime();
        // An hour may queue other events too, so growth alone is not enough: the newest record
        // must also have the planned type. Comparing the result with the hour check covers both
        // the firing and the silence at every other hour.
        bool fired = Main().GetEventQueue().size() > before &&
                     Main().GetEventQueue().back().type == planned->GetEventNumber();
        EXPECT_EQ(fired, hour == planned->GetEventTime()) << "hour " << hour;
        if (fired) {
            EXPECT_EQ(Main().GetEventQueue().back().value, -1);
        }
    }
}

TEST_F(GameMainQueueTest, ThePlannedIllnessCarriesTheLeavingCallbacks) {
    GameData& game = Fresh();
    game.SetDay(7 * 2);
    Enter();
    const MiniEvent* illness = nullptr;
    for (const auto& event : GameState::getInstance().GetMiniEventList()) {
        if (event->GetEventNumber() == ToInt(EventType::Ill2)) illness = event.get();
    }
    ASSERT_NE(illness, nullptr);
    // Redraw until some workday holds it (its weight is 6 of about a hundred).
    int day = -1;
    // The loop ends with the plan that holds the illness still in force, which the hours played
    // below rely on. If several workdays hold it, the last one is used, and any of them would do.
    for (int draw = 0; draw < 500 && day < 0; ++draw) {
        Main().RandomEventSetting();
        for (int d = 0; d < 5; ++d) {
            if (Main().GetPlannedMiniEvent(d) == illness) day = d;
        }
    }
    ASSERT_GE(day, 0);
    game.SetDay(7 * 2 + day);
    Main().ResetDay();
    while (Main().GetClock()->GetHour() < illness->GetEventTime()) Main().NextTime();
    const EventData& record = Main().GetEventQueue().back();
    EXPECT_EQ(record.type, ToInt(EventType::Ill2));
    ASSERT_TRUE(record.onSuccess && record.onFailure);
    EXPECT_FALSE(Main().IsPrepareToLeave());
    record.onSuccess();
    EXPECT_TRUE(Main().IsPrepareToLeave());
}

TEST_F(GameMainQueueTest, TheDayLoopRaisesEachFirstOccasionTipOnce) {
    GameData& game = Fresh(false);
    // Must come before Enter: with this flag unset, building the screen queues the tutorial offer
    // and the queue would not start empty.
    game.TutorialDone(0);  // the offer was made
    Enter();
    ASSERT_TRUE(Main().GetEventQueue().empty());
    // Enough extra points: the skill tip, whose close opens the skill screen.
    game.SetPlayerAsset(GameData::ASSET_EXTRA, game.GetNextSkillPoint());
    // The first frame only queues the tip and the second one shows it. The flag is set on queuing,
    // before the player has seen anything, so later frames do not queue it again. Flags count from
    // 0, so tip 4 has flag 3.
    Driver().Step(1);
    ASSERT_EQ(Queued(), std::vector<int>{ToInt(EventType::TutorialTip4)});
    EXPECT_TRUE(game.IsTutorialDone(3));
    Driver().Step(1);
    ASSERT_TRUE(Main().GetEventLayer()->IsVisible());
    CloseEvent();
    EXPECT_TRUE(Main().GetSkillLayer()->IsVisible());
    Main().GetSkillLayer()->Close();

    // Walking without money, then a skipped meal: one tip for both.
    game.SetPlayerAsset(GameData::ASSET_MONEY, 0);
    // No frame is stepped between the two state changes, so the tip from the first is still
    // waiting when the second comes. Both share flag 4, and the queue must still hold just one
    // record.
    Main().ChangeState(SPOT_TO_WORK, STATE_WALK);
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::TutorialTip5)});
    EXPECT_TRUE(game.IsTutorialDone(4));
    Main().ChangeState(SPOT_OFFICE, STATE_NO_MEAL);
    EXPECT_EQ(Queued(), std::vector<int>{ToInt(EventType::TutorialTip5)});
}

TEST_F(GameMainQueueTest, ClosingTheWeeklyAccountSavesOnceAndDrawsANewPlanAFrameLater) {
    GameData& game = Fresh();
    game.SetDay(6);
    Enter();
    std::string slot = Driver().WritableDirectory() + "game0.sav";
    Main().GetClock()->SetTime(23, 0);
    Main().NextTime();
    ASSERT_TRUE(Main().GetResultLayer()->IsVisible());
    EXPECT_EQ(Plan(), std::vector<std::string>(7));  // drawn in week 1: empty
    ::unlink(slot.c_str());

    // Closing sets off work spread over two frames: the first runs the close callback, the second
    // saves and draws the plan. The slot file was deleted beforehand, so its return can only come
    // from this save.
    Main().GetResultLayer()->Close();
    Driver().Step(1);  // the account's close callback
    EXPECT_NE(::access(slot.c_str(), F_OK), 0);
    Driver().Step(1);  // and the core, one frame later
    EXPECT_EQ(::access(slot.c_str(), F_OK), 0);
    EXPECT_EQ(Driver().FindAll("SaveBanner").size(), 1u);
    std::vector<std::string> plan = Plan();
    EXPECT_NE(plan[0], "");
    // A further frame shows that the work is not repeated: there is still one banner, and the plan
    // is the one already drawn.
    Driver().Step(1);
    EXPECT_EQ(Driver().FindAll("SaveBanner").size(), 1u);
    EXPECT_EQ(Plan(), plan);
}

}  // namespace
