// The progress that outlives every run: endings reached, deaths, the name offered for the
// next worker ("extra.json") and one tomb per death ("tomb.json"). Both files are written
// whole, at once, whenever they change, and kept like saves: the file each write replaces
// is kept as the previous generation, and a damaged file is moved aside and the previous
// one read instead, with a word to the player (kept_files.h).
#include <climits>

#include "content/game_state.h"
#include "content/json_io.h"
#include "content/kept_files.h"
#include "state/player_name.h"

namespace {
const char* const kExtraFile = "extra.json";
const char* const kTombFile = "tomb.json";

// What the title says once when a progress file was found damaged.
void NoteDamage(kept_file::Found found, const char* restoredKey, const char* resetKey) {
    if (found == kept_file::Found::Previous) kept_file::AddNotice(restoredKey);
    if (found == kept_file::Found::Damaged) kept_file::AddNotice(resetKey);
}

}  // namespace

void GameState::ReadGameData() {
    Json::Value root;
    kept_file::Found found = kept_file::ReadJsonObject(kExtraFile, true, root);
    NoteDamage(found, "PROGRESS_RESTORED", "PROGRESS_RESET");
    if (found == kept_file::Found::Read || found == kept_file::Found::Previous) {
        for (const Json::Value& ending : JsonArray(root, "CLEAR")) clears.insert(JsonToInt(ending));
        // Only endings the file also lists as reached: an edited list cannot add one.
        for (const Json::Value& ending : JsonArray(root, "CLEAR_RELAXED")) {
            if (clears.count(JsonToInt(ending)) != 0) relaxedClears.insert(JsonToInt(ending));
        }
        defaultName = CleanPlayerName(JsonString(root, "NAME"));
        deathCount = JsonInt(root, "DEATH");
    } else {
        // First start, or a file that no longer parses and no copy before it.
        defaultName = GetSystemString("DEFAULT_NAME");
        deathCount = 0;
    }
}

void GameState::SaveExtra() {
    Json::Value root(Json::objectValue);
    Json::Value& list = root["CLEAR"] = Json::Value(Json::arrayValue);
    for (int ending : clears) list.append(ending);
    // Absent while every ending was reached on Normal: the file stays as it always was.
    if (!relaxedClears.empty()) {
        Json::Value& relaxed = root["CLEAR_RELAXED"] = Json::Value(Json::arrayValue);
        for (int ending : relaxedClears) relaxed.append(ending);
    }
    root["NAME"] = defaultName;
    root["DEATH"] = deathCount;
    kept_file::WriteJsonObject(kExtraFile, root, true);
}

void GameState::AddClear(int ending, Difficulty difficulty) {
    bool first = clears.insert(ending).second;
    bool changed = first;
    if (difficulty == Difficulty::Relaxed && first) relaxedClears.insert(ending);
    if (difficulty == Difficulty::Normal) changed = relaxedClears.erase(ending) != 0 || changed;
    if (changed) SaveExtra();
}

// The count comes from a file the player can edit; at the top of the int range it stays.
void GameState::IncreaseDeathCount() {
    if (deathCount < INT_MAX) ++deathCount;
    SaveExtra();
}

void GameState::SetDefaultName(const std::string& name) {
    defaultName = name;
    SaveExtra();
}

void GameState::ReadTomb() {
    tombs.clear();
    Json::Value root;
    kept_file::Found found = kept_file::ReadJsonObject(kTombFile, true, root);
    NoteDamage(found, "TOMBS_RESTORED", "TOMBS_RESET");
    if (found != kept_file::Found::Read && found != kept_file::Found::Previous) return;
    for (const Json::Value& element : JsonArray(root, "TOMB")) {
        TombData tomb;
        tomb.name = CleanPlayerName(JsonString(element, "NAME"));
        tomb.day = JsonInt(element, "DAY");
        tomb.money = JsonInt(element, "MONEY");
        tomb.reason = JsonInt(element, "REASON");
        tomb.difficulty = DifficultyFromInt(JsonInt(element, "DIFFICULTY"));
        tombs.push_back(tomb);
    }
}

void GameState::AddTomb(const std::string& name, int day, int money, int reason, Difficulty difficulty) {
    TombData tomb;
    tomb.name = name;
    tomb.day = day;
    tomb.money = money;
    tomb.reason = reason;
    tomb.difficulty = difficulty;
    tombs.push_back(tomb);
    SaveTomb();
}

void GameState::SaveTomb() {
    Json::Value root(Json::objectValue);
    Json::Value& list = root["TOMB"] = Json::Value(Json::arrayValue);
    for (const TombData& tomb : tombs) {
        Json::Value element(Json::objectValue);
        element["NAME"] = tomb.name;
        element["DAY"] = tomb.day;
        element["MONEY"] = tomb.money;
        element["REASON"] = tomb.reason;
        if (tomb.difficulty != Difficulty::Normal) element["DIFFICULTY"] = ToInt(tomb.difficulty);
        list.append(element);
    }
    kept_file::WriteJsonObject(kTombFile, root, true);
}
