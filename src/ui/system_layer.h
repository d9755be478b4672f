#pragma once
// The settings page: music and effect volumes, and either the language and the next new
// game's difficulty (mode 0, the settings scene reached from the title; in the browser also the
// save's export and import) or giving up and leaving for the title (mode 1, the main screen's
// menu). Every choice is written to the settings file at once, so none is lost at quit however
// the page is left; leaving it (BACK, or Close from the back key) reloads the content when the
// language changed.
#include <memory>
#include <string>

#include "content/difficulty.h"
#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class SystemLayer : public TouchBlockLayer {
  public:
    enum Mode : int {
        MODE_TITLE = 0,
        MODE_GAME = 1,
    };
    // The level that the five bars stand for: 2, 4, 6, 8 and 10.
    static constexpr int kBarCount = 5;

    static std::shared_ptr<SystemLayer> create(int mode);

    // Rebuilds the rows from the settings; the main screen calls it before showing the page.
    void Refresh();
    // What BACK does; the back key calls it too.
    void Close();

    // "MUSIC" or "SOUND"; any other name does nothing.
    void RefreshVolume(const std::string& name);
    void RefreshLanguageSetting();
    void RefreshDifficultySetting();
    // The rules behind the buttons.
    void ChangeVolume(const std::string& name, int level);
    void ChangeLanguage(int language);
    void ChangeDifficulty(Difficulty difficulty);
    // Reloads the content when the language differs from the one the page opened with.
    void CheckLanguage();

    // Button handlers.
    void SetVolume(engine::MenuItem* pressed);
    void SetLanguage(engine::MenuItem* pressed);
    void MenuBack(engine::MenuItem* pressed);
    void Suicide(engine::MenuItem* pressed);
    void BackToTile(engine::MenuItem* pressed);
    // Where the platform can hand files to the player (the browser), the title's page
    // offers the save as a download and takes one back from a file picker.
    void ExportSave(engine::MenuItem* pressed);
    void ImportSave(engine::MenuItem* pressed);

    int GetMode() const { return mode; }
    int GetLanguageAtOpen() const { return languageAtOpen; }
    engine::Node* GetMusicPanel() const { return musicPanel.get(); }
    engine::Node* GetSoundPanel() const { return soundPanel.get(); }
    engine::Node* GetLanguagePanel() const { return languagePanel.get(); }
    engine::Node* GetDifficultyPanel() const { return difficultyPanel.get(); }

  private:
    bool Init(int mode);
    void CreateLanguageButton(engine::Menu* menu, int language, float x, float y);
    void CreateDifficultyButton(engine::Menu* menu, Difficulty difficulty, float x, float y);
    void AddTextButton(engine::Menu* menu, const char* key, float x, float y,
                       void (SystemLayer::*handler)(engine::MenuItem*));

    int languageAtOpen = 0;
    int mode = MODE_TITLE;
    std::shared_ptr<engine::Node> musicPanel, soundPanel, languagePanel, difficultyPanel;
};
