/*
 * Tests the save slots by a round trip: a run is filled, written to a slot, loaded into a fresh
 * run and compared, mostly as the JSON tree that a save would hold. Other tests take that tree,
 * alter it, encode it with save_file::EncodeContainer and write it straight to the slot, so Load
 * meets values that a run would not have produced. The rest check the summary kept beside the run
 * data, the inheritance points formula, a corpus of damaged files, and a child process killed
 * while it saves. The current run, the chosen slot and the wall clock are shared state, so the
 * fixture chooses slot 0 before each test and takes the test clock away afterwards.
 */
#include "state/save_slots.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "content/skill_data.h"
#include "engine/app/clock.h"
#include "state/save_container.h"
#include "support/catalogue_fixture.h"

namespace {

class SaveSlotsTest : public CatalogueTest {
  protected:
    // Slot 0 has to be the chosen one because WriteSlot writes game0.sav, and the tests then call
    // Load and IsLoadAble without a slot number.
    void SetUp() override {
        CatalogueTest::SetUp();
        Load();
        GameState::getInstance().SetSaveSlot(0);
    }
    // The wall clock is set for the whole process, so one left in place would stamp the saves of
    // later tests with a fixed time.
    void TearDown() override {
        engine::SetWallClock(nullptr);
        CatalogueTest::TearDown();
    }

    // The run as the save file sees it, to compare a whole run in one step.
    static Json::Value Tree(GameData& game) {
        // SaveCore fills both objects, but only data is returned, so a comparison of two trees
        // says nothing about the info part.
        Json::Value data(Json::objectValue), info(Json::objectValue);
        game.SaveCore(data, info);
        return data;
    }

    // Goes round Save, so a test can put damaged or altered bytes in the slot.
    void WriteSlot(const std::string& bytes) { WriteFile(writable_ + "game0.sav", bytes); }

    // Gives full paths in whatever order readdir yields them and skips names starting with a dot,
    // which covers "." and "..". A directory that cannot be opened gives an empty list, so callers
    // check the count first.
    static std::vector<std::string> FilesIn(const std::string& dir) {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                if (e->d_name[0] != '.') names.push_back(dir + "/" + e->d_name);
            }
            closedir(d);
        }
        return names;
    }
};

// A run in which every saved field differs from a fresh one.
void FillRun(GameData& game) {
    // Each id gets its own value, so two assets swapped by the save would show. Id 1 is taken
    // below zero, 1000 + 37 - 5000 = -3963, to prove that a sign survives.
    for (int id = 0; id < GameData::ASSET_COUNT; ++id)
        game.SetPlayerAsset(id, 1000 + 37 * id - (id == 1 ? 5000 : 0));
    game.SetPlayerName("김철수");
    game.SetDay(45);
    game.GameOver();
    game.Clear();
    // The types 2, 0, 3 are in no sorted order, so checking the list by index also proves that the
    // order is kept.
    game.AddRelative(2, 41);
    game.AddRelative(0, 77);
    game.AddRelative(3, 99);
    game.AddItem("ITEM_STOCK2", 12, 103.25f);
    game.AddItem("ITEM_HERB", 3);
    game.AddItem("ITEM_MEDICINE", 2);
    int level = 0;
    // The remainder keeps each level within 0 to the skill's MAX while varying it: with a MAX of
    // 3, counter values 3, 4 and 5 give levels 3, 0 and 1.
    for (const auto& skill : game.GetSkillList()) skill->SetLevel(level++ % (skill->GetData()->GetMax() + 1));
    game.FindSkill("S_LOOP_A")->SetLevel(2);  // its MAX
    for (int n = 0; n < GameData::kTutorialCount; n += 3) game.TutorialDone(n);
}

TEST_F(SaveSlotsTest, AFullRunComesBackFieldForField) {
    FillRun(NewRun());
    GameData& saved = *GameState::getGame();
    // The tree and the buy values are copied out now because CreateGame below replaces the run
    // they come from.
    Json::Value before = Tree(saved);
    std::vector<float> values;
    for (const auto& item : saved.GetItemList()) values.push_back(item->GetBuyValue());
    saved.Save(0);
    // A finished save leaves no tmp.sav behind. The kill test below relies on this to tell a save
    // that was cut short.
    EXPECT_FALSE(WritableExists("tmp.sav"));

    GameState::getInstance().CreateGame();  // the title loads into a fresh run
    GameData& game = *GameState::getGame();
    ASSERT_TRUE(game.Load(0));
    for (int id = 0; id < GameData::ASSET_COUNT; ++id)
        EXPECT_EQ(game.GetPlayerAsset(id), 1000 + 37 * id - (id == 1 ? 5000 : 0));
    EXPECT_STREQ(game.GetPlayerName(), "김철수");
    EXPECT_EQ(game.GetDay(), 45);
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_TRUE(game.IsCleared());
    ASSERT_EQ(game.GetRelativeList().size(), 3u);
    EXPECT_EQ(game.GetRelativeList()[1]->GetType(), 0);
    EXPECT_EQ(game.GetRelativeList()[1]->GetAge(), 77);
    EXPECT_EQ(game.GetRelativeList()[2]->GetAge(), 99);
    EXPECT_EQ(game.GetItemCount("ITEM_STOCK2"), 12);
    EXPECT_FLOAT_EQ(game.GetItemAsset("ITEM_STOCK2")->GetBuyValue(), 103.25f);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(game.GetItemList()[i]->GetBuyValue(), values[i]);
    EXPECT_EQ(game.GetSkillLevel("S_LOOP_A"), 2);
    for (int n = 0; n < GameData::kTutorialCount; ++n) EXPECT_EQ(game.IsTutorialDone(n), n % 3 == 0) << n;
    // Catches any saved field that the single checks above do not name.
    EXPECT_EQ(Tree(game), before);
    EXPECT_EQ(Tree(game)["NONE"].asInt(), 1000 + 37 * 25);  // asset 25 is saved under its name
}

TEST_F(SaveSlotsTest, InfoHoldsTheSummaryTheTitleReads) {
    // The date and time texts depend on the time zone, so it is fixed to UTC, and tzset makes the
    // C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock counts in microseconds, hence the factor of a million. The product is about
    // 1.7e15, which needs 64 bits.
    engine::SetWallClock([] { return int64_t{1709629507} * 1000000; });  // 2024-03-05 09:05:07
    GameData& game = NewRun();
    game.SetPlayerName("Kim");
    game.SetDay(9);
    game.GameOver();
    game.FindSkill("S_REBIRTH")->SetLevel(5);  // 5 levels cost 75 points
    game.SetPlayerAsset(GameData::ASSET_EXTRA, 20);
    game.Save();
    Json::Value info;
    ASSERT_TRUE(GameDataBase::LoadInfo(info));
    // The date is written without leading zeros and the time with them; a day and an hour below
    // ten show both.
    EXPECT_EQ(info["DATE"].asString(), "2024/3/5");
    EXPECT_EQ(info["TIME"].asString(), "09:05:07");
    EXPECT_EQ(info["DAY"].asInt(), 9);
    EXPECT_TRUE(info["GAMEOVER"].asBool());
    EXPECT_FALSE(info["CLEAR"].asBool());
    EXPECT_EQ(info["NAME"].asString(), "Kim");
    // The 75 points spent and the 20 unspent make 95; five rebirth levels raise that by a tenth to
    // 104.5, and the fraction is dropped.
    EXPECT_EQ(info["EXTRA"].asInt(), 104);  // 95 / 100 x 110
    // The seven keys are those checked above, so a key added to the summary fails here until this
    // test covers it.
    EXPECT_EQ(info.size(), 7u);
}

TEST(InheritancePoints, FollowsTheFloatFormulaAndSaturates) {
    struct Case {
        int skill, unspent, rebirth, expected;
    };
    // Each rebirth level adds two percent to the sum of spent and unspent points: (30 + 20) x 1.10
    // = 55 and 250 x 1.06 = 265. The last two rows add up to 4 and -4 thousand million, beyond an
    // int, and must stop at its limits instead of wrapping.
    for (const Case& c : std::vector<Case>{{30, 20, 5, 55},
                                           {0, 0, 0, 0},
                                           {0, 99, 0, 99},
                                           {5, 0, 0, 5},
                                           {0, 250, 3, 265},
                                           {0, -150, 0, -150},
                                           {2000000000, 2000000000, 5, INT_MAX},
                                           {-2000000000, -2000000000, 0, INT_MIN}}) {
        EXPECT_EQ(save_file::InheritancePoints(c.skill, c.unspent, c.rebirth), c.expected)
            << c.skill << " " << c.unspent << " " << c.rebirth;
    }
}

TEST_F(SaveSlotsTest, SlotNamesAndTheAbsentFile) {
    GameState::getInstance().SetSaveSlot(3);
    EXPECT_EQ(GameState::getInstance().GetSaveFilename(), "game3.sav");
    EXPECT_FALSE(GameDataBase::IsLoadAble());
    Json::Value info;
    EXPECT_FALSE(GameDataBase::LoadInfo(info));
    EXPECT_EQ(log_.back(), "Cannot open file : " + writable_ + "game3.sav");

    NewRun().Save(3);
    EXPECT_TRUE(WritableExists("game3.sav"));
    EXPECT_FALSE(WritableExists("game0.sav"));
    EXPECT_TRUE(GameDataBase::IsLoadAble(3));
    EXPECT_FALSE(GameDataBase::IsLoadAble(0));
}

TEST_F(SaveSlotsTest, AbsentKeysReadAsZeroAndAShareNeverBelowOne) {
    GameData& game = NewRun();
    game.AddRelative(1, 50);
    Json::Value data = Tree(game);
    // A missing share count must load as 1, not 0. STOCK2 stays in the tree and keeps its 100,
    // which shows that only the absent key is affected.
    data.removeMember("STOCK3");
    data.removeMember("RELATIVE");
    data["ITEM"].append(Json::Value(Json::objectValue));  // an entry without ID is skipped
    // Neither an unknown skill ID nor a shortened tutorial list may make Load fail.
    data["SKILL"][0]["ID"] = "S_NO_SUCH_SKILL";
    data["TUTORIAL"].resize(4);
    // The info part is left empty here, since Load must succeed on the data part alone.
    WriteSlot(save_file::EncodeContainer(Json::Value(Json::objectValue), data));

    GameState::getInstance().CreateGame();
    GameData& loaded = *GameState::getGame();
    loaded.AddRelative(2, 60);  // Load starts by clearing the relatives
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetPlayerAsset(GameData::ASSET_STOCK3), 1);
    EXPECT_EQ(loaded.GetPlayerAsset(GameData::ASSET_STOCK2), 100);
    EXPECT_TRUE(loaded.GetRelativeList().empty());
    // A run without relatives writes no RELATIVE key at all, not an empty list.
    EXPECT_FALSE(Tree(loaded).isMember("RELATIVE"));
}

// A Relaxed run keeps its difficulty through its save; a save that has no word of it (every
// save made before there was a choice) and one with a number the game does not know load as
// Normal, and a Normal run's save carries no key at all.
TEST_F(SaveSlotsTest, TheDifficultyOutlivesTheSaveAndAbsentReadsNormal) {
    GameData& relaxed = NewRun();
    relaxed.SetDifficulty(Difficulty::Relaxed);
    relaxed.Save(0);
    GameState::getInstance().CreateGame();
    ASSERT_TRUE(GameState::getGame()->Load(0));
    EXPECT_EQ(GameState::getGame()->GetDifficulty(), Difficulty::Relaxed);
    EXPECT_EQ(Tree(*GameState::getGame())["DIFFICULTY"].asInt(), 1);

    // The last case is the text "1", not the number. The number 1 means Relaxed, as checked above,
    // but a value of the wrong kind must read as Normal.
    for (const char* stored : {"", "0", "7", "\"1\""}) {
        GameData& game = NewRun();
        Json::Value data = Tree(game);
        EXPECT_FALSE(data.isMember("DIFFICULTY"));
        if (*stored != 0) {
            Json::Value value;
            ASSERT_TRUE(Json::Reader().parse(stored, value));
            data["DIFFICULTY"] = value;
        }
        WriteSlot(save_file::EncodeContainer(Json::Value(Json::objectValue), data));
        GameState::getInstance().CreateGame();
        GameState::getGame()->SetDifficulty(Difficulty::Relaxed);  // what a load must replace
        ASSERT_TRUE(GameState::getGame()->Load());
        EXPECT_EQ(GameState::getGame()->GetDifficulty(), Difficulty::Normal) << stored;
    }
}

// The day, the skill levels and the relatives' types come back within what the rules
// index and sum by, whatever the file holds.
TEST_F(SaveSlotsTest, OutOfRangeValuesAreBroughtWithinTheRules) {
    struct Case {
        int day, expectedDay;
        int level, expectedLevel;  // of S_DRIP, MAX 3
        int type, expectedType;
    };
    // The accepted ranges are 0 to 370 for the day and 0 to 3 for the level and the type. The rows
    // take values below, inside, at the top, one past it and at the extremes of int.
    const Case cases[] = {
        {-1, 0, -4, 0, -2, 0},
        {45, 45, 2, 2, 3, 3},
        {370, 370, 3, 3, 0, 0},
        {371, 370, 4, 3, 4, 3},
        {INT_MAX, 370, INT_MAX, 3, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        GameData& game = NewRun();
        game.AddRelative(1, 30);
        Json::Value data = Tree(game);
        data["DAY"] = c.day;
        data["RELATIVE"][0]["TYPE"] = c.type;
        for (Json::Value& skill : data["SKILL"]) {
            if (skill["ID"].asString() == "S_DRIP") skill["LV"] = c.level;
            if (skill["ID"].asString() == "S_STEAL") skill["LV"] = -100;
        }
        WriteSlot(save_file::EncodeContainer(Json::Value(Json::objectValue), data));
        GameData& loaded = NewRun();
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(loaded.GetDay(), c.expectedDay);
        // In C++ the remainder of a negative day is negative, so a day of -1 let through could
        // give a weekday below 0.
        EXPECT_GE(loaded.GetDayOfWeek(), 0);
        EXPECT_EQ(loaded.GetSkillLevel("S_DRIP"), c.expectedLevel);
        EXPECT_EQ(loaded.GetSkillLevel("S_STEAL"), 0);
        ASSERT_EQ(loaded.GetRelativeList().size(), 1u);
        EXPECT_EQ(loaded.GetRelativeList()[0]->GetType(), c.expectedType);
        EXPECT_EQ(loaded.GetRelativeList()[0]->GetAge(), 30);
        // Prices and limits stay those of real levels.
        EXPECT_GE(loaded.GetNextSkillPoint(), 5);
        // Level 3, for example, gives 21 + 7 x 3 = 42, so a level above MAX would show up as a
        // larger limit.
        EXPECT_EQ(loaded.GetHungryMax(), 21 + 7 * c.expectedLevel);
    }
}

TEST_F(SaveSlotsTest, WrongKindsOfValuesLoadAsEmptyValues) {
    Json::Value data(Json::objectValue);
    data["ABILITY_MONEY"] = "lots";
    // Too large for an int, so it loads as 0. An int that is merely past the last day is brought
    // down to 370 instead, as the test above shows.
    data["DAY"] = 1e300;
    data["NAME"] = Json::Value(Json::arrayValue);
    data["GAMEOVER"] = "yes";
    data["RELATIVE"] = Json::Value(Json::arrayValue);
    data["RELATIVE"].append(7);
    data["ITEM"] = "ITEM_HERB";
    data["SKILL"] = Json::Value(Json::arrayValue);
    data["SKILL"].append(Json::Value(Json::objectValue));
    data["SKILL"][0]["ID"] = "S_HEALTH";
    data["SKILL"][0]["LV"] = "9";
    data["TUTORIAL"] = Json::Value(Json::arrayValue);
    data["TUTORIAL"].append("true");
    data["TUTORIAL"].append(Json::Value(Json::objectValue));
    Json::Value item(Json::objectValue);
    item["ID"] = "ITEM_STOCK1";
    item["COUNT"] = 4;
    // Beyond the range of a float, so the buy value becomes 0 while the valid COUNT of 4 is kept:
    // one bad field does not cost the whole item.
    item["VALUE"] = 1e300;
    data["ITEM"] = Json::Value(Json::arrayValue);
    data["ITEM"].append(item);
    WriteSlot(save_file::EncodeContainer(Json::Value(Json::objectValue), data));

    GameData& game = NewRun();
    ASSERT_TRUE(game.Load());
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), 0);
    EXPECT_EQ(game.GetDay(), 0);
    EXPECT_STREQ(game.GetPlayerName(), "");
    EXPECT_FALSE(game.IsGameOver());
    ASSERT_EQ(game.GetRelativeList().size(), 1u);  // one relative per element, as written
    EXPECT_EQ(game.GetSkillLevel("S_HEALTH"), 0);
    EXPECT_FALSE(game.IsTutorialDone(0));
    EXPECT_EQ(game.GetItemCount("ITEM_STOCK1"), 4);
    EXPECT_EQ(game.GetItemAsset("ITEM_STOCK1")->GetBuyValue(), 0.0f);
}

// Every file of the damaged corpus fails both readers with a fixed line, and the fresh run
// that the title made keeps its values; every seed (a real save) loads.
TEST_F(SaveSlotsTest, TheCommittedCorpusReplays) {
    std::string fixtures = std::string(KALVEXA_TEST_FIXTURES) + "/saves/";
    std::vector<std::string> damaged = FilesIn(fixtures + "damaged");
    // Without a minimum count, a missing or empty directory would let the loop pass with nothing
    // checked.
    ASSERT_GE(damaged.size(), 20u);
    for (const std::string& path : damaged) {
        std::vector<char> bytes;
        ASSERT_TRUE(engine::FileSystem::Get().ReadBytes(path, bytes, engine::FileKind::Save));
        WriteSlot(std::string(bytes.begin(), bytes.end()));
        GameData& game = NewRun();
        Json::Value fresh = Tree(game);
        log_.clear();
        Json::Value info;
        // IsLoadAble is true even for a damaged file, so it does not vouch for the content; only
        // Load finds the damage.
        EXPECT_TRUE(GameDataBase::IsLoadAble()) << path;
        // The result is not checked here, but any line it logs must be among those accepted below.
        GameDataBase::LoadInfo(info);
        EXPECT_FALSE(game.Load()) << path;
        // A refused file must leave the run untouched, with no fields already taken from it.
        EXPECT_EQ(Tree(game), fresh) << path;
        ASSERT_FALSE(log_.empty()) << path;
        for (const std::string& line : log_) {
            EXPECT_TRUE(line == "It's not save file : " + writable_ + "game0.sav" ||
                        line == "Invalid version : " + writable_ + "game0.sav" ||
                        line == "open failed : \n " + writable_ + "game0.sav")
                << path << ": " << line;
        }
    }
    std::vector<std::string> seeds = FilesIn(fixtures + "seeds");
    ASSERT_GE(seeds.size(), 3u);
    for (const std::string& path : seeds) {
        Json::Value info;
        EXPECT_TRUE(GameDataBase::LoadZipInfo(path, info)) << path;
        Json::Value data;
        EXPECT_TRUE(GameDataBase::LoadZip(path, data)) << path;
    }
}

// A child saves in a loop and is killed at random moments: whatever the moment, the slot
// file holds a whole save, and never an older one than the last seen.
TEST_F(SaveSlotsTest, KilledWhileSavingTheSlotAlwaysLoads) {
    FillRun(NewRun());
    // Day 0 matches the starting lastDay, and this first save makes sure the slot holds a whole
    // file even if the first child is killed before it writes.
    GameState::getGame()->SetDay(0);
    GameState::getGame()->Save();
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::srand(12345);
    int lastDay = 0;
    int cutMidway = 0;
    for (int round = 0; round < 300; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10);  // never outlive a parent that failed to kill
            GameData* game = GameState::getGame();
            // The loop has no end, so the child never goes on into the parent's checks. It starts
            // one day past the last one loaded, so that its saves are newer than what the slot
            // holds.
            for (int day = lastDay + 1;; ++day) {
                game->SetDay(day);
                game->Save();
            }
        }
        // A delay of 0 to 3999 microseconds spreads the kills over the child's start and its
        // saves.
        usleep(static_cast<useconds_t>(std::rand() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone ensures that nothing is still writing when the files
        // are examined, and leaves no zombie behind.
        waitpid(child, &status, 0);
        // A leftover tmp.sav means the kill came before a save had finished. It stays there for
        // the load below and the next child's saves, which have to cope with it.
        cutMidway += WritableExists("tmp.sav") ? 1 : 0;
        // The next child saves the run just loaded.
        GameState::getInstance().CreateGame();
        GameData& loaded = *GameState::getGame();
        ASSERT_TRUE(loaded.Load()) << "round " << round;
        EXPECT_GE(loaded.GetDay(), lastDay) << "round " << round;
        EXPECT_EQ(loaded.GetRelativeList().size(), 3u);
        lastDay = loaded.GetDay();
    }
    EXPECT_GT(lastDay, 0);
    EXPECT_GT(cutMidway, 0);  // the kills did land inside writes
}

}  // namespace
