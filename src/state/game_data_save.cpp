#include <cfloat>
#include <cmath>

#include "content/item.h"
#include "content/json_io.h"
#include "content/skill_data.h"
#include "state/game_data.h"
#include "state/player_name.h"
#include "state/save_slots.h"

namespace {

// A flag of the tutorial array: anything but true or a non-zero number reads false.
bool FlagAt(const Json::Value& flags, Json::ArrayIndex i) {
    if (i >= flags.size()) return false;
    const Json::Value& flag = flags[i];
    return (flag.isBool() || flag.isNumeric()) && flag.asBool();
}

// A buy value from the file as the float the run keeps; a value no float can hold reads 0
// rather than being converted out of range.
float BuyValue(const Json::Value& item) {
    double value = JsonDouble(item, "VALUE");
    if (!std::isfinite(value) || value > FLT_MAX || value < -FLT_MAX) return 0.0f;
    return static_cast<float>(value);
}

// A saved day lies within the year: week 53, whose first commute ends the run, is the last
// a save can be made in. A day outside would index the week's plan from a negative day of
// the week, or overflow the day counter.
constexpr int32_t kLastSavedDay = 53 * 7 - 1;
constexpr int kLastRelativeType = 3;

int32_t Clamp(int32_t value, int32_t lo, int32_t hi) {
    return value < lo ? lo : value > hi ? hi : value;
}

}  // namespace

void GameData::SaveCore(Json::Value& root, Json::Value& info) {
    info["DAY"] = day;
    info["GAMEOVER"] = gameOver;
    info["CLEAR"] = cleared;
    info["EXTRA"] = save_file::InheritancePoints(GetTotalSkillPoint(), GetPlayerAsset(ASSET_EXTRA),
                                                 GetSkillLevel("S_REBIRTH"));
    info["NAME"] = playerName;

    for (int id = 0; id < ASSET_COUNT; ++id) root[assets[id].GetName()] = assets[id].Get();
    root["NAME"] = playerName;
    root["DAY"] = day;
    root["GAMEOVER"] = gameOver;
    root["CLEAR"] = cleared;
    // Written only for Relaxed: a save without the key is a Normal run, as every save made
    // before there was a choice.
    if (difficulty != Difficulty::Normal) root["DIFFICULTY"] = ToInt(difficulty);
    // The title tells a run with relatives from one without by the key alone.
    if (!relatives.empty()) {
        Json::Value& list = root["RELATIVE"] = Json::Value(Json::arrayValue);
        for (const auto& relative : relatives) {
            Json::Value object(Json::objectValue);
            relative->Save(object);
            list.append(object);
        }
    }
    Json::Value& itemList = root["ITEM"] = Json::Value(Json::arrayValue);
    for (const auto& asset : items) {
        Json::Value object(Json::objectValue);
        object["ID"] = asset->GetData()->GetID();
        object["COUNT"] = asset->GetCount();
        object["VALUE"] = static_cast<double>(asset->GetBuyValue());
        itemList.append(object);
    }
    Json::Value& skillList = root["SKILL"] = Json::Value(Json::arrayValue);
    for (const auto& skill : skills) {
        Json::Value object(Json::objectValue);
        object["ID"] = skill->GetData()->GetID();
        object["LV"] = skill->GetLevel();
        skillList.append(object);
    }
    Json::Value& flags = root["TUTORIAL"] = Json::Value(Json::arrayValue);
    for (bool done : tutorialDone) flags.append(done);
}

// Every read goes through the typed accessors: a damaged but parsable file gives zeros and
// empty texts where its values have the wrong kind, never an exception. The day, the skill
// levels and the relatives' types are brought within the ranges the rules index and sum
// by, so a damaged or edited file cannot take a rule outside them.
void GameData::LoadCore(Json::Value& root) {
    for (int id = 0; id < ASSET_COUNT; ++id) assets[id].Set(JsonInt(root, assets[id].GetName().c_str()));
    playerName = CleanPlayerName(JsonString(root, "NAME"));
    day = Clamp(JsonInt(root, "DAY"), 0, kLastSavedDay);
    gameOver = JsonBool(root, "GAMEOVER");
    cleared = JsonBool(root, "CLEAR");
    difficulty = DifficultyFromInt(JsonInt(root, "DIFFICULTY"));
    for (const Json::Value& relative : JsonArray(root, "RELATIVE")) {
        Relative read(relative);
        AddRelative(Clamp(read.GetType(), 0, kLastRelativeType), read.GetAge());
    }
    for (const Json::Value& item : JsonArray(root, "ITEM")) {
        AddItem(JsonString(item, "ID"), JsonInt(item, "COUNT"), BuyValue(item));
    }
    for (const Json::Value& entry : JsonArray(root, "SKILL")) {
        Skill* skill = FindSkill(JsonString(entry, "ID"));
        if (skill == nullptr) continue;
        int max = skill->GetData()->GetMax();
        skill->SetLevel(Clamp(JsonInt(entry, "LV"), 0, max > 0 ? max : 0));
    }
    const Json::Value& flags = JsonArray(root, "TUTORIAL");
    for (int i = 0; i < kTutorialCount; ++i)
        tutorialDone[i] = FlagAt(flags, static_cast<Json::ArrayIndex>(i));
}
