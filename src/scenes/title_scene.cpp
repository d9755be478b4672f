#include "scenes/title_scene.h"

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "content/kept_files.h"
#include "engine/base/log.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/render/font_provider.h"
#include "engine/render/texture_cache.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/player_name.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"

namespace {

constexpr float kButtonFontSize = 32;
// The share button rises by 10 and sinks back, 0.4 seconds each way.
constexpr float kShareBob = 10;
constexpr float kShareBobSeconds = 0.4f;
constexpr int kQuestionZOrder = 1000;
// The two parts are joined by the compiler, so KALVEXA_VERSION must be defined as a string
// literal.
constexpr const char* kVersionText = "Ver" KALVEXA_VERSION;
constexpr int kPresentedKey = 1;
// The logo's centre above the screen's, clear of the buttons.
constexpr float kLogoRaise = 230;

bool IsContinuable(const save_file::SlotReport& slot) {
    bool found = slot.found == save_file::SlotFind::Current || slot.found == save_file::SlotFind::Previous;
    return found && !JsonBool(slot.info, "CLEAR");
}

// What the game does about a damaged save. The log names the file it was kept as.
std::string DamageText(const save_file::SlotReport& slot) {
    bool fallsBack = slot.found == save_file::SlotFind::Previous;
    return GameState::getInstance().GetSystemString(fallsBack ? "SAVE_USING_PREVIOUS" : "SAVE_DAMAGED");
}

}  // namespace

std::shared_ptr<engine::Scene> Title::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Title> Title::create() {
    auto layer = std::make_shared<Title>();
    return layer->init() ? layer : nullptr;
}

Title::~Title() {
    // The observer's callback holds a bare pointer to this title, so it must be gone before the
    // object is.
    engine::NotificationCenter::Get().RemoveAllObservers(this);
    // Only the title shows its backdrop, the largest picture of all: kept among the unshown
    // pictures it would sit in memory through the main screen.
    engine::TextureCache::Get().Remove(GameState::getInstance().GetResourcePath("TITLE_BACK"));
}

bool Title::init() {
    GameState& state = GameState::getInstance();
    // The texts are of the language in force; so is the face they are drawn in.
    engine::FontProvider::SetLanguage(GameSetting::getInstance().GetLanguageID());
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    CreateSprite(this, state.GetResource("TITLE_BACK"), screen.width / 2, screen.height / 2);
    CreateSprite(this, state.GetResource("TITLE"), screen.width / 2, screen.height / 2 + kLogoRaise);

    state.CreateGame();
    slot = save_file::InspectSlot();
    BuildMenu();

    auto version = CreateLabel(this, kVersionText, 0, 0, 24, engine::Color3B::White());
    if (version) {
        version->SetAnchorPoint({1, 0});
        version->SetPosition(screen.width - 15, 5);
    }

    engine::NotificationCenter::Get().AddObserver(this, kQuitNotice,
                                                  [this](const std::string& text) { doNotification(text); });
    GameSound::getInstance().PlayMusic("BGM_TITLE", true);
    ReportFiles();
    return true;
}

void Title::BuildMenu() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    if (menu) menu->RemoveFromParent();
    menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    const float x = screen.width - 120;
    std::vector<engine::MenuItem*> column;
    auto addButton = [&](const char* caption, float y, void (Title::*action)(engine::MenuItem*)) {
        auto button =
            CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString(caption), x,
                               y, kButtonFontSize, engine::Color3B::Black());
        if (button) button->SetCallback([this, action](engine::MenuItem* item) { (this->*action)(item); });
        column.push_back(button.get());
    };
    if (IsContinuable(slot)) {
        addButton("GAME_LOAD", 500, &Title::Continue);
    } else {
        addButton("START", 500, &Title::NewGame);
    }
    addButton("SYSTEM", 400, &Title::System);
    addButton("TOMB_SCENE", 300, &Title::Tomb);
    if (state.IsClear()) addButton("SHOW_ENDING", 200, &Title::Ending);
    // One long caption ("エンディング") sets the column a little smaller, all alike.
    FitCaptionsAlike(column);

    if (auto share = CreateMenuItem(menu.get(), state.GetResource("SHARE"), 50, 50)) {
        share->SetName("SHARE");
        share->SetCallback([this](engine::MenuItem* item) { ShareChooser(item); });
        share->RunAction(engine::RepeatForever::Create(
            engine::Sequence::Create({engine::MoveBy::Create(kShareBobSeconds, {0, kShareBob}),
                                      engine::MoveBy::Create(kShareBobSeconds, {0, -kShareBob})})));
    }
}

void Title::ReportDamage() {
    GameState::getInstance().Warning(this, DamageText(slot));
}

// Everything found wrong with the player's files since the game started, each said once,
// one notice at a time: the save first, then the settings and progress files. A notice
// added later lies over the ones before it, so they are added last first.
void Title::ReportFiles() {
    GameState& state = GameState::getInstance();
    std::vector<std::string> texts;
    if (!slot.movedAside.empty()) texts.push_back(DamageText(slot));
    for (const std::string& key : kept_file::TakeNotices()) texts.push_back(state.GetSystemString(key));
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) state.Warning(this, *text);
}

void Title::OnEnterTransitionDidFinish() {
    engine::Layer::OnEnterTransitionDidFinish();
    // Static, so the line is logged for the first title of the process and not on later returns to
    // it.
    static bool presentedOnce = false;
    if (!presentedOnce) {
        presentedOnce = true;
        // The next frame runs after this one has been drawn; the start-up benchmark waits for it.
        Schedule(
            [this](float) {
                // The step removes itself on its first run; the key singles it out from other
                // scheduled steps.
                Unschedule(kPresentedKey);
                engine::Log("Kalvexa: title presented");
            },
            kPresentedKey);
    }
    // The back key is connected only after the transition has finished. Should this be called
    // again, a second listener would answer the same key.
    if (backKey) return;
    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) AskToQuit();
    };
    AddKeyListener(backKey);
}

void Title::Leave(SceneID next) {
    if (leaving) return;
    // The flag takes the result of the switch, so after a failure the buttons work again.
    leaving = SceneManager::getInstance().NextScene(next, EFFECT_NONE, 0.5f);
}

void Title::Continue(engine::MenuItem*) {
    if (leaving) return;
    GameState& state = GameState::getInstance();
    // The files may have changed since the title was built: look again.
    slot = save_file::InspectSlot();
    if (IsContinuable(slot)) {
        if (JsonBool(slot.info, "GAMEOVER")) {
            // The summary is read like the rest of the file: a value of the wrong kind reads
            // as empty, and the dead worker's name obeys the rule of every name.
            state.getGame()->NewGame(CleanPlayerName(JsonString(slot.info, "NAME")),
                                     JsonInt(slot.info, "EXTRA"));
            state.getGame()->SetDifficulty(GameSetting::getInstance().GetDifficulty());
            Leave(SCENE_INPUT_NAME);
            return;
        }
        if (save_file::LoadFound(*state.getGame(), slot.found)) {
            Leave(SCENE_GAME_MAIN);
            return;
        }
        // Whole a moment ago, unreadable now: it is moved aside like any damaged save.
        slot = save_file::InspectSlot();
    }
    // Nothing of a failed load may reach the main screen, and the player may start anew.
    state.CreateGame();
    BuildMenu();
    ReportDamage();
}

void Title::NewGame(engine::MenuItem*) {
    if (leaving) return;
    GameState::getGame()->NewGame();
    GameState::getGame()->SetDifficulty(GameSetting::getInstance().GetDifficulty());
    Leave(SCENE_INPUT_NAME);
}

void Title::System(engine::MenuItem*) {
    Leave(SCENE_SYSTEM);
}

void Title::Tomb(engine::MenuItem*) {
    Leave(SCENE_TOMB);
}

void Title::Ending(engine::MenuItem*) {
    Leave(SCENE_ENDING);
}

void Title::ShareChooser(engine::MenuItem*) {
    if (leaving) return;
    GameState::getInstance().ShareChooser(this, false);
}

void Title::AskToQuit() {
    // Pressing the back key repeatedly must not stack up questions.
    if (questionOpen || leaving) return;
    auto box = CustomMessageBox::create(BOX_YES_NO, GameState::getInstance().GetSystemString("END_APP"),
                                        kQuitNotice);
    if (!box) return;
    // Set only once the box exists; otherwise a failed creation would block the question for as
    // long as this title lives.
    questionOpen = true;
    box->SetPosition(0, 0);
    AddChild(box, kQuestionZOrder);
}

void Title::doNotification(const std::string& text) {
    // The box's answer arrives as text. OK ends the application, CANCEL allows the question to be
    // asked again, and other texts are ignored.
    if (text == "OK") {
        engine::Director::Get().End();
    } else if (text == "CANCEL") {
        questionOpen = false;
    }
}
