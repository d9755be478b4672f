/*
 * Fills the catalogue tables of the game state from JSON content files and answers lookups in
 * them. Each reader parses one file, walks its top-level array and builds a record per element, so
 * a bad file adds nothing and the other tables still fill. The tables own the records and the
 * lookups hand out plain pointers or references into them. Items, mini events and ending pages are
 * appended without clearing what is already there.
 */
#include "content/game_state.h"

#include <algorithm>

#include "content/game_setting.h"
#include "content/json_io.h"
#include "engine/base/log.h"

namespace {

// A file that is missing or does not parse contributes nothing: each file gets its own
// tree, so a damaged file can never be read as the one before it.
Json::Value ReadContentFile(const char* path) {
    Json::Value root;
    if (!ParseJson(path, root)) return Json::Value(Json::arrayValue);
    return root;
}

// Far above the game's eleven endings; it keeps a mistyped number from sizing the table.
const int kEndingLimit = 1000;

}  // namespace

void GameState::ReadJsonData() {
    ReadSystemStrings();
    ReadResources();
    ReadItems();
    ReadMiniEvents();
    ReadSkills();
    ReadEndings();
}

void GameState::ReadSystemStrings() {
    const std::string language = GameSetting::getInstance().GetLanguageID();
    Json::Value root = ReadContentFile("data/system.json");
    for (const Json::Value& element : AsArray(root)) {
        // The language ID is itself the key of the text inside each element. A text missing in
        // that language is stored as empty, and a repeated ID keeps the last one.
        systemStrings[JsonString(element, "ID")] = JsonString(element, language.c_str());
    }
}

void GameState::ReadResources() {
    Json::Value root = ReadContentFile("data/resource.json");
    for (const Json::Value& element : AsArray(root)) {
        resources[JsonString(element, "ID")] = ResourceData(JsonString(element, "PATH"));
    }
}

void GameState::ReadItems() {
    Json::Value root = ReadContentFile("data/item.json");
    const Json::Value& list = AsArray(root);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        items.emplace_back(new Item(list[i]));
        // The number is the element's position in the file, so the third item gets 2.
        items.back()->SetItemNo(static_cast<int>(i));
    }
}

void GameState::ReadMiniEvents() {
    Json::Value root = ReadContentFile("data/mini_event.json");
    for (const Json::Value& element : AsArray(root)) miniEvents.emplace_back(new MiniEvent(element));
}

void GameState::ReadSkills() {
    Json::Value root = ReadContentFile("data/skill.json");
    for (const Json::Value& element : AsArray(root)) {
        std::unique_ptr<SkillData> skill(new SkillData(element));
        std::string id = skill->GetID();
        // A repeated ID frees the earlier record here, so no pointer to a record may be kept
        // before the loop ends.
        skillDataMap[id] = std::move(skill);
    }
    // Runs after the loop because a skill may need one that stands later in the file.
    for (auto& entry : skillDataMap) entry.second->CheckNeedSkill();
}

void GameState::ReadEndings() {
    Json::Value root = ReadContentFile("data/ending.json");
    const Json::Value& list = AsArray(root);
    endingMax = 0;
    for (const Json::Value& element : list) {
        int ending = JsonInt(element, "ENDING");
        // This first pass only finds the size: endings 0, 3 and 1 give 4, and slot 2 stays an
        // empty list.
        if (ending >= 0 && ending < kEndingLimit && ending >= endingMax) endingMax = ending + 1;
    }
    endings.resize(static_cast<size_t>(endingMax));
    for (const Json::Value& element : list) {
        int ending = JsonInt(element, "ENDING");
        // The same range as in the sizing pass, which keeps the index below endingMax. A page
        // without ENDING reads as 0 and joins ending 0.
        if (ending < 0 || ending >= kEndingLimit) {
            engine::Log("Ignored ending page : %d", ending);
            continue;
        }
        endings[static_cast<size_t>(ending)].emplace_back(new EndingData(element));
    }
}

Item* GameState::GetItem(const std::string& id) const {
    // With a repeated ID the first item wins, whereas the skill map keeps the last record.
    for (const auto& item : items) {
        if (id == item->GetID()) return item.get();
    }
    return nullptr;
}

SkillData* GameState::GetSkillData(const std::string& id) const {
    auto found = skillDataMap.find(id);
    return found == skillDataMap.end() ? nullptr : found->second.get();
}

const GameState::EndingPages& GameState::GetEndingData(int n) const {
    // Static, so the reference returned for an unknown ending stays valid after the call.
    static const EndingPages none;
    if (n < 0 || n >= static_cast<int>(endings.size())) return none;
    return endings[static_cast<size_t>(n)];
}
