/*
 * Decides what the worker does with a game hour and what it costs. CheckState reads the clock and
 * the current spot, lets that spot's helper choose the next state, has ChangeCondition charge for
 * it, then queues calendar and mini events. Leaving the desk goes through prepareToLeave, which
 * the next hour carries out. ChangeState and DrinkTime switch the state between hours and charge
 * at once. Helpers that use the run without a null test rely on their caller having made it.
 */
#include <algorithm>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "game/digital_clock.h"
#include "game/game_main.h"
#include "state/difficulty_rules.h"
#include "state/game_data.h"
#include "state/game_data_base.h"
#include "state/random.h"
#include "ui/creation.h"

namespace {

constexpr int kLastWeek = 52;

// Where the floating changes of an hour appear, left of the stage's centre.
struct EffectPlaces {
    // The first three points coincide; busyHealth sits 50 higher so that a health change does not
    // cover the money or points change of the same hour.
    engine::Vec2 money, points, calmHealth, busyHealth, walkHealth;
};

EffectPlaces Places() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float x = screen.width / 2 - 270;
    float c = screen.height / 2;
    return {{x, c}, {x, c}, {x, c}, {x, c + 50}, {x, c + 150}};
}

}  // namespace

int GameMain::DinnerHours(int week, Difficulty difficulty) {
    return difficulty_rules::DinnerHours(difficulty, week);
}

// The threshold of 2 matches the fare ChangeCondition takes for STATE_SUBWAY; the two must change
// together. A poorer worker walks and pays in health instead.
PlayerState GameMain::GetTraffic() const {
    GameData* game = GameState::getGame();
    return game != nullptr && game->GetPlayerAsset(GameData::ASSET_MONEY) >= 2 ? STATE_SUBWAY : STATE_WALK;
}

// ChangeCondition charges the same amount as S_COOKING minus 5, so keep both in step: level 2
// makes a meal cost 3.
int GameMain::GetMealCost() const {
    GameData* game = GameState::getGame();
    return 5 - (game != nullptr ? game->GetSkillLevel("S_COOKING") : 0);
}

// Only the hunger count changes here; the price is taken later, when ChangeCondition sees
// STATE_MEAL. Call it once per meal, since another call without money counts as another missed
// meal and may bring death by hunger.
PlayerState GameMain::GetMeal() {
    GameData* game = GameState::getGame();
    if (game->GetPlayerAsset(GameData::ASSET_MONEY) < GetMealCost()) {
        game->AddPlayerAsset(GameData::ASSET_HUNGRY, 1);
        if (game->GetPlayerAsset(GameData::ASSET_HUNGRY) >= game->GetHungryMax()) Die(4);
        return STATE_NO_MEAL;
    }
    game->SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
    return STATE_MEAL;
}

// The flag is set even when there was no money to eat, so hunger grows once an evening at most.
// The office and the dinner set the same flag, and ResetDay clears it.
void GameMain::TakeEveningMeal() {
    if (eveningMealTaken) {
        state = STATE_REST;
        return;
    }
    state = GetMeal();
    eveningMealTaken = true;
}

void GameMain::CheckState() {
    GameData* game = GameState::getGame();
    if (game == nullptr || !clock) return;
    const int h = clock->GetHour();
    // Kept from before the move: the office needs it to recognise a running dinner, and the end of
    // the method to see whether the stage must be redrawn.
    const PlayerState oldState = state;
    bool chargeHour = true;
    // A night kept awake lasts until the morning, past the midnight that began the day.
    if (h == 7) wakeUp = false;

    if (prepareToLeave) {
        spot = SPOT_TO_HOME;
        state = GetTraffic();
        prepareToLeave = false;
    } else {
        switch (spot) {
            case SPOT_HOME:
                // The weekend screen takes the day: nothing is charged, nothing else happens.
                if (!SpendHourAtHome(h)) return;
                break;
            case SPOT_TO_WORK:
                ArriveAtWork();
                break;
            case SPOT_TO_HOME:
                ArriveHome(h);
                break;
            case SPOT_OFFICE:
                chargeHour = SpendHourAtOffice(h, oldState);
                break;
        }
    }

    if (chargeHour) ChangeCondition();
    RaiseCalendarEvents(h);
    FirePlannedMiniEvent(h);
    if (state != oldState) redraw = true;
}

bool GameMain::SpendHourAtHome(int h) {
    GameData* game = GameState::getGame();
    if (h <= 6) {
        state = wakeUp ? STATE_REST : STATE_SLEEP;
    } else if (h == 7) {
        state = GetMeal();
        int d = game->GetDayOfWeek();
        // Step hands out queued events before it moves the clock, so this one is shown before hour
        // 8 reads offDay.
        if ((d == 5 || d == 6) &&
            GameRand(101) < difficulty_rules::WeekendWorkOdds(game->GetDifficulty(), d, game->GetWeek()))
            AddEvent(ToInt(EventType::WeekendWork), -1);
    } else if (h == 8) {
        if (offDay) {
            AddEvent(ToInt(EventType::Weekend), Bind(&GameMain::FinishDay));
            return false;
        }
        spot = SPOT_TO_WORK;
        state = GetTraffic();
    } else if (h == 12) {
        state = GetMeal();
    } else if (h >= 19) {
        TakeEveningMeal();
    } else {
        state = STATE_REST;
    }
    return true;
}

void GameMain::ArriveAtWork() {
    GameData* game = GameState::getGame();
    // A saved day past the year, or a skipped week, still ends the year.
    if (game->GetWeek() > kLastWeek) {
        game->Clear();
        game->Save();
        AddEvent(ToInt(EventType::EndingReached), 0);
        return;
    }
    spot = SPOT_OFFICE;
    state = STATE_DESK;
}

// A worker who prepares to leave at 18 travels at 19 and arrives here at 20, in time for the
// evening meal unless it was already taken.
void GameMain::ArriveHome(int h) {
    spot = SPOT_HOME;
    if (h < 7) {
        state = STATE_SLEEP;
    } else if (h <= 18) {
        state = STATE_REST;
    } else {
        TakeEveningMeal();
    }
}

bool GameMain::SpendHourAtOffice(int h, PlayerState oldState) {
    if (oldState == STATE_DINNER) {
        eveningMealTaken = true;
        int left = dinnerHoursLeft;
        // DrinkTime has already charged the first hour. With 3 hours begun at 18, the counter goes
        // 3 to 2 at 19 and 2 to 1 at 20, both charged as dinner; at 21 it finds 1 and the dinner
        // ends.
        dinnerHoursLeft = left - 1;
        if (left > 1) return true;
        // The dinner is over. At night the taxi's answer charges the way home, and this hour
        // is no longer the dinner's: it lasts exactly its hours.
        if (h < 6) {
            AddEvent(ToInt(EventType::Taxi), -1);
            return false;
        }
        spot = SPOT_TO_HOME;
        state = GetTraffic();
    } else if (h == 7 || h == 12) {
        state = GetMeal();
    } else if (h >= 19 && !eveningMealTaken) {
        state = GetMeal();
        eveningMealTaken = true;
    } else {
        state = STATE_DESK;
    }
    return true;
}

void GameMain::RaiseCalendarEvents(int h) {
    GameData* game = GameState::getGame();
    int week = game->GetWeek();
    // Weeks completed so far, which keeps the first week free of these events. The multiples of 8
    // fall in weeks 9, 17, 25 and the multiples of 10 in weeks 11, 21, 31.
    int w = week - 1;
    if (game->GetDayOfWeek() != 0 || w <= 0) return;
    if (h == 9 && w % 8 == 0) AddEvent(ToInt(EventType::Dung), -1);
    if (h != 7) return;
    if (w % 10 == 0) AddEvent(ToInt(EventType::HouseFeeUp), -1);
    if (week == 14) AddEvent(ToInt(EventType::Summer), -1);
    if (week == 27) AddEvent(ToInt(EventType::Fall), -1);
    if (week == 40) AddEvent(ToInt(EventType::Winter), -1);
}

// To be called after the health loss: recovery gets its chance before death is tested. The cause
// becomes the Death event's value: 0 for desk work, 1 for a dinner, 2 for walking.
void GameMain::CheckDeath(int cause) {
    GameData* game = GameState::getGame();
    game->TryAutoRecover();
    if (game->IsDie()) Die(cause);
}

void GameMain::ChangeCondition() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    const EffectPlaces at = Places();
    auto health = [&](int n, engine::Vec2 point) {
        game->AddHealth(n);
        PointEffect(GameData::ASSET_HEALTH, n, point);
    };
    auto money = [&](int n) {
        game->AddPlayerAsset(GameData::ASSET_MONEY, n);
        MoneyEffect(GameData::ASSET_MONEY, n, at.money);
    };
    switch (state) {
        case STATE_SLEEP:
            health(game->GetSkillLevel("S_SLEEP") / 2 + 1, at.calmHealth);
            break;
        case STATE_WALK:
            // Level 3 loses 4 health and level 5 loses none.
            health(2 * game->GetSkillLevel("S_RUNNING") - 10, at.walkHealth);
            CheckDeath(2);
            break;
        case STATE_SUBWAY:
            money(-2);
            break;
        case STATE_TAXI:
            money(-10);
            break;
        case STATE_DESK: {
            // Halving drops the remainder: difficulty 3 with S_OA 5 gives 1, or 3 when sick. The
            // floor of 1 below means that desk work always costs health, however high the skill.
            int load = game->GetPlayerAsset(GameData::ASSET_WORK_DIFFICULT) - game->GetSkillLevel("S_OA") / 2;
            if (sick) load += 2;
            health(-std::max(load, 1), at.busyHealth);
            CheckDeath(0);
            break;
        }
        case STATE_MEAL:
            health(game->GetSkillLevel("S_STOMACH"), at.busyHealth);
            money(game->GetSkillLevel("S_COOKING") - 5);
            break;
        case STATE_NO_MEAL:
            health(game->GetSkillLevel("S_WATER"), at.calmHealth);
            break;
        case STATE_REST:
            game->AddPlayerAsset(GameData::ASSET_EXTRA, 2);
            PointEffect(GameData::ASSET_EXTRA, 2, at.points);
            health(game->GetSkillLevel("S_SWEEP"), at.busyHealth);
            break;
        case STATE_DINNER:
            health(-5, at.busyHealth);
            CheckDeath(1);
            break;
    }
}

// Charges immediately, on top of whatever the hour has already cost. The numbers are cast
// unchecked, so they must be valid Spot and PlayerState values.
void GameMain::ChangeState(int newSpot, int newState) {
    spot = static_cast<Spot>(newSpot);
    state = static_cast<PlayerState>(newState);
    redraw = true;
    RefreshState();
    ChangeCondition();
}

bool GameMain::IsExistBoss() const {
    GameData* game = GameState::getGame();
    if (game == nullptr || game->IsWeekend() || spot != SPOT_OFFICE || !clock) return false;
    int h = clock->GetHour();
    // Both ends count: a boss whose last hour is 20 still blocks leaving at 20 and is gone at 21.
    // The initial 99 matches no hour of the day.
    return bossStartHour <= h && h <= bossEndHour;
}

void GameMain::ApplyDeskRules() {
    GameData* game = GameState::getGame();
    const int h = clock->GetHour();
    const int d = game->GetDayOfWeek();
    // Must stay ahead of the test for hours before 6, which would otherwise offer a taxi at this
    // hour too.
    if (h == 5 && d == 5) {
        // A night at the desk that runs into the weekend ends at dawn.
        PrepareToLeave(false);
    } else if (h == 18) {
        if (noticeLabel) {
            noticeLabel->SetString(GameState::getInstance().GetSystemString("WORK_END_TIME"));
            noticeLabel->SetColor({255, 0, 0});
        }
        TryLeave();
    } else if (h > 18) {
        // The question is put only at 18; after that the worker simply stays until the boss has
        // gone.
        if (!IsExistBoss()) PrepareToLeave(false);
    } else if (h < 6) {
        AddEvent(ToInt(EventType::Taxi), -1);
    }
}

void GameMain::TryLeave() {
    if (prepareToLeave) return;
    if (!IsExistBoss()) {
        PrepareToLeave(false);
        return;
    }
    GameData* game = GameState::getGame();
    int week = game->GetWeek();
    int d = game->GetDayOfWeek();
    // With days counted from 0 and the weekend on 5 and 6, dinners threaten the last workday from
    // week 4 and the one before it from week 10.
    if ((week >= 4 && d == 4) || (week >= 10 && d == 3)) {
        AddEvent(ToInt(EventType::CompanyDinner), Bind(&GameMain::SuccessLeave),
                 Bind(&GameMain::FailLeaveFromDinner));
    } else {
        AddEvent(ToInt(EventType::TryLeave), Bind(&GameMain::SuccessLeave), Bind(&GameMain::FailLeave));
    }
}

void GameMain::PrepareToLeave(bool withDoll) {
    // Set before the picture is looked up, so the worker leaves even when there is no sprite to
    // change.
    prepareToLeave = true;
    auto* worker = dynamic_cast<engine::Sprite*>(playerPicture);
    if (worker == nullptr) return;
    // A running animation would otherwise replace the leaving picture with its own frames.
    worker->StopAllActions();
    const ResourceData& leaving = GameState::getInstance().GetResource("PREPARE_TO_LEAVE");
    bool shown = leaving.isFrame ? worker->SetFrameName(leaving.path) : worker->SetImageFile(leaving.path);
    if (shown) worker->SetName("PREPARE_TO_LEAVE");
    if (withDoll && stageNode) {
        auto doll =
            CreateSprite(stageNode.get(), GameState::getInstance().GetResource("MY_DOLL"),
                         worker->GetPositionX(), worker->GetPositionY(), worker->GetLocalZOrder() - 1);
        if (doll) doll->SetName("MY_DOLL");
    }
}

void GameMain::SuccessLeave() {
    PrepareToLeave(false);
}

// The worker's state is left alone, so work goes on; the tip is queued only the first time.
void GameMain::FailLeave() {
    GameData* game = GameState::getGame();
    if (game != nullptr && !game->IsTutorialDone(2)) {
        AddEvent(ToInt(EventType::TutorialTip3), -1);
        game->TutorialDone(2);
    }
}

void GameMain::FailLeaveFromDinner() {
    DrinkTime();
}

void GameMain::DrinkTime() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    redraw = true;
    state = STATE_DINNER;
    spot = SPOT_OFFICE;
    RefreshState();
    ChangeCondition();
    // The full length, though the first hour was charged just above: SpendHourAtOffice counts down
    // from it and ends the dinner on finding 1.
    dinnerHoursLeft = DinnerHours(game->GetWeek(), game->GetDifficulty());
}
