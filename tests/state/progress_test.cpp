#include <gtest/gtest.h>

#include <cstdio>

#include "support/catalogue_fixture.h"

namespace {

using ProgressTest = CatalogueTest;

TEST_F(ProgressTest, FirstStartOffersTheContentsNameAndNoHistory) {
    GameState& catalogue = Load(GameSetting::LANGUAGE_KOR);
    EXPECT_STREQ(catalogue.GetDefaultName(), "김대리");
    EXPECT_EQ(catalogue.GetDeathCount(), 0);
    EXPECT_FALSE(catalogue.IsClear());
    EXPECT_TRUE(catalogue.GetTombList().empty());
    EXPECT_FALSE(WritableExists("extra.json"));  // reading writes nothing
    EXPECT_TRUE(log_.empty());
}

TEST_F(ProgressTest, ClearsAreWrittenOnceAndInOrder) {
    GameState& catalogue = Load();
    catalogue.AddClear(3);
    EXPECT_EQ(ReadWritable("extra.json"), R"({"CLEAR":[3],"DEATH":0,"NAME":"Mr. Kim"})");
    std::remove((writable_ + "extra.json").c_str());
    catalogue.AddClear(3);  // already reached: nothing is written
    EXPECT_FALSE(WritableExists("extra.json"));

    catalogue.AddClear(5);
    catalogue.AddClear(2);
    Json::Value extra;
    ASSERT_TRUE(ReadJson("extra.json", extra));
    EXPECT_EQ(CompactJson(extra["CLEAR"]), "[2,3,5]");
    EXPECT_TRUE(catalogue.IsClear());
    EXPECT_TRUE(catalogue.IsClear(5));
    EXPECT_FALSE(catalogue.IsClear(4));
    EXPECT_FALSE(WritableExists("tmp.json"));
}

TEST_F(ProgressTest, DeathsAndTombsOutliveTheProcess) {
    GameState& catalogue = Load();
    catalogue.IncreaseDeathCount();
    catalogue.AddTomb("Mr. Kim", 12, 1800, 0);
    catalogue.IncreaseDeathCount();
    catalogue.AddTomb("이과장", 3, 150, 7);
    catalogue.SetDefaultName("Mr. Park");
    EXPECT_EQ(ReadWritable("tomb.json"), R"({"TOMB":[{"DAY":12,"MONEY":1800,"NAME":"Mr. Kim","REASON":0},)"
                                         R"({"DAY":3,"MONEY":150,"NAME":"이과장","REASON":7}]})");

    GameState::Reset();
    GameState& restarted = Load();
    EXPECT_EQ(restarted.GetDeathCount(), 2);
    EXPECT_STREQ(restarted.GetDefaultName(), "Mr. Park");
    const auto& tombs = restarted.GetTombList();
    ASSERT_EQ(tombs.size(), 2u);
    EXPECT_EQ(tombs[0].name, "Mr. Kim");
    EXPECT_EQ(tombs[0].day, 12);
    EXPECT_EQ(tombs[0].money, 1800);
    EXPECT_EQ(tombs[0].reason, 0);
    EXPECT_EQ(tombs[1].name, "이과장");
    EXPECT_EQ(tombs[1].reason, 7);
}

TEST_F(ProgressTest, TombListIsReplacedWithoutWritingUntilSaved) {
    GameState& catalogue = Load();
    catalogue.AddTomb("A", 1, 0, 1);
    catalogue.AddTomb("B", 2, 0, 2);
    std::vector<GameState::TombData> kept = {catalogue.GetTombList()[1]};
    catalogue.SetTomb(kept);
    EXPECT_EQ(catalogue.GetTombList().size(), 1u);
    Json::Value stored;
    ASSERT_TRUE(ReadJson("tomb.json", stored));
    EXPECT_EQ(stored["TOMB"].size(), 2u);
    catalogue.SaveTomb();
    ASSERT_TRUE(ReadJson("tomb.json", stored));
    ASSERT_EQ(stored["TOMB"].size(), 1u);
    EXPECT_EQ(stored["TOMB"][0]["NAME"].asString(), "B");
}

TEST_F(ProgressTest, DamagedProgressFilesStartOver) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [1], "DEATH": )");
    WriteFile(writable_ + "tomb.json", R"({"TOMB": "none"})");
    GameState& catalogue = Load();
    EXPECT_STREQ(catalogue.GetDefaultName(), "Mr. Kim");
    EXPECT_EQ(catalogue.GetDeathCount(), 0);
    EXPECT_FALSE(catalogue.IsClear());
    EXPECT_TRUE(catalogue.GetTombList().empty());
    EXPECT_EQ(log_, (std::vector<std::string>{"open failed : \n " + writable_ + "extra.json"}));
}

TEST_F(ProgressTest, ProgressOfTheWrongShapeReadsAsEmpty) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [4, "x", 1.5, [2]], "DEATH": "many"})");
    WriteFile(writable_ + "tomb.json", R"({"TOMB": [{"NAME": 3, "DAY": "x"}, 5]})");
    GameState& catalogue = Load();
    EXPECT_TRUE(catalogue.IsClear(4));
    EXPECT_TRUE(catalogue.IsClear(1));
    EXPECT_TRUE(catalogue.IsClear(0));  // what could not be read as a number
    EXPECT_EQ(catalogue.GetDeathCount(), 0);
    EXPECT_STREQ(catalogue.GetDefaultName(), "");
    ASSERT_EQ(catalogue.GetTombList().size(), 2u);
    EXPECT_EQ(catalogue.GetTombList()[0].name, "3");
    EXPECT_EQ(catalogue.GetTombList()[1].day, 0);
}

TEST_F(ProgressTest, DeathCountAtTheTopOfTheRangeStaysThere) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [], "NAME": "A", "DEATH": 2147483647})");
    GameState& catalogue = Load();
    catalogue.IncreaseDeathCount();
    EXPECT_EQ(catalogue.GetDeathCount(), 2147483647);
    Json::Value extra;
    ASSERT_TRUE(ReadJson("extra.json", extra));
    EXPECT_EQ(extra["DEATH"].asInt(), 2147483647);
}

TEST_F(ProgressTest, ReloadingAfterALanguageChangeKeepsTheClears) {
    GameState& catalogue = Load();
    catalogue.AddClear(1);
    catalogue.Release();
    catalogue.Init();
    EXPECT_EQ(catalogue.GetClears(), (std::set<int>{1}));
}

}  // namespace
