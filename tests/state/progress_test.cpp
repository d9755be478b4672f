#include <gtest/gtest.h>

#include <cstdio>

#include "content/kept_files.h"
#include "state/player_name.h"
#include "support/catalogue_fixture.h"

namespace {

using ProgressTest = CatalogueTest;

// A missing file is the normal first start, so it is not logged, and the name comes from the
// content of the chosen language.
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
    // The file is deleted so that any further write would show by bringing it back.
    std::remove((writable_ + "extra.json").c_str());
    catalogue.AddClear(3);  // already reached: nothing is written
    EXPECT_FALSE(WritableExists("extra.json"));

    // Clears are added out of order but stored sorted. The 3 also returns to the deleted file,
    // because the whole set is written from memory.
    catalogue.AddClear(5);
    catalogue.AddClear(2);
    Json::Value extra;
    ASSERT_TRUE(ReadJson("extra.json", extra));
    EXPECT_EQ(CompactJson(extra["CLEAR"]), "[2,3,5]");
    EXPECT_TRUE(catalogue.IsClear());
    EXPECT_TRUE(catalogue.IsClear(5));
    EXPECT_FALSE(catalogue.IsClear(4));
    // No temporary file may be left behind after saving.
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

    // Reset stands in for a restart: whatever the second Load finds can only come from the files.
    // The old catalogue reference is not used after this point.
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

// An ending reached on Relaxed is marked so until it is reached on Normal; a tomb keeps the
// difficulty its worker fell on. Normal's clears and tombs are written as they always were.
TEST_F(ProgressTest, RelaxedClearsAndTombsAreMarkedAndOutliveTheProcess) {
    GameState& catalogue = Load();
    catalogue.AddClear(2);
    catalogue.AddClear(4, Difficulty::Relaxed);
    catalogue.AddClear(2, Difficulty::Relaxed);  // already reached on Normal: it stays Normal
    catalogue.AddClear(6, Difficulty::Relaxed);
    catalogue.AddClear(6);  // now reached on Normal too
    EXPECT_EQ(ReadWritable("extra.json"),
              R"({"CLEAR":[2,4,6],"CLEAR_RELAXED":[4],"DEATH":0,"NAME":"Mr. Kim"})");
    EXPECT_TRUE(catalogue.IsRelaxedClearOnly(4));
    EXPECT_FALSE(catalogue.IsRelaxedClearOnly(2));
    EXPECT_FALSE(catalogue.IsRelaxedClearOnly(6));
    catalogue.AddTomb("Kim", 3, 100, 1);
    catalogue.AddTomb("Lee", 40, 2100, 0, Difficulty::Relaxed);
    EXPECT_EQ(ReadWritable("tomb.json"),
              R"({"TOMB":[{"DAY":3,"MONEY":100,"NAME":"Kim","REASON":1},)"
              R"({"DAY":40,"DIFFICULTY":1,"MONEY":2100,"NAME":"Lee","REASON":0}]})");

    GameState::Reset();
    GameState& restarted = Load();
    EXPECT_TRUE(restarted.IsRelaxedClearOnly(4));
    EXPECT_FALSE(restarted.IsRelaxedClearOnly(6));
    ASSERT_EQ(restarted.GetTombList().size(), 2u);
    EXPECT_EQ(restarted.GetTombList()[0].difficulty, Difficulty::Normal);
    EXPECT_EQ(restarted.GetTombList()[1].difficulty, Difficulty::Relaxed);
}

// A Relaxed mark for an ending the file does not list as reached reaches nothing.
TEST_F(ProgressTest, ARelaxedMarkWithoutItsClearIsIgnored) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [3], "CLEAR_RELAXED": [3, 5, "x"]})");
    GameState& catalogue = Load();
    EXPECT_TRUE(catalogue.IsRelaxedClearOnly(3));
    EXPECT_FALSE(catalogue.IsRelaxedClearOnly(5));
    EXPECT_FALSE(catalogue.IsClear(5));
}

// SetTomb changes only the list in memory, so the file still holds two tombs until SaveTomb
// replaces it with one.
TEST_F(ProgressTest, TombListIsReplacedWithoutWritingUntilSaved) {
    GameState& catalogue = Load();
    catalogue.AddTomb("A", 1, 0, 1);
    catalogue.AddTomb("B", 2, 0, 2);
    // The tomb is copied out before SetTomb replaces the list it came from.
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

// A damaged progress file with no copy before it: the game starts over from the content's
// defaults, but the file is kept aside, untouched by the writes that follow, and the player
// is told.
TEST_F(ProgressTest, DamagedProgressFilesAreKeptAsideAndThePlayerTold) {
    const std::string damaged = R"({"CLEAR": [1], "DEATH": )";
    WriteFile(writable_ + "extra.json", damaged);
    WriteFile(writable_ + "tomb.json", R"({"TOMB": "none"})");
    GameState& catalogue = Load();
    EXPECT_STREQ(catalogue.GetDefaultName(), "Mr. Kim");
    EXPECT_EQ(catalogue.GetDeathCount(), 0);
    EXPECT_FALSE(catalogue.IsClear());
    EXPECT_TRUE(catalogue.GetTombList().empty());
    EXPECT_EQ(log_, (std::vector<std::string>{"open failed : \n " + writable_ + "extra.json",
                                              "Damaged file kept as extra.damaged.json"}));
    EXPECT_EQ(kept_file::TakeNotices(), (std::vector<std::string>{"PROGRESS_RESET"}));

    catalogue.IncreaseDeathCount();
    EXPECT_EQ(ReadWritable("extra.damaged.json"), damaged);
    EXPECT_EQ(ReadWritable("extra.json"), R"({"CLEAR":[],"DEATH":1,"NAME":"Mr. Kim"})");
    // Said once: the next start finds a whole file.
    GameState::Reset();
    Load();
    EXPECT_TRUE(kept_file::TakeNotices().empty());
}

// Every write keeps the file it replaces, so a damaged file costs at most the last change.
TEST_F(ProgressTest, ADamagedProgressFileGivesWayToTheCopyBeforeIt) {
    GameState& catalogue = Load();
    catalogue.AddClear(3);
    catalogue.AddClear(5);
    catalogue.AddTomb("A", 1, 10, 1);
    catalogue.AddTomb("B", 2, 20, 2);
    WriteFile(writable_ + "extra.json", "garbage");
    WriteFile(writable_ + "tomb.json", "[1, 2]");

    GameState::Reset();
    GameState& restarted = Load();
    EXPECT_EQ(restarted.GetClears(), (std::set<int>{3}));
    ASSERT_EQ(restarted.GetTombList().size(), 1u);
    EXPECT_EQ(restarted.GetTombList()[0].name, "A");
    EXPECT_EQ(kept_file::TakeNotices(), (std::vector<std::string>{"PROGRESS_RESTORED", "TOMBS_RESTORED"}));
    EXPECT_EQ(ReadWritable("extra.damaged.json"), "garbage");
    EXPECT_EQ(ReadWritable("tomb.damaged.json"), "[1, 2]");
}

// Names in the files obey the rule of every name the player types: a file cannot hand the
// screens a text of megabytes or of control characters.
TEST_F(ProgressTest, NamesReadFromTheFilesAreCleanedLikeTypedOnes) {
    std::string huge(3 << 20, 'x');
    WriteFile(writable_ + "extra.json", R"({"NAME": "\u0007Mr.\nLee  "})");
    WriteFile(writable_ + "tomb.json", R"({"TOMB": [{"NAME": ")" + huge + R"(", "DAY": 1}]})");
    GameState& catalogue = Load();
    EXPECT_STREQ(catalogue.GetDefaultName(), "Mr.Lee");
    ASSERT_EQ(catalogue.GetTombList().size(), 1u);
    EXPECT_EQ(catalogue.GetTombList()[0].name, std::string(kPlayerNameMaxLength, 'x'));
}

// Values are converted one by one: 4 stays, 1.5 becomes 1, and "x" and [2] become 0. Since the
// file itself was readable, its missing name reads as empty and the default from the content is
// not used.
TEST_F(ProgressTest, ProgressOfTheWrongShapeReadsAsEmpty) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [4, "x", 1.5, [2]], "DEATH": "many"})");
    WriteFile(writable_ + "tomb.json", R"({"TOMB": [{"NAME": 3, "DAY": "x"}, 5]})");
    GameState& catalogue = Load();
    EXPECT_TRUE(catalogue.IsClear(4));
    EXPECT_TRUE(catalogue.IsClear(1));
    EXPECT_TRUE(catalogue.IsClear(0));  // what could not be read as a number
    EXPECT_EQ(catalogue.GetDeathCount(), 0);
    EXPECT_STREQ(catalogue.GetDefaultName(), "");
    // A tomb that is not an object still counts as an entry, with zero values, so the list keeps
    // its length.
    ASSERT_EQ(catalogue.GetTombList().size(), 2u);
    EXPECT_EQ(catalogue.GetTombList()[0].name, "3");
    EXPECT_EQ(catalogue.GetTombList()[1].day, 0);
}

// One more than 2147483647 would overflow an int, so the count stays there both in memory and in
// the file.
TEST_F(ProgressTest, DeathCountAtTheTopOfTheRangeStaysThere) {
    WriteFile(writable_ + "extra.json", R"({"CLEAR": [], "NAME": "A", "DEATH": 2147483647})");
    GameState& catalogue = Load();
    catalogue.IncreaseDeathCount();
    EXPECT_EQ(catalogue.GetDeathCount(), 2147483647);
    Json::Value extra;
    ASSERT_TRUE(ReadJson("extra.json", extra));
    EXPECT_EQ(extra["DEATH"].asInt(), 2147483647);
}

// Release and Init reload the same object in place, so the reference remains usable, and the
// clears must neither be lost nor gain others.
TEST_F(ProgressTest, ReloadingAfterALanguageChangeKeepsTheClears) {
    GameState& catalogue = Load();
    catalogue.AddClear(1);
    catalogue.Release();
    catalogue.Init();
    EXPECT_EQ(catalogue.GetClears(), (std::set<int>{1}));
}

}  // namespace
