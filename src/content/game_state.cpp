/*
 * Holds the single catalogue and runs its life cycle. Init takes the paths of the language in
 * force, reads the content, the progress and the tombs, and loads the interface sprite sheet last;
 * Release drops the sheet and the content but leaves progress and tombs in place.
 */
#include "content/game_state.h"

#include "content/game_setting.h"
#include "content/sprite_sheet_hooks.h"

namespace {
std::unique_ptr<GameState>& Instance() {
    static std::unique_ptr<GameState> instance;
    return instance;
}
}  // namespace

GameState& GameState::getInstance() {
    if (!Instance()) Instance().reset(new GameState());
    return *Instance();
}

void GameState::Reset() {
    Instance().reset();
}

void GameState::Init() {
    SetLocal(GameSetting::getInstance().GetLanguageID());
    ReadJsonData();
    ReadGameData();
    ReadTomb();
    if (!uiPlistPath.empty()) LoadSpriteSheet(uiPlistPath);
}

void GameState::SetLocal(const std::string& languageID) {
    GameSetting& setting = GameSetting::getInstance();
    languagePath = setting.GetLanguagePath(languageID);
    uiPlistPath = setting.GetUIPath(languageID);
}

void GameState::Release() {
    // Relies on uiPlistPath still naming the sheet Init loaded: after SetLocal with another
    // language it would name a different one.
    if (!uiPlistPath.empty()) UnloadSpriteSheet(uiPlistPath);
    systemStrings.clear();
    resources.clear();
    items.clear();
    miniEvents.clear();
    skillDataMap.clear();
    endings.clear();
    endingMax = 0;
}

const char* GameState::GetSystemString(const std::string& key) {
    return systemStrings[key].c_str();
}

const ResourceData& GameState::GetResource(const std::string& id) {
    return resources[id];
}

const char* GameState::GetResourcePath(const std::string& id) {
    return resources[id].path.c_str();
}
