#pragma once
// The state of one run: the player's name, the 26 bounded quantities, the calendar, the
// end and tutorial flags, the relatives, and one entry per catalogue item and skill.
//
// Defined over several files by concern:
//   game_data.cpp         start of a run, assets, calendar, health, flags, sin
//   game_data_skills.cpp  skill points, branches, the top skill
//   game_data_items.cpp   items and relatives
//   economy.cpp           pay, fees, dividends, interest, shares, trial odds, medicine
//   game_data_save.cpp    the save file's view of the run
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/difficulty.h"
#include "engine/core/geometry.h"
#include "state/asset.h"
#include "state/game_data_base.h"
#include "state/game_main_host.h"
#include "state/item_asset.h"
#include "state/relative.h"
#include "state/skill.h"

class Item;
class SkillData;

class GameData : public GameDataBase {
  public:
    enum AssetID {
        ASSET_MONEY = 0,
        ASSET_KALVEXA = 1,  // the unpaid wages the company owes the worker
        ASSET_HEALTH = 2,
        ASSET_EXTRA = 3,  // extra points, spent on skills
        ASSET_BOSS_SKILL1 = 4,
        ASSET_BOSS_SKILL2 = 5,
        ASSET_BOSS_SKILL3 = 6,
        ASSET_BOSS_SKILL4 = 7,
        ASSET_BOSS_SKILL5 = 8,
        ASSET_BOSS_SKILL1_EXP = 9,
        ASSET_BOSS_SKILL2_EXP = 10,
        ASSET_BOSS_SKILL3_EXP = 11,
        ASSET_BOSS_SKILL4_EXP = 12,
        ASSET_BOSS_SKILL5_EXP = 13,
        ASSET_HOUSE_FEE = 14,
        ASSET_WORK_DIFFICULT = 15,
        ASSET_HUNGRY = 16,
        ASSET_SIN = 17,
        ASSET_STOCK1 = 18,
        ASSET_STOCK2 = 19,
        ASSET_STOCK3 = 20,
        ASSET_STOCK4 = 21,
        ASSET_STOCK5 = 22,
        ASSET_EXTRA_HEALTH = 23,
        ASSET_TOLERANCE = 24,
        ASSET_TOLERANCE_EXP = 25,
        ASSET_COUNT = 26,
    };
    static constexpr int kTutorialCount = 30;
    static constexpr int kStockCount = 5;

    using SkillList = std::vector<std::unique_ptr<Skill>>;
    using ItemList = std::vector<std::unique_ptr<ItemAsset>>;
    using RelativeList = std::vector<std::unique_ptr<Relative>>;

    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Names the assets and creates one skill and one item entry per catalogue record;
    // the catalogue must be loaded.
    void Init();
    void NewGame();
    // A run that succeeds a dead one and inherits his points.
    void NewGame(const std::string& exName, int points);

    // --- assets: an id outside 0 .. ASSET_COUNT-1 reads 0 and changes nothing ---
    int32_t GetPlayerAsset(int id) const;
    void SetPlayerAsset(int id, int32_t v);
    void AddPlayerAsset(int id, int32_t d);
    std::string GetPlayerAssetName(int id) const;
    std::string GetPlayerAssetImage(int id) const;
    const Asset* GetAsset(int id) const;

    // --- calendar ---
    int32_t GetDay() const { return day; }
    void SetDay(int32_t d) { day = d; }
    void NextDay() { ++day; }
    int GetWeek() const { return day / 7 + 1; }
    int GetDayOfWeek() const { return day % 7; }
    bool IsWeekend() const { return GetDayOfWeek() >= 5; }

    // --- health and hunger ---
    int GetHealthMax() const;
    int GetHungryMax() const;
    void AddHealth(int d);
    bool IsFullHealth() const { return GetPlayerAsset(ASSET_HEALTH) >= GetHealthMax(); }
    void RecoverHealth() { SetPlayerAsset(ASSET_HEALTH, GetHealthMax()); }
    bool IsDie() const { return GetPlayerAsset(ASSET_HEALTH) == 0; }

    // --- run state ---
    void GameOver() { gameOver = true; }
    bool IsGameOver() const { return gameOver; }
    void Clear() { cleared = true; }
    bool IsCleared() const { return cleared; }
    void TutorialDone(int n);
    bool IsTutorialDone(int n) const;
    const char* GetPlayerName() const { return playerName.c_str(); }
    void SetPlayerName(const std::string& s) { playerName = s; }
    bool IsSecondTry() const { return secondTry; }
    // Chosen before the run starts (the title takes the settings' choice) and kept in its save.
    Difficulty GetDifficulty() const { return difficulty; }
    void SetDifficulty(Difficulty value) { difficulty = value; }
    const char* GetExName() const { return exName.c_str(); }
    int32_t GetSucceedPoint() const { return succeedPoint; }
    void SucceedEnd() { succeedPoint = 0; }
    void SetGameMain(GameMainHost* m) { gameMain = m; }
    GameMainHost* GetGameMain() const { return gameMain; }
    // One more sin; at 10 the worker is wanted, at every further ten the bounty rises.
    void IncreaseSin();
    void ClearData() override;

    // --- skills (game_data_skills.cpp) ---
    const SkillList& GetSkillList() const { return skills; }
    Skill* FindSkill(std::string_view id) const;
    Skill* FindSkill(const SkillData* data) const;
    int GetSkillLevel(std::string_view id) const;
    bool IsSkillMaster(std::string_view id) const;
    int GetTotalSkillLevel() const;
    // The price in extra points of the next level of any skill: 5 more per level learned,
    // at most 50.
    int GetNextSkillPoint() const { return GetNextSkillPoint(GetTotalSkillLevel()); }
    static int GetNextSkillPoint(int levels);
    int GetTotalSkillPoint() const;
    Skill* GetRootSkill(Skill* skill) const;
    std::string GetTopSkill() const;
    int GetPsychicPoint() const;
    // Pays for and learns one level; a level in the crime branch is a sin. False when the
    // skill cannot be raised.
    bool LevelUpSkill(Skill* skill);

    // --- items and relatives (game_data_items.cpp) ---
    const ItemList& GetItemList() const { return items; }
    ItemAsset* GetItemAsset(const Item* item) const;
    ItemAsset* GetItemAsset(std::string_view id) const;
    void AddItem(const Item* item, int n = 1);
    void AddItem(std::string_view id, int n = 1);
    void AddItem(std::string_view id, int n, float buyValue);
    int GetItemCount(std::string_view id) const;
    int GetTotalItemCount() const;
    const RelativeList& GetRelativeList() const { return relatives; }
    Relative* AddRandomRelative();
    void AddRelative(int type, int age);
    void AddRelative(const Json::Value& object);
    void EraseRelative(Relative* r);

    // --- economy (economy.cpp) ---
    int GetPay() const;
    static int GetDeposit() { return 0; }
    int GetHouseFee() const { return -GetPlayerAsset(ASSET_HOUSE_FEE); }
    int GetStockMoney() const;
    int GetStealMoney() const;
    int GetKalvexa() const;
    void SetRecentInterest(int32_t n) { recentInterest = n; }
    int32_t GetRecentInterest() const { return recentInterest; }
    // This week's interest on the money in hand.
    int GetInterest() const;
    // The end-of-week account before the account screen: interest, pay into the unpaid
    // wages, house fee, dividends, stolen money. Prices move later, with ChangeStockCost.
    void SettleWeek();
    void ChangeStockCost();
    float GetEarningRate(const ItemAsset* asset) const;
    // Empty at a rate of exactly 0, and then the colour is left as the caller set it.
    std::string GetEarningRateText(const ItemAsset* asset, engine::Color3B& colour) const;
    static int GetTrialWinRate();
    void TryAutoRecover();

    // --- the save file's view (game_data_save.cpp) ---
    void LoadCore(Json::Value& root) override;
    void SaveCore(Json::Value& root, Json::Value& info) override;

  private:
    void NewGameCore(const std::string& exName, int points);
    int StockIndexOf(const Item* item) const;
    void IndexRun();

    std::string playerName;
    Asset assets[ASSET_COUNT];
    int32_t day = 0;
    bool gameOver = false;
    bool cleared = false;
    bool tutorialDone[kTutorialCount] = {};
    RelativeList relatives;
    ItemList items;
    SkillList skills;
    GameMainHost* gameMain = nullptr;
    int32_t succeedPoint = 0;
    std::string exName;
    bool secondTry = false;
    Difficulty difficulty = Difficulty::Normal;
    int32_t recentInterest = 0;

    // Lookups by ID, hashed because the hourly rules ask for skills by name; the keys view
    // the records' own IDs. The first entry wins when the content repeats an ID.
    std::unordered_map<std::string_view, Skill*> skillByID;
    std::unordered_map<const SkillData*, Skill*> skillByData;
    std::unordered_map<std::string_view, ItemAsset*> itemByID;
    std::unordered_map<const Item*, ItemAsset*> itemByData;
    ItemAsset* stockAssets[kStockCount] = {};
};
