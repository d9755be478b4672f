/*
 * Sets up a run, starts it afresh and keeps its numbered quantities within bounds. Init comes
 * first: it names the assets, builds the skill and item entries and indexes them, and the health
 * and hunger limits then read skill levels through that index. Both ways to start a run set
 * secondTry and meet in NewGameCore. Health and sin change through the range-checked asset calls,
 * and crossing a sin threshold also queues an event on the main screen.
 */
#include "state/game_data.h"

#include <algorithm>
#include <cstdint>

#include "content/game_state.h"
#include "state/event_data.h"

namespace {

// Rows are matched to AssetID by position, so a new asset must take the same place in both.
// SaveCore and LoadCore use the name as the JSON key, so renaming one loses that value from
// existing saves.
struct AssetKeys {
    const char* name;
    const char* image;
};

// Asset 25 keeps the name "NONE": that is its key in the save file.
const AssetKeys kAssetKeys[GameData::ASSET_COUNT] = {
    {"ABILITY_MONEY", "MONEY_MARK"},
    {"ABILITY_KALVEXA", "MONEY_MARK"},
    {"ABILITY_HEALTH", "HEALTH_MARK"},
    {"ABILITY_EXTRA", "EXTRA_MARK"},
    {"BOSS_SKILL1", "INSIGHT_MARK"},
    {"BOSS_SKILL2", "TEMPERANCE_MARK"},
    {"BOSS_SKILL3", "PSYCHIC_MARK"},
    {"BOSS_SKILL4", "MOVE_SEE_MARK"},
    {"BOSS_SKILL5", "IRON_HEART"},
    {"BOSS_SKILL1_EXP", ""},
    {"BOSS_SKILL2_EXP", ""},
    {"BOSS_SKILL3_EXP", ""},
    {"BOSS_SKILL4_EXP", ""},
    {"BOSS_SKILL5_EXP", ""},
    {"HOUSE_FEE", ""},
    {"WORK_DIFFICULT", ""},
    {"HUNGRY", ""},
    {"ABILITY_SIN", "SIN_MARK"},
    {"STOCK1", ""},
    {"STOCK2", ""},
    {"STOCK3", ""},
    {"STOCK4", ""},
    {"STOCK5", ""},
    {"EXTRA_HEALTH", ""},
    {"TOLERANCE", "IMMUNITY_MARK"},
    {"NONE", "BOSS_SKILL6_EXP"},
};

const int kStockAssets[GameData::kStockCount] = {GameData::ASSET_STOCK1, GameData::ASSET_STOCK2,
                                                 GameData::ASSET_STOCK3, GameData::ASSET_STOCK4,
                                                 GameData::ASSET_STOCK5};

constexpr int kWantedEvent = ToInt(EventType::Wanted);
constexpr int kWantedUpEvent = ToInt(EventType::WantedUp);

bool InRange(int id) {
    return id >= 0 && id < GameData::ASSET_COUNT;
}

}  // namespace

// Call it once per object: the skill and item lists are appended to, not replaced.
void GameData::Init() {
    for (int id = 0; id < ASSET_COUNT; ++id) {
        assets[id].SetName(kAssetKeys[id].name);
        assets[id].SetResourceID(kAssetKeys[id].image);
    }
    // The lower bound of 1 keeps a share price from reaching zero.
    for (int stock : kStockAssets) assets[stock].SetMinMax(1, Asset::kDefaultMax);

    GameState& catalogue = GameState::getInstance();
    int number = 0;
    for (const auto& entry : catalogue.GetSkillDataMap()) {
        skills.emplace_back(new Skill(entry.second.get(), number++, this));
    }
    for (const auto& item : catalogue.GetItemList()) items.emplace_back(new ItemAsset(item.get()));
    IndexRun();
}

// The maps hold raw pointers to entries owned by the unique_ptr lists. They stay valid when a list
// grows, but not when an entry is removed.
void GameData::IndexRun() {
    static const char* const kStockItems[kStockCount] = {"ITEM_STOCK1", "ITEM_STOCK2", "ITEM_STOCK3",
                                                         "ITEM_STOCK4", "ITEM_STOCK5"};
    for (const auto& skill : skills) {
        skillByID.emplace(skill->GetData()->GetID(), skill.get());
        skillByData.emplace(skill->GetData(), skill.get());
    }
    for (const auto& item : items) {
        itemByID.emplace(item->GetData()->GetID(), item.get());
        itemByData.emplace(item->GetData(), item.get());
    }
    for (int i = 0; i < kStockCount; ++i) stockAssets[i] = GetItemAsset(kStockItems[i]);
}

void GameData::NewGame() {
    // Set before the call because NewGameCore branches on it.
    secondTry = false;
    NewGameCore(std::string(), 0);
}

void GameData::NewGame(const std::string& name, int points) {
    secondTry = true;
    NewGameCore(name, points);
}

void GameData::NewGameCore(const std::string& name, int points) {
    SetPlayerAsset(ASSET_MONEY, 300);
    SetPlayerAsset(ASSET_HEALTH, GetHealthMax());
    SetPlayerAsset(ASSET_HOUSE_FEE, 50);
    SetPlayerAsset(ASSET_WORK_DIFFICULT, 1);
    for (int stock : kStockAssets) SetPlayerAsset(stock, 100);
    day = 0;
    gameOver = false;
    cleared = false;
    for (const auto& skill : skills) skill->SetLevel(0);
    if (secondTry) {
        exName = name;
        succeedPoint = points;
    } else {
        // A plain restart keeps the stored name and points; the local copy only feeds the tutorial
        // test below.
        points = succeedPoint;
    }
    // Inherited points mean the player has been here before: no tutorial.
    for (bool& done : tutorialDone) done = points >= 1;
}

int32_t GameData::GetPlayerAsset(int id) const {
    return InRange(id) ? assets[id].Get() : 0;
}

void GameData::SetPlayerAsset(int id, int32_t v) {
    if (InRange(id)) assets[id].Set(v);
}

void GameData::AddPlayerAsset(int id, int32_t d) {
    if (InRange(id) && d != 0) assets[id].Add(d);
}

std::string GameData::GetPlayerAssetName(int id) const {
    return InRange(id) ? assets[id].GetName() : std::string();
}

std::string GameData::GetPlayerAssetImage(int id) const {
    return InRange(id) ? assets[id].GetResourceID() : std::string();
}

// Callers must check for null; otherwise the pointer refers into this object and lives as long as
// it does.
const Asset* GameData::GetAsset(int id) const {
    return InRange(id) ? &assets[id] : nullptr;
}

// Base 50, plus the extra health, plus 5 per S_HEALTH level: 10 extra and level 3 give 75. The
// 64-bit sum is clamped to int.
int GameData::GetHealthMax() const {
    int64_t max = 50 + static_cast<int64_t>(GetPlayerAsset(ASSET_EXTRA_HEALTH)) +
                  5 * int64_t{GetSkillLevel("S_HEALTH")};
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, max)));
}

int GameData::GetHungryMax() const {
    // Levels come from the save file unchecked: a huge one saturates instead of wrapping.
    int64_t max = 21 + 7 * int64_t{GetSkillLevel("S_DRIP")};
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, max)));
}

void GameData::AddHealth(int d) {
    // A zero change leaves even health above the maximum untouched, where the code below would cut
    // it down.
    if (d == 0) return;
    // Added in 64 bits so a huge change cannot wrap. With 45 of 50, +10 ends at 50 and -60 at 0,
    // which IsDie reads as death.
    int64_t health = static_cast<int64_t>(GetPlayerAsset(ASSET_HEALTH)) + d;
    int64_t max = GetHealthMax();
    if (health > max) health = max;
    if (health < 0) health = 0;
    SetPlayerAsset(ASSET_HEALTH, static_cast<int32_t>(health));
}

void GameData::TutorialDone(int n) {
    if (n >= 0 && n < kTutorialCount) tutorialDone[n] = true;
}

bool GameData::IsTutorialDone(int n) const {
    return n >= 0 && n < kTutorialCount && tutorialDone[n];
}

void GameData::IncreaseSin() {
    AddPlayerAsset(ASSET_SIN, 1);
    int sin = GetPlayerAsset(ASSET_SIN);
    // Without a main screen there is no queue to tell; the sin itself still counts.
    if (gameMain == nullptr) return;
    int bounty = static_cast<int>(std::min<int64_t>(INT32_MAX, int64_t{sin} * 1000));
    if (sin == 10) {
        gameMain->AddEvent(kWantedEvent, bounty);
    } else if (sin % 10 == 0) {
        // A rise still waiting in the queue is replaced, so only the latest bounty is announced:
        // 20 sins give 20000, 30 give 30000.
        gameMain->RemoveEvent(kWantedUpEvent);
        gameMain->AddEvent(kWantedUpEvent, bounty);
    }
}

// Loading adds the saved relatives to the list, so the old ones must go first or both sets would
// remain.
void GameData::ClearData() {
    relatives.clear();
}
