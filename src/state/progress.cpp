// The progress that outlives every run: endings reached, deaths, the name offered for the
// next worker ("extra.json") and one tomb per death ("tomb.json"). Both files are written
// whole, at once, whenever they change.
#include <climits>

#include "content/game_state.h"
#include "content/json_io.h"

namespace {
const char* const kExtraFile = "extra.json";
const char* const kTombFile = "tomb.json";
}  // namespace

void GameState::ReadGameData() {
    Json::Value root;
    if (ReadJson(kExtraFile, root)) {
        for (const Json::Value& ending : JsonArray(root, "CLEAR")) clears.insert(JsonToInt(ending));
        defaultName = JsonString(root, "NAME");
        deathCount = JsonInt(root, "DEATH");
    } else {
        // First start, or a file that no longer parses.
        defaultName = GetSystemString("DEFAULT_NAME");
        deathCount = 0;
    }
}

void GameState::SaveExtra() {
    Json::Value root(Json::objectValue);
    Json::Value& list = root["CLEAR"] = Json::Value(Json::arrayValue);
    for (int ending : clears) list.append(ending);
    root["NAME"] = defaultName;
    root["DEATH"] = deathCount;
    WriteJson(kExtraFile, root);
}

void GameState::AddClear(int ending) {
    if (clears.insert(ending).second) SaveExtra();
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
    if (!ReadJson(kTombFile, root)) return;
    for (const Json::Value& element : JsonArray(root, "TOMB")) {
        TombData tomb;
        tomb.name = JsonString(element, "NAME");
        tomb.day = JsonInt(element, "DAY");
        tomb.money = JsonInt(element, "MONEY");
        tomb.reason = JsonInt(element, "REASON");
        tombs.push_back(tomb);
    }
}

void GameState::AddTomb(const std::string& name, int day, int money, int reason) {
    TombData tomb;
    tomb.name = name;
    tomb.day = day;
    tomb.money = money;
    tomb.reason = reason;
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
        list.append(element);
    }
    WriteJson(kTombFile, root);
}
