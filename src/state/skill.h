#pragma once
// The run's level in one skill of the catalogue.
class SkillData;
class GameData;

class Skill {
  public:
    Skill(SkillData* data, int idNumber, GameData* owner) : data(data), idNumber(idNumber), owner(owner) {}

    SkillData* GetData() const { return data; }
    int GetLevel() const { return level; }
    void SetLevel(int n) { level = n; }
    int GetIDNumber() const { return idNumber; }

    // One level up to MAX. Paying for it is the caller's (GameData::LevelUpSkill).
    void LevelUp();
    bool IsMaster() const;
    // The run's skill for this record's prerequisite, or null.
    Skill* GetNeedSkill() const;
    // Not learnable yet: the prerequisite (other than the root) has no level.
    bool IsLock() const;
    bool IsEnableLevelUp() const;

  private:
    SkillData* data;
    int level = 0;
    int idNumber;
    GameData* owner;
};
