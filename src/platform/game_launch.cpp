#include "platform/game_launch.h"

#include <filesystem>

#include "content/game_setting.h"
#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/render/font_provider.h"
#include "engine/render/sprite_frame_cache.h"
#include "platform/engine_bindings.h"
#include "platform/share_and_pause.h"
#include "scenes/logo_scene.h"
#include "scenes/scene_manager.h"

namespace {

constexpr engine::Size kWideDesign{852, 1136};
constexpr engine::Size kPortraitDesign{640, 1136};
// Window sizes are whole pixels: a window made at the portrait shape may come out a hair
// wider, and must still show the portrait design whole.
constexpr float kShapeTolerance = 0.01f;

GameSetting::Language LanguageOfID(const std::string& id) {
    for (int language : {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        if (GameSetting::GetLanguageID(language) == id) return static_cast<GameSetting::Language>(language);
    }
    return GameSetting::LANGUAGE_ENG;
}

// The close button is the back key of the scene in front: its own question, or its way back.
void PressBack() {
    engine::Director::Get().QueueKeyPressed(engine::KeyCode::Back);
    engine::Director::Get().QueueKeyReleased(engine::KeyCode::Back);
}

}  // namespace

void PrepareGameLaunch(const engine::LaunchOptions& options) {
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    setting.Load();
    if (!options.language.empty()) setting.SetLanguageForRun(LanguageOfID(options.language));
    engine::FontProvider::SetLanguage(setting.GetLanguageID());
}

bool HasGameContent(const std::string& contentRoot) {
    std::error_code failure;
    return std::filesystem::is_directory(std::filesystem::path(contentRoot) / "data", failure);
}

void PrepareLaunch(const engine::LaunchOptions& options) {
    engine::SetLaunchOptions(options);
    BindGameToEngine(options);
    engine::FileSystem& files = engine::FileSystem::Get();
    files.SetContentRoot(options.contentRoot);
    if (!options.saveDirectory.empty()) files.SetWritablePath(options.saveDirectory);
    PrepareGameLaunch(options);
}

std::vector<std::string> StartupPictures() {
    std::vector<std::string> pictures = {Logo::kPicture};
    GameSetting& setting = GameSetting::getInstance();
    pictures.push_back(engine::SpriteFrameCache::PicturePath(setting.GetUIPath(setting.GetLanguageID())));
    // The catalogue is read later, on the logo; only these two entries are wanted now.
    Json::Value resources;
    if (!ParseJson("data/resource.json", resources)) return pictures;
    for (const Json::Value& element : AsArray(resources)) {
        const std::string id = JsonString(element, "ID"), path = JsonString(element, "PATH");
        if (id == "UI_PLIST") pictures.push_back(engine::SpriteFrameCache::PicturePath(path));
        // A name starting with '#' is a frame of a sheet, not a file.
        if (id == "TITLE_BACK" && path.rfind('#', 0) != 0) pictures.push_back(path);
    }
    return pictures;
}

DesignArea ChooseDesignArea(engine::Size frame) {
    const float portrait = kPortraitDesign.height / kPortraitDesign.width;
    // The ratio of what the wide area shows when it covers the frame.
    float scale = std::max(frame.width / kWideDesign.width, frame.height / kWideDesign.height);
    float visibleWidth = std::min(kWideDesign.width, frame.width / scale);
    float visibleHeight = std::min(kWideDesign.height, frame.height / scale);
    if (visibleHeight / visibleWidth >= portrait - kShapeTolerance) {
        return {kPortraitDesign, engine::ResolutionPolicy::ShowAll};
    }
    return {kWideDesign, engine::ResolutionPolicy::Cover};
}

void StartGame(engine::Application& app) {
    engine::Director& director = engine::Director::Get();
    DesignArea area = ChooseDesignArea(director.GetFrameSize());
    director.SetDesignResolution(area.size, area.policy);
    director.SetAnimationInterval(1.0 / 60.0);
    app.SetOnEnterBackground(GameEnterBackground);
    app.SetOnEnterForeground(GameEnterForeground);
    app.SetOnCloseRequested(PressBack);
    InstallSceneNavigator();
    app.SetFirstScene([] { return Logo::scene(); });
}
