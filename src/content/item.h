#pragma once
// An item of the catalogue: something to buy, own, use or sell.
#include <json/json.h>

#include <string>

enum ItemType {
    ITEM_TYPE_NONE = -1,  // a TYPE text the game does not know; no rule acts on it
    ITEM_TYPE_USE = 0,
    ITEM_TYPE_EQUIP = 1,
};

enum ItemEffect {
    ITEM_EFFECT_NONE = -1,  // an EFFECT text the game does not know; no rule acts on it
    ITEM_EFFECT_HP = 0,
    ITEM_EFFECT_DOLL = 1,
    ITEM_EFFECT_EXTRA = 2,
    ITEM_EFFECT_FOOD = 3,
    ITEM_EFFECT_STOCK = 4,
    ITEM_EFFECT_BRIBE = 5,
    ITEM_EFFECT_LOTTO = 6,
    ITEM_EFFECT_LETTER = 7,
};

class Item {
  public:
    explicit Item(const Json::Value& element);

    int GetItemNo() const { return itemNo; }
    void SetItemNo(int n) { itemNo = n; }
    const char* GetID() const { return id.c_str(); }
    const char* GetName() const;  // the text of the ID
    const char* GetHelp() const;  // the text of CONTENT
    int GetCost() const { return cost; }
    // The shop prices shares at the day's share price.
    void SetCost(int n) { cost = n; }
    ItemType GetType() const { return type; }
    ItemEffect GetEffect() const { return effect; }
    int GetValue() const { return value; }
    const char* GetImagePath() const { return image.c_str(); }
    const char* GetNeedSkillName() const { return needSkillName.c_str(); }
    int GetNeedSkillLevel() const { return needSkillLevel; }

    // Exact, case-sensitive matches of the content's texts.
    static ItemType TypeFromText(const std::string& text);
    static ItemEffect EffectFromText(const std::string& text);

  private:
    int itemNo = 0;
    std::string id;
    std::string content;
    int cost = 0;
    ItemType type = ITEM_TYPE_NONE;
    ItemEffect effect = ITEM_EFFECT_NONE;
    int value = 0;
    std::string image;
    std::string needSkillName;
    int needSkillLevel = 0;
};
