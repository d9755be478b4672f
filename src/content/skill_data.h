#pragma once
// A node of the skill tree as the content describes it. The run's level of it is a Skill.
#include <json/json.h>

#include <string>

class SkillData {
  public:
    explicit SkillData(const Json::Value& element);

    const char* GetID() const { return id.c_str(); }
    const char* GetName() const;  // the text of the ID
    const char* GetHelp() const;  // the text of "HELP_" + ID
    const char* GetImagePath() const { return image.c_str(); }
    const char* GetNeedID() const { return needID.c_str(); }
    // Null when NEED is empty or names no skill of the catalogue.
    SkillData* GetNeedSkill() const { return needSkill; }
    int GetMax() const { return max; }
    // Links NEED to its record; run once every record of the file exists.
    void CheckNeedSkill();

  private:
    std::string id;
    std::string needID;
    SkillData* needSkill = nullptr;
    std::string image;
    int max = 0;
};
