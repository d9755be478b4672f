#include <string>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "events/event_layer.h"
#include "game/digital_clock.h"
#include "game/floating_changes.h"
#include "game/game_main.h"
#include "game/menu_bar_layer.h"
#include "game/status_layer.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/result_layer.h"

void GameMain::Step(float dt) {
    if (GameState::getInstance().IsPaused() || inputBlocked) return;
    if (screens.AnyVisible()) return;
    GameData* game = GameState::getGame();
    if (game == nullptr) return;

    if (!queue.empty()) {
        // Taken off first: the event screen may queue more while it builds.
        EventData front = queue.Pop();
        if (EventLayer* events = screens.Get<EventLayer>()) events->SetEvent(front);
        return;
    }

    if (!game->IsTutorialDone(3) &&
        game->GetPlayerAsset(GameData::ASSET_EXTRA) >= game->GetNextSkillPoint()) {
        queue.Add(ToInt(EventType::TutorialTip4), Bind(&GameMain::ShowSkill));
        game->TutorialDone(3);
    }
    if (menuBar) menuBar->RefreshAlarm();

    // One hour at most per frame: a slow frame's surplus stays in the accumulator and is
    // spent an hour a frame, so no hour's rules are ever skipped.
    timeAccumulator += speed * dt;
    if (timeAccumulator > 1.0f) {
        NextTime();
        timeAccumulator -= 1.0f;
    }

    if (!day.dayBannerShown) {
        ShowDayBanner();
        day.dayBannerShown = true;
    }
}

void GameMain::NextTime() {
    if (!clock) return;
    clock->AddTime(60);
    const bool dayBegins = clock->GetTime() == 0;
    GameData* game = GameState::getGame();
    const bool weekEnds = dayBegins && game != nullptr && game->GetDayOfWeek() == 6;
    if (dayBegins) NextDay();
    CheckState();
    RefreshState();
    if (statusLayer) statusLayer->Refresh();
    NoteTold();
    // Every new day is kept, so a game ended without warning (a phone ending the app, a
    // browser tab closed) loses that day at most. The week's end is saved when its account
    // closes; a day that opens on an event is saved on a later one.
    if (dayBegins && !weekEnds && IsClockRunning()) SaveGame();
}

void GameMain::NextDay() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    // The week and the lottery see the day that ends; what follows belongs to the new day.
    if (game->GetDayOfWeek() == 6) NextWeek();
    if (game->GetDayOfWeek() == 5 && game->GetItemCount("ITEM_LOTTO") >= 1)
        queue.Add(ToInt(EventType::Lotto), -1);
    game->NextDay();
    ResetDay();
}

void GameMain::ResetDay() {
    GameData* game = GameState::getGame();
    if (clock) clock->SetTime(0, 0);
    day.eveningMealTaken = false;
    day.dayBannerShown = false;
    day.sick = false;
    // wakeUp is not the day's: the brawl that sets it comes at eleven at night, and the
    // sleepless hours it means are those after midnight. CheckState clears it in the morning.
    day.offDay = game != nullptr && game->IsWeekend();
    if (game == nullptr) return;
    BossHours boss = DrawBossHours(*game);
    day.bossStartHour = boss.start;
    day.bossEndHour = boss.end;
    dayStart = game->TakeSnapshot();
}

void GameMain::NextWeek() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    game->SettleWeek();
    if (ResultLayer* account = screens.Get<ResultLayer>()) {
        account->Refresh();
        account->SetCloseCallback(Bind(&GameMain::ResultEnd));
        account->SetVisible(true);
    }
    static const char* const kStolenDrinks[] = {"ITEM_DRINK1", "ITEM_DRINK2", "ITEM_DRINK3", "ITEM_DRINK4"};
    int thief = game->GetSkillLevel("S_THIFT");
    if (thief >= 1 && thief <= 4) {
        const char* drink = kStolenDrinks[thief - 1];
        game->AddItem(drink);
        queue.Add(ToInt(EventType::StealItem), std::string(drink));
    }
    game->ChangeStockCost();
    GameSound::getInstance().PlayMusic("BGM_RESULT", false);
}

void GameMain::FinishDay() {
    if (!clock) return;
    NextDay();
    CheckState();
    redraw = true;
    RefreshState();
    if (statusLayer) statusLayer->Refresh();
    NoteTold();
}

void GameMain::ChangeSpeed() {
    float next = speed;
    if (speed == 1) {
        next = 2;
    } else if (speed == 2) {
        next = 3;
    } else if (speed == 3) {
        next = 1;
    }
    speed = next;
    if (animationClock) animationClock->SetTimeScale(speed);
    if (menuBar) menuBar->RefreshSpeedButton(speed);
}

// Called when an answer, an item, a purchase or a skill has changed the run: the panel shows
// the numbers, and what changed floats up from the stage as the hours' changes do.
void GameMain::RefreshStatusLayer() {
    if (statusLayer) statusLayer->Refresh();
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    engine::Vec2 at{screen.width / 2 - 270, screen.height / 2};
    for (const AssetChange& change : told.ChangesTo(*game)) {
        bool money = change.asset == GameData::ASSET_MONEY || change.asset == GameData::ASSET_KALVEXA;
        if (money) {
            ShowMoneyChange(*this, clock.get(), change.asset, change.by, at);
        } else {
            ShowPointChange(*this, clock.get(), change.asset, change.by, at);
        }
        at.y += 50;
    }
    told = AssetReading::Of(*game);
}

void GameMain::NoteTold() {
    if (GameData* game = GameState::getGame()) told = AssetReading::Of(*game);
}

void GameMain::ShowDayBanner() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    auto banner = CreateSprite(this, GameState::getInstance().GetResource("CALENDAR"), screen.width / 2,
                               screen.height / 2 + 100, 20);
    if (!banner) return;
    banner->SetName("DayBanner");
    banner->SetCascadeOpacityEnabled(true);
    engine::Size size = banner->GetContentSize();
    std::string day =
        GameState::getInstance().GetSystemString("UNIT_DAY" + std::to_string(game->GetDayOfWeek()));
    auto label = CreateLabel(banner.get(), day, size.width / 2, size.height / 2 - 20, 120);
    FitLabel(label.get(), size.width - 60);
    banner->RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(1.0f), engine::FadeOut::Create(0.5f),
         engine::CallFunc::Create([raw = banner.get()] { raw->RemoveFromParent(); })}));
}
