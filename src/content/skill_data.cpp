/*
 * Reads a skill record from its JSON element and looks its texts up by ID at each call, keeping no
 * copy; the prerequisite link stays null until CheckNeedSkill resolves it.
 */
#include "content/skill_data.h"

#include "content/game_state.h"
#include "content/json_io.h"

SkillData::SkillData(const Json::Value& element)
    : id(JsonString(element, "ID")),
      needID(JsonString(element, "NEED")),
      image(JsonString(element, "IMAGE")),
      max(JsonInt(element, "MAX")) {}

const char* SkillData::GetName() const {
    return GameState::getInstance().GetSystemString(id);
}

const char* SkillData::GetHelp() const {
    return GameState::getInstance().GetSystemString("HELP_" + id);
}

void SkillData::CheckNeedSkill() {
    needSkill = needID.empty() ? nullptr : GameState::getInstance().GetSkillData(needID);
}
