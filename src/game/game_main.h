#pragma once
// The main game screen: the clock that turns real seconds into game hours, the queue that
// hands events to the event screen one at a time, the rules of a working day, and the
// stage, sky, status panel and command bar the player looks at. It owns the modal
// screens of the game and is what GameData::GetGameMain() answers while it exists.
//
// Defined over several files by concern:
//   game_main.cpp            building, the modal screens, the back key, destruction
//   game_main_clock.cpp      the per-frame step, hours, days, weeks, boss hours, speed
//   game_main_queue.cpp      the event queue, the weekly mini-event plan, the weekly account's end
//   game_main_rules.cpp      the hourly rules: moving the worker, costs, meals, leaving, dinners
//   game_main_view.cpp       sky, stage, floating changes, the day banner
//   game_main_questions.cpp  the quit and suicide questions, the auto-save and its banner
//
// The screen keeps no pointer to the run: the title replaces the run while a main screen
// may still exist, so every rule asks GameState::getGame().
#include <array>
#include <deque>
#include <memory>
#include <string>

#include "content/difficulty.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "state/game_main_host.h"

class AbilityLayer;
class DigitalClock;
class EventLayer;
class GameData;
class ItemLayer;
class MenuBarLayer;
class MiniEvent;
class ResultLayer;
class SkillLayer;
class StatusLayer;
class SystemLayer;

class GameMain : public engine::LayerColor, public GameMainHost {
  public:
    // Notifications of the two questions.
    static constexpr const char* kQuitNotice = "GAME_END";
    static constexpr const char* kSuicideNotice = "SUICIDE";

    // A new scene holding a new main screen (an empty scene, logged, when it cannot be built).
    static std::shared_ptr<engine::Scene> scene();
    // Null when the screen cannot be built.
    static std::shared_ptr<GameMain> create();

    GameMain();
    ~GameMain() override;

    // --- clock and loop (game_main_clock.cpp) ---
    // The per-frame step on the main scheduler, with the frame's duration in seconds.
    void Step(float dt);
    // One game hour, as the step passes it.
    void NextTime();
    void NextDay();
    void NextWeek();
    void FinishDay() override;
    // The day's clock and flags back to their start, without changing the calendar.
    void ResetDay();
    void RandomBossTime();
    // The speed button: 1, 2, 3, then 1 again.
    void ChangeSpeed();
    float GetSpeed() const { return speed; }
    void RefreshStatusLayer() override;
    void SetRedraw() override { redraw = true; }

    // --- the event queue (game_main_queue.cpp) ---
    void AddEvent(int type, int value) override;
    void AddEvent(int type, Callback onClose) override;
    void AddEvent(int type, Callback onSuccess, Callback onFailure) override;
    void AddEvent(int type, const std::string& text) override;
    void RemoveEvent(int type) override;
    void Die(int cause) override;
    void Accuse() override;
    // Draws the mini event of each workday of the week.
    void RandomEventSetting();
    // The weekly account's close: the core runs on a following frame.
    void ResultEnd();
    // The auto-save, the next week's plan and the main music again.
    void ResultEndCore();

    // --- work-day rules (game_main_rules.cpp) ---
    void CheckState() override;
    void ChangeState(int spot, int state) override;
    // Charges the hour's cost of the current state once.
    void ChangeCondition();
    PlayerState GetMeal();
    int GetMealCost() const override;
    PlayerState GetTraffic() const;
    void TryLeave();
    void PrepareToLeave(bool withDoll) override;
    bool IsPrepareToLeave() const override { return prepareToLeave; }
    bool IsExistBoss() const override;
    void SuccessLeave() override;
    void FailLeave() override;
    void FailLeaveFromDinner() override;
    void DrinkTime() override;
    void Sick() override { sick = true; }
    bool IsSick() const override { return sick; }
    void WakeUp() override { wakeUp = true; }
    bool IsWakeUp() const override { return wakeUp; }
    void WorkDay() override { offDay = false; }
    void OffDay() override { offDay = true; }
    // The hours a company dinner that starts in `week` lasts, the hour of the choice included.
    static int DinnerHours(int week, Difficulty difficulty = Difficulty::Normal);

    // --- questions and saving (game_main_questions.cpp) ---
    void Suicide() override;
    void BackToTitle() override;
    void SucceedEnd() override;
    void SaveGame() override;
    // The back key: closes what is in front, or asks to quit from the bare screen.
    void OnBackKey();

    // --- presentation (game_main_view.cpp) ---
    // Sky, background and stage for the current hour and state; the evening desk rules first.
    void RefreshState();
    void ShowAbility();
    void ShowSkill() override;
    void ShowItem();
    void System();
    engine::Vec2 GetCommandPos(int index) const override;
    // A two-frame picture on the stage that follows the game speed; null when the first
    // picture is missing.
    std::shared_ptr<engine::Sprite> CreateTwoFrameAnimation(const std::string& first,
                                                            const std::string& second, float x, float y);
    void TextEffect(int asset, const std::string& text, engine::Vec2 point, engine::Color3B colour);
    void PointEffect(int asset, int n, engine::Vec2 point);
    void MoneyEffect(int asset, int n, engine::Vec2 point);
    void PlayMainBGM();

    // --- what the screens and tests read ---
    EventLayer* GetEventLayer() const override { return eventLayer.get(); }
    ItemLayer* GetItemLayer() const override { return itemLayer.get(); }
    engine::Node* GetScreenNode() override { return this; }
    ResultLayer* GetResultLayer() const { return resultLayer.get(); }
    AbilityLayer* GetAbilityLayer() const { return abilityLayer.get(); }
    SystemLayer* GetSystemLayer() const { return systemLayer.get(); }
    SkillLayer* GetSkillLayer() const { return skillLayer.get(); }
    MenuBarLayer* GetMenuBar() const { return menuBar.get(); }
    StatusLayer* GetStatusLayer() const { return statusLayer.get(); }
    DigitalClock* GetClock() const { return clock.get(); }
    engine::Node* GetStageNode() const { return stageNode.get(); }
    engine::Label* GetNoticeLabel() const { return noticeLabel.get(); }
    engine::Node* GetPlayerPicture() const { return playerPicture; }
    engine::Node* GetBossPicture() const { return bossPicture; }
    engine::Sprite* GetSun() const { return sun.get(); }
    engine::Sprite* GetMoon() const { return moon.get(); }
    const std::shared_ptr<engine::Scheduler>& GetAnimationClock() const { return animationClock; }
    const std::deque<EventData>& GetEventQueue() const { return eventQueue; }
    const MiniEvent* GetPlannedMiniEvent(int dayOfWeek) const;
    PlayerState GetState() const { return state; }
    Spot GetCurrentSpot() const { return spot; }
    int GetBossStartHour() const { return bossStartHour; }
    int GetBossEndHour() const { return bossEndHour; }
    int GetDinnerHoursLeft() const { return dinnerHoursLeft; }
    bool IsEveningMealTaken() const { return eveningMealTaken; }
    bool IsOffDay() const { return offDay; }
    bool IsInputBlocked() const { return inputBlocked; }
    bool IsDayBannerShown() const { return dayBannerShown; }
    // Whether the screen can take the next game hour now (nothing in front, nothing waits).
    bool IsClockRunning() const;

  private:
    bool Init();
    void CreateStage();
    // The status panel, the clock, the notice line, the sun and the moon; false when the
    // panel or the clock cannot be made.
    bool CreatePanels();
    void CreateModalScreens();
    void CreateCommandBar();
    void OfferSucceedOrTutorial();
    // A callback that runs `method` on this screen if it still exists.
    Callback Bind(void (GameMain::*method)());
    bool IsAnyModalVisible() const;

    // game_main_clock.cpp
    void ShowDayBanner();
    // game_main_queue.cpp
    void FirePlannedMiniEvent(int hour);
    // game_main_rules.cpp
    // The hour's move at each spot; false at home when the weekend screen takes the hour,
    // and at the office when the hour is not to be charged.
    bool SpendHourAtHome(int hour);
    void ArriveAtWork();
    void ArriveHome(int hour);
    bool SpendHourAtOffice(int hour, PlayerState oldState);
    void RaiseCalendarEvents(int hour);
    void TakeEveningMeal();
    void ApplyDeskRules();
    void CheckDeath(int cause);
    // game_main_view.cpp
    void RefreshSky(int hour);
    void RebuildStage();
    void CreateWorkerAtDesk(float x);
    void ShowTutorialTip5();
    // Where the clock's first digit begins, in the screen's space.
    float ClockLeftEdge() const;
    float ClockBottomEdge() const;
    // game_main_questions.cpp
    void Ask(const char* textKey, const char* notice);
    void AnswerQuit(const std::string& answer);
    void AnswerSuicide(const std::string& answer);
    bool WriteSave();
    void ShowSaveBanner();
    void GoToTitle();

    bool inputBlocked = true;
    std::shared_ptr<StatusLayer> statusLayer;
    std::shared_ptr<DigitalClock> clock;
    PlayerState state = STATE_SLEEP;
    Spot spot = SPOT_HOME;
    std::shared_ptr<engine::Node> stageNode;
    std::shared_ptr<engine::Label> noticeLabel;
    bool eveningMealTaken = false;
    bool prepareToLeave = false;
    std::shared_ptr<AbilityLayer> abilityLayer;
    std::shared_ptr<EventLayer> eventLayer;
    std::shared_ptr<SystemLayer> systemLayer;
    std::shared_ptr<ResultLayer> resultLayer;
    std::shared_ptr<MenuBarLayer> menuBar;
    std::shared_ptr<ItemLayer> itemLayer;
    std::shared_ptr<SkillLayer> skillLayer;
    engine::Node* playerPicture = nullptr;
    engine::Node* bossPicture = nullptr;
    int bossStartHour = 99;
    int bossEndHour = 99;
    float timeAccumulator = 0;
    bool redraw = true;
    std::array<const MiniEvent*, 7> weekMiniEvents{};
    bool dayBannerShown = false;
    std::shared_ptr<engine::Sprite> sun;
    std::shared_ptr<engine::Sprite> moon;
    float speed = 1;
    std::shared_ptr<engine::Scheduler> animationClock;
    std::deque<EventData> eventQueue;
    int dinnerHoursLeft = 0;
    bool sick = false;
    bool offDay = false;
    bool wakeUp = false;
};
