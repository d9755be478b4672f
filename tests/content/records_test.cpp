/*
 * Checks the records that the catalogue builds from its content files: items, skills and mini
 * events. Items and mini events stay in file order, and an item's number is its place in that
 * order; skills are found by ID and point at the record of the skill they need. Texts that name a
 * type, an effect or an event are turned into numbers, and a text that matches nothing gets the
 * value for none or unknown, not an error.
 */
#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"

namespace {

using RecordsTest = CatalogueTest;

TEST_F(RecordsTest, ItemsKeepFileOrderAndReadEveryKey) {
    GameState& catalogue = Load();
    const auto& items = catalogue.GetItemList();
    ASSERT_EQ(items.size(), 12u);
    // The number is the index, so putting a new item in the middle of the file renumbers the items
    // behind it.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->GetItemNo(), static_cast<int>(i));

    const Item& doll = *items[3];
    EXPECT_STREQ(doll.GetID(), "ITEM_DOLL");
    EXPECT_EQ(doll.GetCost(), 100);
    EXPECT_EQ(doll.GetType(), ITEM_TYPE_EQUIP);
    EXPECT_EQ(doll.GetEffect(), ITEM_EFFECT_DOLL);
    EXPECT_EQ(doll.GetValue(), 1);
    // The record keeps the frame mark in its path; the mark is not stripped here as it is in
    // ResourceData.
    EXPECT_STREQ(doll.GetImagePath(), "#doll.png");
    EXPECT_STREQ(doll.GetNeedSkillName(), "S_LUCK");
    EXPECT_EQ(doll.GetNeedSkillLevel(), 2);
    // Absent keys read as empty.
    EXPECT_STREQ(items[0]->GetNeedSkillName(), "");
    EXPECT_EQ(items[4]->GetValue(), 0);

    // Two items share this ID. Both have a place in the list and a number of their own, but a
    // lookup by ID gives the first, which is the opposite of resources, where the later element
    // wins.
    const Item* medicine = catalogue.GetItem("ITEM_MEDICINE");
    ASSERT_NE(medicine, nullptr);
    EXPECT_EQ(medicine->GetItemNo(), 0);  // the first of two with this ID
    EXPECT_STREQ(medicine->GetName(), "Painkiller");
    EXPECT_STREQ(medicine->GetHelp(), "Restores 30 health");
    EXPECT_EQ(catalogue.GetItem("ITEM_NONE"), nullptr);
    EXPECT_EQ(catalogue.GetItem("item_medicine"), nullptr);
}

// Neither case nor spaces are forgiven: "hp" and "HP " both give no effect, so a slip in the
// content file yields an item that loads but does nothing by its effect.
TEST_F(RecordsTest, TypeAndEffectTextsMatchExactly) {
    const struct {
        const char* text;
        int effect;
    } effects[] = {{"HP", ITEM_EFFECT_HP},       {"DOLL", ITEM_EFFECT_DOLL},     {"EXTRA", ITEM_EFFECT_EXTRA},
                   {"FOOD", ITEM_EFFECT_FOOD},   {"STOCK", ITEM_EFFECT_STOCK},   {"BRIBE", ITEM_EFFECT_BRIBE},
                   {"LOTTO", ITEM_EFFECT_LOTTO}, {"LETTER", ITEM_EFFECT_LETTER}, {"hp", ITEM_EFFECT_NONE},
                   {"HP ", ITEM_EFFECT_NONE},    {"", ITEM_EFFECT_NONE}};
    for (const auto& c : effects) EXPECT_EQ(Item::EffectFromText(c.text), c.effect) << c.text;
    EXPECT_EQ(Item::TypeFromText("USE"), ITEM_TYPE_USE);
    EXPECT_EQ(Item::TypeFromText("EQUIP"), ITEM_TYPE_EQUIP);
    EXPECT_EQ(Item::TypeFromText("use"), ITEM_TYPE_NONE);

    GameState& catalogue = Load();
    EXPECT_EQ(catalogue.GetItem("ITEM_HERB")->GetEffect(), ITEM_EFFECT_NONE);
    EXPECT_EQ(catalogue.GetItem("ITEM_LETTER")->GetType(), ITEM_TYPE_NONE);
}

TEST_F(RecordsTest, SkillPrerequisitesResolveToRecords) {
    GameState& catalogue = Load();
    SkillData* root = catalogue.GetSkillData("S_ROOT");
    ASSERT_NE(root, nullptr);
    // The addresses are compared, not the IDs: a prerequisite must be the very record that the
    // catalogue hands out, so that both ways lead to the same object.
    EXPECT_EQ(catalogue.GetSkillData("S_BODY")->GetNeedSkill(), root);
    EXPECT_EQ(catalogue.GetSkillData("S_HEALTH")->GetNeedSkill(), catalogue.GetSkillData("S_BODY"));
    EXPECT_EQ(root->GetNeedSkill(), nullptr);
    // A null pointer stands both for a skill that needs none and for one whose named prerequisite
    // does not exist; callers can't tell the two apart by it.
    EXPECT_EQ(catalogue.GetSkillData("S_REBIRTH")->GetNeedSkill(), nullptr);
    EXPECT_EQ(catalogue.GetSkillData("S_STRAY")->GetNeedSkill(), nullptr);  // names no skill
    EXPECT_EQ(catalogue.GetSkillData("S_NOWHERE"), nullptr);
    EXPECT_EQ(catalogue.GetSkillDataMap().count("S_NOWHERE"), 0u);  // looking up inserts nothing

    SkillData* health = catalogue.GetSkillData("S_HEALTH");
    EXPECT_EQ(health->GetMax(), 5);
    EXPECT_STREQ(health->GetName(), "Workout");
    EXPECT_STREQ(health->GetHelp(), "Maximum health +5");
    EXPECT_STREQ(health->GetImagePath(), "#health.png");
}

TEST_F(RecordsTest, MiniEventsRunTheirEventNumbers) {
    GameState& catalogue = Load();
    const auto& events = catalogue.GetMiniEventList();
    ASSERT_EQ(events.size(), 9u);
    EXPECT_STREQ(events[0]->GetID(), "ME_YOGURT");
    EXPECT_STREQ(events[0]->GetName(), "Yogurt");
    // The hour and the number are separate: the hour is read from the file, while the number
    // follows from the ID.
    EXPECT_EQ(events[0]->GetEventTime(), 9);
    EXPECT_EQ(events[0]->GetEventNumber(), 21);
    EXPECT_EQ(events[1]->GetEventNumber(), 32);
    EXPECT_EQ(events[8]->GetEventNumber(), 50);  // unknown: a number no event uses
    const struct {
        const char* id;
        int number;
    } cases[] = {{"ME_AMWAY", 25}, {"ME_PRESENT", 37},  {"ME_EXTRA_GOD", 40},
                 {"ME_BRAWL", 48}, {"ME_BLACKOUT", 49}, {"me_yogurt", 50},
                 {"", 50}};
    // The match is exact here too: "ME_YOGURT" gives 21, but "me_yogurt" and an empty ID give 50.
    for (const auto& c : cases) EXPECT_EQ(MiniEvent::EventNumberFromID(c.id), c.number) << c.id;
}

}  // namespace
