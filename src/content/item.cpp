/*
 * Builds an item from its JSON element and turns the TYPE and EFFECT texts into enum values. An
 * item stores just the keys of its name and help; the catalogue is asked for the texts at each
 * call, so they follow the strings currently loaded.
 */
#include "content/item.h"

#include "content/game_state.h"
#include "content/json_io.h"

Item::Item(const Json::Value& element)
    : id(JsonString(element, "ID")),
      content(JsonString(element, "CONTENT")),
      cost(JsonInt(element, "COST")),
      type(TypeFromText(JsonString(element, "TYPE"))),
      effect(EffectFromText(JsonString(element, "EFFECT"))),
      value(JsonInt(element, "VALUE")),
      image(JsonString(element, "IMAGE")),
      needSkillName(JsonString(element, "SKILL")),
      needSkillLevel(JsonInt(element, "SKILL_LV")) {}

const char* Item::GetName() const {
    return GameState::getInstance().GetSystemString(id);
}

const char* Item::GetHelp() const {
    return GameState::getInstance().GetSystemString(content);
}

ItemType Item::TypeFromText(const std::string& text) {
    if (text == "USE") return ITEM_TYPE_USE;
    if (text == "EQUIP") return ITEM_TYPE_EQUIP;
    return ITEM_TYPE_NONE;
}

ItemEffect Item::EffectFromText(const std::string& text) {
    // The position in this table is the enum value: "FOOD" at index 3 becomes ITEM_EFFECT_FOOD.
    // The order must match ItemEffect.
    static const char* const kEffects[] = {"HP",    "DOLL",  "EXTRA", "FOOD",
                                           "STOCK", "BRIBE", "LOTTO", "LETTER"};
    for (int code = 0; code < static_cast<int>(sizeof kEffects / sizeof kEffects[0]); ++code) {
        if (text == kEffects[code]) return static_cast<ItemEffect>(code);
    }
    return ITEM_EFFECT_NONE;
}
