/*
 * Runs the settings page in one of two forms, chosen by the mode given to Init: over a run it
 * offers giving up and going back to the title; in MODE_TITLE it adds language and difficulty
 * rows. Each row has a panel of its own, which its refresh method empties and draws again after a
 * change. Changes are stored in GameSetting and saved at once, but a new language reaches the
 * loaded texts only when Close calls CheckLanguage, which ends the run held in memory.
 */
#include "ui/system_layer.h"

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/file_transfer.h"
#include "engine/core/director.h"
#include "engine/render/draw_node.h"
#include "engine/render/font_provider.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/save_slots.h"
#include "ui/creation.h"
#include "ui/scene_navigator.h"

namespace {

constexpr int kMenuTag = 102;
constexpr float kRowHalfHeight = 45;
constexpr float kMuteX = 220;
constexpr float kFirstBarX = 280;
constexpr float kBarSpacing = 45;
// The outer language buttons keep inside the row's frame.
constexpr float kLanguageSpacing = 190;
// The difficulty's row, below the language's, with its two buttons either side of the middle.
constexpr float kDifficultyRowY = 530;
constexpr float kDifficultySpacing = 140;
// What a save exported from the browser is called in the player's downloads.
constexpr const char* kExportedSaveName = "kalvexa.sav";

// The settings scene gives way to the title.
void LeaveSettingsForTitle() {
    SceneNavigator::Get().ToTitle();
}

std::shared_ptr<engine::Node> NewPanel() {
    auto panel = engine::Node::Create();
    panel->SetAnchorPoint({0, 0});
    return panel;
}

// A row's frame and its title at the left.
void AddRowFrame(engine::Node* panel, const char* titleKey, float top, float bottom, float y) {
    float width = engine::Director::Get().GetVisibleSize().width;
    auto outline = engine::DrawNode::Create();
    outline->DrawRect({30, bottom}, {width - 30, top}, {0, 0, 0, 255}, 2);
    panel->AddChild(outline);
    auto title = CreateLabel(panel, GameState::getInstance().GetSystemString(titleKey), 50, y, 32);
    if (title) title->SetAnchorPoint({0, 0.5f});
}

}  // namespace

std::shared_ptr<SystemLayer> SystemLayer::create(int mode) {
    auto layer = std::make_shared<SystemLayer>();
    return layer->Init(mode) ? layer : nullptr;
}

bool SystemLayer::Init(int pageMode) {
    if (!TouchBlockLayer::init({255, 255, 255, 255})) return false;
    engine::Director& director = engine::Director::Get();
    SetPosition(director.GetVisibleOrigin());
    engine::Size screen = director.GetVisibleSize();

    mode = pageMode;
    musicPanel = NewPanel();
    soundPanel = NewPanel();
    languagePanel = NewPanel();
    difficultyPanel = NewPanel();
    AddChild(musicPanel);
    AddChild(soundPanel);
    AddChild(languagePanel);
    AddChild(difficultyPanel);
    // Kept for CheckLanguage to compare with on leaving: going to another language and back again
    // reloads nothing.
    languageAtOpen = GameSetting::getInstance().GetLanguage();

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 1, kMenuTag);
    AddTextButton(menu.get(), "BACK", screen.width / 2, 50, &SystemLayer::MenuBack);
    // The two pairs of buttons share the places at y 300 and 200, so only one pair may be made.
    if (mode == MODE_GAME) {
        AddTextButton(menu.get(), "RETIRE_GAME", screen.width / 2, 300, &SystemLayer::Suicide);
        AddTextButton(menu.get(), "BACK_TO_TITLE", screen.width / 2, 200, &SystemLayer::BackToTile);
    } else if (engine::CanTransferFiles()) {
        // Where the saves live out of the player's reach (the browser), he can carry them.
        AddTextButton(menu.get(), "EXPORT_SAVE", screen.width / 2, 300, &SystemLayer::ExportSave);
        AddTextButton(menu.get(), "IMPORT_SAVE", screen.width / 2, 200, &SystemLayer::ImportSave);
    }
    Refresh();
    return true;
}

void SystemLayer::AddTextButton(engine::Menu* menu, const char* key, float x, float y,
                                void (SystemLayer::*handler)(engine::MenuItem*)) {
    GameState& state = GameState::getInstance();
    auto button = CreateTextMenuItem(menu, state.GetResource("OK_BUTTON"), state.GetSystemString(key), x, y,
                                     32, engine::Color3B::Black());
    if (button)
        button->SetCallback([this, handler](engine::MenuItem* pressed) { (this->*handler)(pressed); });
}

// Over a run the language and difficulty panels stay empty. A change of language ends in
// DeleteGame, so a language row there would cost the player the run.
void SystemLayer::Refresh() {
    RefreshVolume("MUSIC");
    RefreshVolume("SOUND");
    if (mode == MODE_TITLE) {
        RefreshLanguageSetting();
        RefreshDifficultySetting();
    }
}

// The name does three jobs: it picks the row, is the key of its title, and is set on each button
// so that SetVolume knows which volume was pressed. Any other name draws nothing.
void SystemLayer::RefreshVolume(const std::string& name) {
    GameSetting& setting = GameSetting::getInstance();
    float height = engine::Director::Get().GetVisibleSize().height;
    engine::Node* panel = nullptr;
    int level = 0;
    float y = 0;
    if (name == "MUSIC") {
        panel = musicPanel.get();
        level = setting.musicVolume;
        y = height - 100;
    } else if (name == "SOUND") {
        panel = soundPanel.get();
        level = setting.effectVolume;
        y = height - 200;
    } else {
        return;
    }
    panel->RemoveAllChildren();
    AddRowFrame(panel, name.c_str(), y + kRowHalfHeight, y - kRowHalfHeight, y);

    GameState& state = GameState::getInstance();
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    panel->AddChild(menu);
    auto handler = [this](engine::MenuItem* pressed) { SetVolume(pressed); };
    auto mute = CreateMenuItem(menu.get(), state.GetResource("MUTE"), kMuteX, y, 32);
    if (mute) {
        mute->SetName(name);
        if (level != 0) {
            mute->SetTag(0);
            mute->SetCallback(handler);
        }
    }
    // Bar n stands for level 2n and lights up when the level reaches it: level 6 gives three green
    // bars, level 5 only two.
    for (int bar = 1; bar <= kBarCount; ++bar) {
        int barLevel = 2 * bar;
        const char* picture = level >= barLevel ? "GREEN_BAR" : "BLANK_BAR";
        auto button = CreateMenuItem(menu.get(), state.GetResource(picture),
                                     kFirstBarX + kBarSpacing * static_cast<float>(bar - 1), y, 0, barLevel);
        if (!button) continue;
        button->SetName(name);
        // The bar that equals the present level has nothing to change. At level 6 the third bar is
        // deaf, while the first, though green, lowers the level to 2.
        if (barLevel != level) button->SetCallback(handler);
    }
}

void SystemLayer::RefreshLanguageSetting() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float y = screen.height - 300;
    languagePanel->RemoveAllChildren();
    AddRowFrame(languagePanel.get(), "LANGUAGE", y + kRowHalfHeight, y - 135, y);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    languagePanel->AddChild(menu);
    CreateLanguageButton(menu.get(), GameSetting::LANGUAGE_KOR, screen.width / 2 - kLanguageSpacing, y - 90);
    CreateLanguageButton(menu.get(), GameSetting::LANGUAGE_ENG, screen.width / 2, y - 90);
    CreateLanguageButton(menu.get(), GameSetting::LANGUAGE_JPN, screen.width / 2 + kLanguageSpacing, y - 90);
}

// The pictures mark the choice, not what can be pressed: the current language has OK_BUTTON and no
// callback, the others DISABLE_BUTTON and a callback.
void SystemLayer::CreateLanguageButton(engine::Menu* menu, int language, float x, float y) {
    GameSetting& setting = GameSetting::getInstance();
    bool current = setting.GetLanguage() == language;
    std::string caption = setting.GetLanguageName(GameSetting::GetLanguageID(language));
    auto button = CreateTextMenuItem(
        menu, GameState::getInstance().GetResource(current ? "OK_BUTTON" : "DISABLE_BUTTON"), caption, x, y,
        32, engine::Color3B::Black());
    if (!button || current) return;
    button->SetTag(language);
    button->SetCallback([this](engine::MenuItem* pressed) { SetLanguage(pressed); });
}

void SystemLayer::RefreshDifficultySetting() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    // The frame runs from 485 to 665 below the top of the screen; the language row ends at 435,
    // which leaves 50 between them.
    float y = screen.height - kDifficultyRowY;
    difficultyPanel->RemoveAllChildren();
    AddRowFrame(difficultyPanel.get(), "DIFFICULTY", y + kRowHalfHeight, y - 135, y);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    difficultyPanel->AddChild(menu);
    CreateDifficultyButton(menu.get(), Difficulty::Normal, screen.width / 2 - kDifficultySpacing, y - 90);
    CreateDifficultyButton(menu.get(), Difficulty::Relaxed, screen.width / 2 + kDifficultySpacing, y - 90);
}

// Drawn as the language buttons are: the choice in force lit and deaf, the other pressable.
void SystemLayer::CreateDifficultyButton(engine::Menu* menu, Difficulty difficulty, float x, float y) {
    GameState& state = GameState::getInstance();
    bool current = GameSetting::getInstance().GetDifficulty() == difficulty;
    auto button = CreateTextMenuItem(menu, state.GetResource(current ? "OK_BUTTON" : "DISABLE_BUTTON"),
                                     state.GetSystemString(DifficultyNameKey(difficulty)), x, y, 32,
                                     engine::Color3B::Black());
    if (!button || current) return;
    button->SetCallback([this, difficulty](engine::MenuItem*) { ChangeDifficulty(difficulty); });
}

// The stored number is what gets saved and drawn, while the GameSound call passes it on to the
// sound at once; both are needed. An unknown name leaves before anything is saved. The level is
// taken as given: the buttons send 0 or an even number up to twice kBarCount.
void SystemLayer::ChangeVolume(const std::string& name, int level) {
    GameSetting& setting = GameSetting::getInstance();
    if (name == "MUSIC") {
        setting.musicVolume = level;
        GameSound::getInstance().SetMusicVolume(level);
    } else if (name == "SOUND") {
        setting.effectVolume = level;
        GameSound::getInstance().SetEffectVolume(level);
    } else {
        return;
    }
    // Written at once: the page may be left without BACK (giving up, the title question).
    setting.Save();
    RefreshVolume(name);
}

// Only records the choice and moves the lit button; the other texts on the page stay as they are
// until it is left. The number is cast directly, so it must be one of GameSetting's language
// values, as the buttons' tags are.
void SystemLayer::ChangeLanguage(int language) {
    GameSetting& setting = GameSetting::getInstance();
    setting.SetLanguage(static_cast<GameSetting::Language>(language));
    setting.Save();
    RefreshLanguageSetting();
}

// Kept for the next new game: a saved run goes on at the difficulty it was started on.
void SystemLayer::ChangeDifficulty(Difficulty difficulty) {
    GameSetting& setting = GameSetting::getInstance();
    setting.SetDifficulty(difficulty);
    setting.Save();
    RefreshDifficultySetting();
}

// Pointers into the run or the old records are dead after a reload, so nothing may keep one across
// this call. With the language unchanged it returns at once and the run lives on.
void SystemLayer::CheckLanguage() {
    GameSetting& setting = GameSetting::getInstance();
    if (setting.GetLanguage() == languageAtOpen) return;
    GameState& state = GameState::getInstance();
    // The run points into the records that Release frees; the title makes a new one.
    state.DeleteGame();
    state.Release();
    // Comes between Release and Init, so that whatever Init prepares finds the new language
    // already set.
    engine::FontProvider::SetLanguage(setting.GetLanguageID());
    state.Init();
    languageAtOpen = setting.GetLanguage();
}

// CheckLanguage goes first so that the title is opened with the new texts in place. Over a run the
// page is only hidden; there it has no language row, so closing it does not itself cost the run.
void SystemLayer::Close() {
    CheckLanguage();
    GameSetting::getInstance().Save();
    if (mode == MODE_GAME) {
        SetVisible(false);
    } else {
        LeaveSettingsForTitle();
    }
}

// The pressed button carries everything: its name tells the volume, its tag the level, 0 for mute.
void SystemLayer::SetVolume(engine::MenuItem* pressed) {
    if (pressed == nullptr) return;
    ChangeVolume(pressed->GetName(), pressed->GetTag());
}

void SystemLayer::SetLanguage(engine::MenuItem* pressed) {
    if (pressed == nullptr) return;
    ChangeLanguage(pressed->GetTag());
}

void SystemLayer::MenuBack(engine::MenuItem*) {
    Close();
}

// Passes the wish on to the run's main screen; with no run or no screen the press does nothing.
// The page does not hide itself here.
void SystemLayer::Suicide(engine::MenuItem*) {
    if (GameData* game = GameState::getGame()) {
        if (GameMainHost* host = game->GetGameMain()) host->Suicide();
    }
}

void SystemLayer::BackToTile(engine::MenuItem*) {
    if (GameData* game = GameState::getGame()) {
        if (GameMainHost* host = game->GetGameMain()) host->BackToTitle();
    }
}

// IsWholeSave is asked first, so a slot that fails it is never offered. A refused download gives
// the same warning, and success shows none.
void SystemLayer::ExportSave(engine::MenuItem*) {
    GameState& state = GameState::getInstance();
    const std::string slot = save_file::CurrentSlotPath();
    if (!save_file::IsWholeSave(slot) ||
        !engine::OfferDownload(slot, engine::FileKind::Save, kExportedSaveName))
        state.Warning(this, state.GetSystemString("NO_SAVE_TO_EXPORT"));
}

// The picker may answer after the page has gone, so the callback holds it weakly: in that case
// nothing is imported and nothing is shown. While it runs, the locked pointer keeps the page alive
// for Warning.
void SystemLayer::ImportSave(engine::MenuItem*) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    engine::PickFile([weak](const std::vector<char>& bytes) {
        auto page = weak.lock();
        if (!page) return;
        GameState& state = GameState::getInstance();
        bool imported = save_file::ImportSave(bytes);
        state.Warning(page.get(), state.GetSystemString(imported ? "SAVE_IMPORTED" : "NOT_A_SAVE"));
    });
}
