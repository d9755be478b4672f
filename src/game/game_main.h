#pragma once
// The main game screen: the clock that turns real seconds into game hours, the queue that
// hands events to the event screen one at a time, the rules of a working day, and the
// stage, sky, status panel and command bar the player looks at. It owns the modal
// screens of the game and is what GameData::GetGameMain() answers while it exists.
//
// Defined over several files by concern:
//   game_main.cpp            building, the command bar, destruction
//   game_main_clock.cpp      the per-frame step, hours, days, weeks, speed
//   game_main_queue.cpp      the event queue, the weekly plan's events, the weekly account's end
//   game_main_rules.cpp      the hourly rules: moving the worker, costs, meals, leaving, dinners
//   game_main_view.cpp       sky, stage, the day banner, the screens the commands open
//   game_main_questions.cpp  the back key, the quit and suicide questions, the auto-save
// and in classes of their own: the day's state (work_day.h), the queue (event_queue.h), the
// week's plan (week_plan.h), the modal screens (modal_screens.h), the floating changes of an
// hour (floating_changes.h).
//
// The screen keeps no pointer to the run: the title replaces the run while a main screen
// may still exist, so every rule asks GameState::getGame().
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "game/event_queue.h"
#include "game/modal_screens.h"
#include "game/week_plan.h"
#include "game/work_day.h"
#include "state/game_data_base.h"
#include "state/game_main_host.h"
#include "state/run_changes.h"

class DigitalClock;
class MenuBarLayer;
class StatusLayer;

class GameMain : public engine::LayerColor, public GameMainHost {
  public:
    // Notifications of the questions: back to the title, giving up, quitting the game.
    static constexpr const char* kQuitNotice = "GAME_END";
    static constexpr const char* kSuicideNotice = "SUICIDE";
    static constexpr const char* kCloseNotice = "CLOSE_GAME";

    // What the screen shows beside its modal screens, as tests and the bot read it.
    struct Stage {
        StatusLayer* status;
        DigitalClock* clock;
        MenuBarLayer* menuBar;
        engine::Node* stage;  // the worker, the boss and what they stand among
        engine::Label* notice;
        engine::Node* worker;  // null when the stage shows none
        engine::Node* boss;
        engine::Sprite* sun;
        engine::Sprite* moon;
        engine::Scheduler* animationClock;  // the stage's, at the game speed
    };

    // A new scene holding a new main screen (an empty scene, logged, when it cannot be built).
    static std::shared_ptr<engine::Scene> scene();
    // Null when the screen cannot be built.
    static std::shared_ptr<GameMain> create();

    GameMain();
    ~GameMain() override;

    // --- what the run, the events and the screens call (GameMainHost) ---
    void AddEvent(int type, int value) override;
    void RemoveEvent(int type) override;
    void Die(int cause) override;
    void FinishDay() override;
    void ChangeState(int spot, int state) override;
    void PrepareToLeave(bool withDoll) override;
    bool IsExistBoss() const override;
    void DrinkTime() override;
    void Sick() override { day.sick = true; }
    bool IsSick() const override { return day.sick; }
    void WakeUp() override { day.wakeUp = true; }
    void WorkDay() override { day.offDay = false; }
    void OffDay() override { day.offDay = true; }
    void Suicide() override;
    void BackToTitle() override;
    void AskToQuitGame() override;
    void RefreshStatusLayer() override;
    void SetRedraw() override { redraw = true; }
    engine::Vec2 GetCommandPos(int index) const override;
    void Accuse() override;
    void ChooseItemExcuse(std::function<void()> answered) override;
    bool RenderScreen(engine::RenderTexture& target, engine::Vec2 origin) override;

    // --- the player's commands and the day ---
    // What a button of the command bar does: a screen, or the speed (1, 2, 3, then 1 again).
    void RunCommand(int command);
    float GetSpeed() const { return speed; }
    // One game hour, as the step passes it.
    void NextTime();
    // The day's clock and flags back to their start, without changing the calendar.
    void ResetDay();
    // Sky, background and stage for the current hour and state; the evening desk rules first.
    void RefreshState();
    // The auto-save with its banner (or the warning that it failed).
    void SaveGame();

    // --- what tests and the bot read ---
    EventQueue& GetEventQueue() { return queue; }
    const ::WorkDay& GetDay() const { return day; }
    WeekPlan& GetWeekPlan() { return plan; }
    Stage GetStage() const;
    template <typename Screen>
    Screen* GetScreen() const {
        return screens.Get<Screen>();
    }
    bool IsInputBlocked() const { return inputBlocked; }
    // Whether the screen can take the next game hour now (nothing in front, nothing waits).
    bool IsClockRunning() const;

  private:
    bool Init();
    void CreateStage();
    // The status panel, the clock, the notice line, the sun and the moon; false when the
    // panel or the clock cannot be made.
    bool CreatePanels();
    void CreateCommandBar();
    void OfferSucceedOrTutorial();
    // A callback that runs `method` on this screen if it still exists.
    EventData::Callback Bind(void (GameMain::*method)());

    // game_main_clock.cpp
    // The per-frame step on the main scheduler, with the frame's duration in seconds.
    void Step(float dt);
    void NextDay();
    void NextWeek();
    void ChangeSpeed();
    void ShowDayBanner();
    // The numbers as the player has been told them, by the hours' changes or an announcement.
    void NoteTold();
    // game_main_queue.cpp
    void FirePlannedMiniEvent(int hour);
    // The weekly account's close: the core runs on a following frame.
    void ResultEnd();
    // The auto-save, the next week's plan and the main music again.
    void ResultEndCore();
    // game_main_rules.cpp
    void CheckState();
    // Charges the hour's cost of the current state once.
    void ChangeCondition();
    PlayerState GetMeal();
    PlayerState GetTraffic() const;
    void TryLeave();
    void SuccessLeave();
    void FailLeave();
    void FailLeaveFromDinner();
    // The hour's move at each spot; false at home when the weekend screen takes the hour,
    // and at the office when the hour is not to be charged.
    bool SpendHourAtHome(int hour);
    void ArriveAtWork();
    void ArriveHome(int hour);
    bool SpendHourAtOffice(int hour, PlayerState oldState);
    void TakeEveningMeal();
    void RaiseCalendarEvents(int hour);
    void ApplyDeskRules();
    void CheckDeath(int cause);
    // game_main_view.cpp
    void RefreshSky(int hour);
    void RebuildStage();
    void CreateWorkerAtDesk(float x);
    void ShowTutorialTip5();
    // A two-frame picture on the stage that follows the game speed; null when the first
    // picture is missing.
    std::shared_ptr<engine::Sprite> CreateTwoFrameAnimation(const std::string& first,
                                                            const std::string& second, float x, float y);
    void ShowAbility();
    void ShowSkill();
    void ShowItem();
    void System();
    void PlayMainBGM();
    // game_main_questions.cpp
    // The back key: closes what is in front, or asks to quit from the bare screen.
    void OnBackKey();
    void Ask(const char* textKey, const char* notice);
    void AnswerQuit(const std::string& answer);
    void AnswerSuicide(const std::string& answer);
    void AnswerClose(const std::string& answer);
    // Writes the run as it stood when the day began, unless it has ended.
    void KeepTheDay();
    void SucceedEnd();
    bool WriteSave();
    // Tells the player a save failed, and whether an earlier one is still kept.
    void WarnSaveFailed();
    void ShowSaveBanner();
    void GoToTitle();

    bool inputBlocked = true;
    ::WorkDay day;
    // The run as the day began: what the close button keeps, since a save holds no hour.
    std::optional<GameDataBase::Snapshot> dayStart;
    EventQueue queue;
    WeekPlan plan;
    AssetReading told;
    ModalScreens screens;
    std::shared_ptr<StatusLayer> statusLayer;
    std::shared_ptr<DigitalClock> clock;
    std::shared_ptr<engine::Node> stageNode;
    std::shared_ptr<engine::Label> noticeLabel;
    std::shared_ptr<MenuBarLayer> menuBar;
    engine::Node* playerPicture = nullptr;
    engine::Node* bossPicture = nullptr;
    std::shared_ptr<engine::Sprite> sun;
    std::shared_ptr<engine::Sprite> moon;
    std::shared_ptr<engine::Scheduler> animationClock;
    float timeAccumulator = 0;
    float speed = 1;
    bool redraw = true;
};
