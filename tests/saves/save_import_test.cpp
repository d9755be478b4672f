// A save brought from another device (the browser's "import save"): a whole save becomes the
// slot and the one it replaces is kept; anything else leaves the slot as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "state/save_slots.h"
#include "support/catalogue_fixture.h"

namespace {

class SaveImportTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Load();
        GameState::getInstance().SetSaveSlot(0);
    }
    // The bytes of a saved run that has reached `day`, as an export would carry them.
    std::vector<char> SavedDay(int day) {
        GameData& game = NewRun();
        game.SetDay(day);
        EXPECT_TRUE(game.Save());
        std::vector<char> bytes;
        EXPECT_TRUE(
            engine::FileSystem::Get().ReadBytes(writable_ + "game0.sav", bytes, engine::FileKind::Save));
        return bytes;
    }
    int DayOf(const std::string& name) const {
        Json::Value info;
        return GameDataBase::LoadZipInfo(writable_ + name, info) ? info["DAY"].asInt() : -1;
    }
};

TEST_F(SaveImportTest, AWholeSaveBecomesTheSlotAndTheOldOneIsKept) {
    std::vector<char> exported = SavedDay(12);
    SavedDay(3);
    ASSERT_TRUE(save_file::ImportSave(exported));
    EXPECT_EQ(DayOf("game0.sav"), 12);
    EXPECT_EQ(DayOf("game0.prev.sav"), 3);
    EXPECT_EQ(save_file::InspectSlot().found, save_file::SlotFind::Current);
}

TEST_F(SaveImportTest, AnythingButAWholeSaveChangesNothing) {
    std::vector<char> whole = SavedDay(5);
    const std::vector<std::vector<char>> refused = {
        {},                                                   // an empty file
        {'P', 'K', 3, 4, 0, 0},                               // another kind of file
        std::vector<char>(whole.begin(), whole.end() - 7),    // cut short
        std::vector<char>(whole.begin(), whole.begin() + 9),  // the header alone
    };
    for (const std::vector<char>& bytes : refused) {
        EXPECT_FALSE(save_file::ImportSave(bytes)) << bytes.size() << " bytes";
        EXPECT_EQ(DayOf("game0.sav"), 5);
        EXPECT_FALSE(WritableExists("game0.prev.sav"));
    }
}

// The file the browser test exported (web/test): a run named Kim on its second day. The
// browser writes the same container as the desktop, so the desktop plays it on.
TEST_F(SaveImportTest, ASaveTheBrowserWroteLoadsHere) {
    std::vector<char> bytes;
    ASSERT_TRUE(engine::FileSystem::Get().ReadBytes(
        std::string(KALVEXA_TEST_FIXTURES) + "/saves/browser/exported.sav", bytes, engine::FileKind::Save));
    ASSERT_TRUE(save_file::ImportSave(bytes));
    Json::Value info;
    ASSERT_TRUE(GameDataBase::LoadZipInfo(writable_ + "game0.sav", info));
    EXPECT_EQ(info["NAME"].asString(), "Kim");
    EXPECT_EQ(info["DAY"].asInt(), 1);
    GameData& game = NewRun();
    ASSERT_TRUE(game.Load());
    EXPECT_STREQ(game.GetPlayerName(), "Kim");
    EXPECT_EQ(game.GetDay(), 1);
}

TEST_F(SaveImportTest, IntoAnEmptySlot) {
    std::vector<char> exported = SavedDay(7);
    std::remove((writable_ + "game0.sav").c_str());
    ASSERT_TRUE(save_file::ImportSave(exported));
    EXPECT_EQ(DayOf("game0.sav"), 7);
}

}  // namespace
