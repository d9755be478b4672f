#pragma once
// The catalogue: the shipped content of the language in force (texts, pictures, items,
// skills, mini events, endings), the current run, and the progress that outlives runs.
//
// The class is defined over several files, one per concern:
//   content/game_state.cpp            the singleton, Init/Release, lookups by key
//   content/game_state_catalogue.cpp  reading the content files into records
//   state/current_run.cpp             making and destroying the run
//   state/progress.cpp                clears, deaths, the default name and the tombs
// Text assembly and the save slot are declared here and defined with their own files.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/difficulty.h"
#include "content/ending_data.h"
#include "content/item.h"
#include "content/mini_event.h"
#include "content/resource_data.h"
#include "content/skill_data.h"

class GameData;
namespace engine {
class Node;
}

class GameState {
  public:
    struct TombData {
        std::string name;
        int day = 0;     // counted from 1
        int money = 0;   // unpaid wages at death
        int reason = 0;  // cause of death, 0 to 7
        Difficulty difficulty = Difficulty::Normal;
    };

    enum MONEY_FORMAT {
        SIGN_ALWAYS = 0,
        SIGN_MINUS = 1,
        SIGN_NONE = 2,
    };

    using ItemList = std::vector<std::unique_ptr<Item>>;
    using MiniEventList = std::vector<std::unique_ptr<MiniEvent>>;
    using SkillDataMap = std::map<std::string, std::unique_ptr<SkillData>>;
    using EndingPages = std::vector<std::unique_ptr<EndingData>>;

    static GameState& getInstance();
    // Destroys the catalogue and the run; the next getInstance() starts empty (tests).
    static void Reset();
    static GameData* getGame() { return getInstance().game.get(); }
    GameData* GetGameInstance() const { return game.get(); }

    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    ~GameState();

    // --- catalogue (game_state.cpp) ---
    void Init();
    void Release();
    void SetLocal(const std::string& languageID);
    void ReadJsonData();  // game_state_catalogue.cpp

    // The run (state/current_run.cpp). Its skills and items point into the catalogue, so the
    // run is replaced (CreateGame) after every Release before it is used again.
    void CreateGame();
    bool IsExistGame() const { return game != nullptr; }
    void DeleteGame();

    // Unknown keys are inserted empty and answer "" or an empty resource. What these
    // return stays valid until Release.
    const char* GetSystemString(const std::string& key);
    const ResourceData& GetResource(const std::string& id);
    const char* GetResourcePath(const std::string& id);
    std::string GetLanguagePath() const { return languagePath; }
    const std::string& GetUIPlistPath() const { return uiPlistPath; }

    // --- records (game_state_catalogue.cpp) ---
    const ItemList& GetItemList() const { return items; }
    Item* GetItem(const std::string& id) const;
    const MiniEventList& GetMiniEventList() const { return miniEvents; }
    SkillData* GetSkillData(const std::string& id) const;
    const SkillDataMap& GetSkillDataMap() const { return skillDataMap; }
    int GetEndingMax() const { return endingMax; }
    // The pages of ending n in file order; none for a number outside 0 .. GetEndingMax() - 1.
    const EndingPages& GetEndingData(int n) const;

    // --- cross-play progress (state/progress.cpp) ---
    void ReadGameData();
    void SaveExtra();
    // An ending reached on `difficulty`; one reached on Normal counts as Normal from then on.
    void AddClear(int ending, Difficulty difficulty = Difficulty::Normal);
    bool IsClear() const { return !clears.empty(); }
    bool IsClear(int ending) const { return clears.count(ending) != 0; }
    // Reached, but only ever on Relaxed: the gallery marks it so.
    bool IsRelaxedClearOnly(int ending) const { return relaxedClears.count(ending) != 0; }
    const std::set<int>& GetClears() const { return clears; }
    void IncreaseDeathCount();
    int GetDeathCount() const { return deathCount; }
    const char* GetDefaultName() const { return defaultName.c_str(); }
    void SetDefaultName(const std::string& name);
    void ReadTomb();
    void AddTomb(const std::string& name, int day, int money, int reason,
                 Difficulty difficulty = Difficulty::Normal);
    void SaveTomb();
    std::vector<TombData>& GetTombList() { return tombs; }
    void SetTomb(const std::vector<TombData>& list) { tombs = list; }

    // --- text assembly (defined with the text routines) ---
    static std::string MoneyUnit(int amount, MONEY_FORMAT format);
    std::string GetNameGa(const std::string& name);
    std::string GetNameUn(const std::string& name);
    std::string GetNameWa(const std::string& name);
    std::string GetNameUr(const std::string& name);
    std::string GetNameRo(const std::string& name);
    std::string CreateDeadText(bool tomb, int day, int money, int cause);

    // --- screens (defined with the message box) ---
    // A one-button notice with `text`, added to `parent` at z-order 1000.
    void Warning(engine::Node* parent, const std::string& text);

    // --- sharing and pause (platform/share_and_pause.cpp) ---
    // Hands the game's title and store link to the share sheet, with a screenshot of the
    // main screen when asked and one exists. Input under `parent` is blocked until the
    // share is done; a short notice on `parent` then says what was shared.
    void ShareChooser(engine::Node* parent, bool withScreenshot);
    // Draws the main screen into "screenshot.jpg"; the completion runs on a later frame
    // with the file's full path and whether it was written. False, and no completion,
    // when the run has no main screen.
    bool TakeScreenShot(std::function<void(const std::string& path, bool saved)> completion);
    void RemoveBlock();
    bool IsSharing() const { return !shareBlocker.expired(); }
    // While paused the day loop does nothing, the music is paused and the frame loop stops.
    void PauseGame();
    void ResumeGame();
    bool IsPaused() const { return paused; }

    // --- save slot (defined with the save file) ---
    void SetSaveSlot(int slot);
    const std::string& GetSaveFilename() const { return saveFilename; }

  private:
    GameState();  // with the run's members (state/current_run.cpp)

    void ReadSystemStrings();
    void ReadResources();
    void ReadItems();
    void ReadMiniEvents();
    void ReadSkills();
    void ReadEndings();

    std::unique_ptr<GameData> game;
    std::string languagePath;
    std::string uiPlistPath;
    std::map<std::string, std::string> systemStrings;
    std::map<std::string, ResourceData> resources;
    std::string saveFilename;
    ItemList items;
    MiniEventList miniEvents;
    SkillDataMap skillDataMap;
    std::set<int> clears;
    std::set<int> relaxedClears;  // of clears, those never reached on Normal
    std::string defaultName;
    int deathCount = 0;
    std::vector<TombData> tombs;
    std::vector<EndingPages> endings;
    int endingMax = 0;
    bool paused = false;
    // The layer that swallows input while a share is prepared; its parent owns it.
    std::weak_ptr<engine::Node> shareBlocker;
};
