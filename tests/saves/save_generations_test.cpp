// The slot's generations: every save keeps the file it replaces, a damaged file is moved
// aside and never overwritten, and a continue finds the newest whole save.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/save_slots.h"
#include "support/catalogue_fixture.h"

namespace {

using save_file::SlotFind;

// The tests look at the writable directory from outside, by names, days and raw bytes, after
// saving through the game or planting files by hand.
class SaveGenerationsTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Load();
        // Slot 0 is the one behind the name game0.sav, which the tests plant, read and expect.
        GameState::getInstance().SetSaveSlot(0);
    }

    // Saves a fresh run that has reached `day`.
    void SaveDay(int day) {
        GameData& game = NewRun();
        game.SetDay(day);
        // A failed ASSERT leaves only this helper. The test calling it is marked as failed but
        // runs on.
        ASSERT_TRUE(game.Save());
    }
    // Gives -1 when the info cannot be read, so a missing or unreadable file cannot pass for one
    // of the days the tests save.
    int DayOf(const std::string& name) const {
        Json::Value info;
        return GameDataBase::LoadZipInfo(writable_ + name, info) ? info["DAY"].asInt() : -1;
    }
    // Writes past the save code, so the file it replaces is not kept as a previous one.
    void Put(const std::string& name, const std::string& bytes) { WriteFile(writable_ + name, bytes); }
    static std::string Corpus(const std::string& sub) {
        return std::string(KALVEXA_TEST_FIXTURES) + "/saves/" + sub;
    }
    static std::string ReadAll(const std::string& path) {
        std::vector<char> bytes;
        engine::FileSystem::Get().ReadBytes(path, bytes, engine::FileKind::Save);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(writable_.c_str())) {
            while (dirent* e = readdir(d)) {
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            }
            closedir(d);
        }
        // readdir promises no order, so the names are sorted to compare with a fixed list. By
        // character, game0.damaged.2.sav comes before game0.damaged.sav, as '2' is less than 's';
        // the expected lists are written in that order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveGenerationsTest, NamesFollowTheSlot) {
    EXPECT_EQ(save_file::PreviousFileName("game0.sav"), "game0.prev.sav");
    EXPECT_EQ(save_file::DamagedFileName("game0.sav", 1), "game0.damaged.sav");
    // The first damaged file carries no number; counting in the name starts with 2.
    EXPECT_EQ(save_file::DamagedFileName("game0.sav", 2), "game0.damaged.2.sav");
    EXPECT_EQ(save_file::DamagedFileName("game12.sav", 3), "game12.damaged.3.sav");
}

TEST_F(SaveGenerationsTest, EachSaveKeepsTheFileItReplaces) {
    SaveDay(3);
    EXPECT_FALSE(WritableExists("game0.prev.sav"));  // the first save replaces nothing
    // Read before the second save, because afterwards these bytes must be found under the previous
    // name.
    std::string first = ReadAll(writable_ + "game0.sav");
    SaveDay(9);
    EXPECT_EQ(DayOf("game0.sav"), 9);
    EXPECT_EQ(ReadAll(writable_ + "game0.prev.sav"), first);
    SaveDay(10);
    // Only one generation is kept: after days 3, 9 and 10 the slot holds 10 and the previous file
    // 9, while day 3 is gone.
    EXPECT_EQ(DayOf("game0.prev.sav"), 9);
    EXPECT_FALSE(WritableExists("tmp.prev.sav"));
    EXPECT_FALSE(WritableExists("tmp.sav"));
}

TEST_F(SaveGenerationsTest, ASaveOverADamagedSlotMovesItAsideAndKeepsTheWholePrevious) {
    SaveDay(3);
    SaveDay(4);
    std::string damaged = ReadAll(Corpus("damaged/week-three-flipped-593.sav"));
    // The slot held day 4 and the previous file day 3. Planting the damage replaces day 4, so day
    // 3 is the last whole save. The next save must not push the damaged file over it.
    Put("game0.sav", damaged);
    SaveDay(5);
    EXPECT_EQ(DayOf("game0.sav"), 5);
    EXPECT_EQ(DayOf("game0.prev.sav"), 3);
    EXPECT_EQ(ReadAll(writable_ + "game0.damaged.sav"), damaged);
}

// A table of what the writable directory holds and what a continue then finds.
TEST_F(SaveGenerationsTest, InspectFindsTheNewestWholeSaveAndMovesDamagedFilesAside) {
    const std::string whole = ReadAll(Corpus("seeds/week-three.sav"));
    const std::string older = ReadAll(Corpus("seeds/first-day.sav"));
    const std::string broken = ReadAll(Corpus("damaged/week-three-truncated-585.sav"));
    const std::string earlierDamage = "kept from before";
    // An empty string for current or previous means that no such file is planted. The files are
    // listed in sorted order, as Names returns them.
    struct Case {
        const char* what;
        std::string current, previous;
        bool earlierDamagedFile;
        SlotFind found;
        std::vector<std::string> files;  // the directory afterwards
    };
    const Case cases[] = {
        {"nothing saved", "", "", false, SlotFind::Empty, {}},
        {"a whole slot", whole, older, false, SlotFind::Current, {"game0.prev.sav", "game0.sav"}},
        {"a damaged slot over a whole previous",
         broken,
         older,
         false,
         SlotFind::Previous,
         {"game0.damaged.sav", "game0.prev.sav"}},
        {"only the previous (a crash between two writes)",
         "",
         older,
         false,
         SlotFind::Previous,
         {"game0.prev.sav"}},
        {"both damaged",
         broken,
         broken,
         false,
         SlotFind::Damaged,
         {"game0.damaged.2.sav", "game0.damaged.sav"}},
        {"damaged, with an earlier damaged file",
         broken,
         "",
         true,
         SlotFind::Damaged,
         {"game0.damaged.2.sav", "game0.damaged.sav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from an empty directory; files moved aside in one row would otherwise
        // change the numbers given in the next.
        std::system(("rm -rf '" + writable_ + "' && mkdir -p '" + writable_ + "'").c_str());
        if (!c.current.empty()) Put("game0.sav", c.current);
        if (!c.previous.empty()) Put("game0.prev.sav", c.previous);
        if (c.earlierDamagedFile) Put("game0.damaged.sav", earlierDamage);

        save_file::SlotReport report = save_file::InspectSlot();
        EXPECT_EQ(report.found, c.found);
        // InspectSlot does not only report, it renames. A damaged file has left its old name, and
        // a taken name is passed over: with game0.damaged.sav already there, the new one becomes
        // game0.damaged.2.sav.
        EXPECT_EQ(Names(), c.files);
        if (c.found == SlotFind::Current) {
            // The info handed back must belong to the file that was found, so its day is compared
            // with that same file read on its own.
            EXPECT_EQ(report.info["DAY"].asInt(), DayOf("game0.sav"));
        }
        if (c.found == SlotFind::Previous) {
            EXPECT_EQ(report.info["DAY"].asInt(), DayOf("game0.prev.sav"));
        }
        // Nothing the player had is lost: every damaged file is kept byte for byte.
        if (c.earlierDamagedFile) {
            EXPECT_EQ(ReadAll(writable_ + "game0.damaged.sav"), earlierDamage);
        }
        for (const std::string& moved : report.movedAside) {
            // In the row with an earlier damaged file, game0.damaged.sav holds the older text and
            // not the broken save, so that one name is left out of this comparison.
            if (moved != "game0.damaged.sav" || !c.earlierDamagedFile) {
                EXPECT_EQ(ReadAll(writable_ + moved), broken) << moved;
            }
        }
    }
}

TEST_F(SaveGenerationsTest, TheFoundSaveLoadsIntoAFreshRun) {
    SaveDay(3);
    SaveDay(8);
    // After days 3 and 8 the previous file holds day 3. With the slot itself damaged, that is the
    // save a continue has to fall back to.
    Put("game0.sav", ReadAll(Corpus("damaged/first-day-header-only.sav")));
    save_file::SlotReport report = save_file::InspectSlot();
    ASSERT_EQ(report.found, SlotFind::Previous);
    // The run is made anew before loading, so the day checked below must come from the file and
    // not from the run that saved it.
    GameState::getInstance().CreateGame();
    ASSERT_TRUE(save_file::LoadFound(*GameState::getGame(), report.found));
    EXPECT_EQ(GameState::getGame()->GetDay(), 3);
    // Damaged and Empty name no file to load, so both are answered with false.
    EXPECT_FALSE(save_file::LoadFound(*GameState::getGame(), SlotFind::Damaged));
    EXPECT_FALSE(save_file::LoadFound(*GameState::getGame(), SlotFind::Empty));
}

// Every file of the project's damaged corpus is found damaged and kept as it was.
TEST_F(SaveGenerationsTest, EveryDamagedSaveOfTheCorpusIsMovedAsideUnchanged) {
    DIR* d = opendir(Corpus("damaged").c_str());
    ASSERT_NE(d, nullptr);
    int seen = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        SCOPED_TRACE(e->d_name);
        // Counted so that an empty or shrunken folder cannot let the test pass without having
        // checked anything.
        ++seen;
        // Cleared for each file, so the damaged one gets the name without a number and no previous
        // save can turn the answer into Previous.
        std::system(("rm -rf '" + writable_ + "' && mkdir -p '" + writable_ + "'").c_str());
        std::string bytes = ReadAll(Corpus("damaged/") + e->d_name);
        Put("game0.sav", bytes);
        save_file::SlotReport report = save_file::InspectSlot();
        EXPECT_EQ(report.found, SlotFind::Damaged);
        EXPECT_EQ(report.movedAside, std::vector<std::string>{"game0.damaged.sav"});
        EXPECT_EQ(ReadAll(writable_ + "game0.damaged.sav"), bytes);
        EXPECT_FALSE(WritableExists("game0.sav"));
    }
    closedir(d);
    EXPECT_GE(seen, 20);
}

TEST_F(SaveGenerationsTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheSlot) {
    SaveDay(3);
    std::string before = ReadAll(writable_ + "game0.sav");
    // A folder where the temporary file must go: the new save cannot be written.
    ASSERT_EQ(mkdir((writable_ + "tmp.sav").c_str(), 0700), 0);
    GameData& game = NewRun();
    // Day 20 against the saved day 3: had the new run reached the slot, its bytes would differ
    // from the copy taken before.
    game.SetDay(20);
    EXPECT_FALSE(game.Save());
    EXPECT_EQ(ReadAll(writable_ + "game0.sav"), before);
}

}  // namespace
