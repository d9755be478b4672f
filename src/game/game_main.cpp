/*
 * Builds the main game screen and ties its parts together. create runs Init, which registers the
 * screen with the current run, loads the sprite sheets, adds the stage, the panels and the hidden
 * modal screens, and schedules Step last. From then on the modal screens' visibility and the event
 * queue decide whether game time may pass. The destructor undoes the registrations that would
 * outlive the screen.
 */
#include "game/game_main.h"

#include "content/game_state.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/render/sprite_frame_cache.h"
#include "events/event_layer.h"
#include "game/digital_clock.h"
#include "game/menu_bar_layer.h"
#include "game/status_layer.h"
#include "state/game_data.h"
#include "ui/ability_layer.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

// The screen's layering, higher in front.
constexpr int kZStage = 0;
constexpr int kZCommandBar = 1;
constexpr int kZStatus = 10;
constexpr int kZSystem = 50;
constexpr int kZAbility = 99;
constexpr int kZResult = 99;
constexpr int kZEvent = 100;
// Items and skills lie above the event screen, so they are drawn in front of it when both are
// visible.
constexpr int kZItem = 101;
constexpr int kZSkill = 101;

const char* const kSheets[] = {"GAME_PLIST", "GAME_UI_PLIST"};

// Screens load the two sheets when they are built and drop them when they go; a main
// screen built while another still exists (a scene switch) must not lose them to the old one.
int& LiveScreens() {
    static int count = 0;
    return count;
}

void LoadSheets() {
    for (const char* sheet : kSheets) {
        const char* path = GameState::getInstance().GetResourcePath(sheet);
        // An empty path means there is nothing to load. The path is read at once, so it must not
        // be null.
        if (*path != '\0') engine::SpriteFrameCache::Get().LoadSheet(path);
    }
}

void UnloadSheets() {
    for (const char* sheet : kSheets) {
        const char* path = GameState::getInstance().GetResourcePath(sheet);
        if (*path != '\0') engine::SpriteFrameCache::Get().UnloadSheet(path);
    }
}

// Adds a modal screen invisible, because IsAnyModalVisible counts a visible one as open and that
// would hold the clock. A screen that could not be created is skipped and its member stays null,
// which is why later code tests for null.
template <typename Screen>
void AddHidden(GameMain* owner, const std::shared_ptr<Screen>& screen, int z) {
    if (!screen) return;
    screen->SetVisible(false);
    owner->AddChild(screen, z);
}

}  // namespace

std::shared_ptr<engine::Scene> GameMain::scene() {
    auto scene = engine::Scene::Create();
    auto screen = create();
    if (screen) {
        scene->AddChild(screen);
    } else {
        engine::Log("Scene create Failed!");
    }
    return scene;
}

// Init runs after make_shared, not in the constructor, because Bind uses weak_from_this, which is
// empty until a shared_ptr owns the object. If Init fails, the half-built screen is destroyed here
// and the caller gets null.
std::shared_ptr<GameMain> GameMain::create() {
    auto screen = std::make_shared<GameMain>();
    return screen->Init() ? screen : nullptr;
}

// Counted here rather than in Init, so that the destructor's decrement matches even when Init
// fails early.
GameMain::GameMain() : engine::LayerColor({255, 255, 255, 255}) {
    ++LiveScreens();
}

GameMain::~GameMain() {
    // The parent scheduler holds the clock weakly: dropping it stops the stage's ticking.
    animationClock.reset();
    // The observers hold a plain this, so they must go before the object does.
    engine::NotificationCenter::Get().RemoveAllObservers(this);
    // With an old and a new screen alive the count is 2; the old one leaving makes it 1 and the
    // sheets stay. Only the last screen brings it to 0 and unloads them.
    if (--LiveScreens() == 0) UnloadSheets();
    // The title may have replaced the run, or a newer main screen registered itself.
    GameData* game = GameState::getGame();
    if (game != nullptr && game->GetGameMain() == this) game->SetGameMain(nullptr);
}

// Fails without a current run, or when the status panel or clock cannot be made. The sheets are
// loaded before the panels and screens are built.
bool GameMain::Init() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return false;
    state = STATE_SLEEP;
    spot = SPOT_HOME;
    speed = 1;
    game->SetGameMain(this);

    engine::Director& director = engine::Director::Get();
    SetFillColor({255, 255, 255, 255});
    SetContentSize(director.GetVisibleSize());
    SetPosition(director.GetVisibleOrigin());
    LoadSheets();

    auto keys = std::make_shared<engine::KeyListener>();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) OnBackKey();
    };
    AddKeyListener(keys);
    inputBlocked = false;

    CreateStage();
    if (!CreatePanels()) return false;

    RefreshState();

    engine::NotificationCenter& notices = engine::NotificationCenter::Get();
    notices.AddObserver(this, kQuitNotice, [this](const std::string& answer) { AnswerQuit(answer); });
    notices.AddObserver(this, kSuicideNotice, [this](const std::string& answer) { AnswerSuicide(answer); });
    PlayMainBGM();

    // Has to come before the offer below, which shows itself on the eventLayer made here.
    CreateModalScreens();
    OfferSucceedOrTutorial();
    itemLayer = ItemLayer::create();
    AddHidden(this, itemLayer, kZItem);
    skillLayer = SkillLayer::create();
    AddHidden(this, skillLayer, kZSkill);

    ResetDay();
    RandomEventSetting();
    Schedule([this](float dt) { Step(dt); });
    return true;
}

// The stage and everything on it run on a clock of their own whose time scale is the
// game speed, so the pictures move faster when the hours do.
void GameMain::CreateStage() {
    animationClock = std::make_shared<engine::Scheduler>();
    engine::Director::Get().GetScheduler()->AddChild(animationClock);
    stageNode = engine::Node::Create();
    stageNode->SetAnchorPoint({0, 0});
    stageNode->SetPosition(0, 0);
    stageNode->SetActionRunner(animationClock->GetActionRunner());
    AddChild(stageNode, kZStage);
}

bool GameMain::CreatePanels() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    statusLayer = StatusLayer::create();
    clock = DigitalClock::create();
    // Both are tested before either is added, since the screen cannot do without them. The label,
    // sun and moon are not tested.
    if (!statusLayer || !clock) return false;
    statusLayer->SetPosition(0, 0);
    AddChild(statusLayer, kZStatus);
    clock->SetPosition(screen.width / 2, screen.height - 450);
    AddChild(clock, kZStatus);
    noticeLabel = CreateLabel(this, "", screen.width / 2, screen.height - 530, 32, kZStatus);
    prepareToLeave = false;
    GameState& content = GameState::getInstance();
    sun = CreateSprite(this, content.GetResource("SUN"), 0, 0, kZStage);
    moon = CreateSprite(this, content.GetResource("MOON"), 0, 0, kZStage);
    return true;
}

void GameMain::CreateModalScreens() {
    abilityLayer = AbilityLayer::create();
    AddHidden(this, abilityLayer, kZAbility);
    systemLayer = SystemLayer::create(1);
    AddHidden(this, systemLayer, kZSystem);
    resultLayer = ResultLayer::create();
    AddHidden(this, resultLayer, kZResult);
    CreateCommandBar();
    eventLayer = EventLayer::create();
    AddHidden(this, eventLayer, kZEvent);
}

void GameMain::CreateCommandBar() {
    menuBar = MenuBarLayer::create();
    if (!menuBar) return;
    menuBar->SetPosition(0, 0);
    AddChild(menuBar, kZCommandBar);
    // Indexed by the command's place in the bar, so the order must match the bar's buttons. If
    // kCommandCount grew without a new entry here, the last pointers would be null.
    void (GameMain::*const actions[MenuBarLayer::kCommandCount])() = {
        &GameMain::ShowAbility, &GameMain::ShowSkill, &GameMain::ShowItem, &GameMain::ChangeSpeed,
        &GameMain::System};
    for (int i = 0; i < MenuBarLayer::kCommandCount; ++i) {
        engine::MenuItemImage* button = menuBar->GetCommandItem(i);
        if (button == nullptr) continue;
        // Copied into the callback by value, because the table is gone once this method returns.
        auto action = actions[i];
        button->SetCallback([this, action](engine::MenuItem*) { (this->*action)(); });
    }
}

// A second try with inherited points opens on the ghost's offer; a first game offers the
// tutorial once and is saved at once, so a new run can be continued from its first hour.
void GameMain::OfferSucceedOrTutorial() {
    GameData* game = GameState::getGame();
    if (game->IsSecondTry() && game->GetSucceedPoint() > 0) {
        if (!eventLayer) return;
        // Handed straight to the event screen instead of being queued; SucceedEnd runs through the
        // record's onClose.
        EventData offer(ToInt(EventType::SucceedOffer), 0);
        offer.onClose = Bind(&GameMain::SucceedEnd);
        eventLayer->SetEvent(offer);
    } else if (!game->IsTutorialDone(0)) {
        AddEvent(ToInt(EventType::TutorialOffer), -1);
        // Marked done before saving, so that the saved run does not offer the tutorial again.
        game->TutorialDone(0);
        SaveGame();
    }
}

// Wraps a method in a callback that may outlive the screen: once the screen is gone, calling it
// does nothing. While the method runs, the locked pointer keeps the screen alive, even if the
// method takes it off its parent.
GameMainHost::Callback GameMain::Bind(void (GameMain::*method)()) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    return [weak, method] {
        if (auto alive = weak.lock()) (static_cast<GameMain*>(alive.get())->*method)();
    };
}

bool GameMain::IsAnyModalVisible() const {
    // In the order the step tests them.
    const engine::Node* screens[] = {resultLayer.get(), abilityLayer.get(), eventLayer.get(),
                                     systemLayer.get(), itemLayer.get(),    skillLayer.get()};
    for (const engine::Node* screen : screens) {
        // A screen that was never created counts as closed.
        if (screen != nullptr && screen->IsVisible()) return true;
    }
    return false;
}

// Game time passes only when nothing holds it. A record waiting in eventQueue is enough to stop
// it, even before a screen opens to show that record.
bool GameMain::IsClockRunning() const {
    return !GameState::getInstance().IsPaused() && !inputBlocked && !IsAnyModalVisible() &&
           eventQueue.empty();
}
