/*
 * Loads the catalogue from the fixture's content files and checks what GameState then answers:
 * texts by language, resource paths, ending pages, the sprite sheet hooks and the current run.
 * UseContentWith swaps one content file before Load fills the GameState singleton, and log_
 * gathers the lines written meanwhile. Release empties the content and Init fills it again, while
 * the player's progress and a run in play outlive the Release. Lookups that find nothing answer
 * with empty values, which is what lets a damaged content file pass without a crash.
 */
#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"

namespace {

using CatalogueLoadTest = CatalogueTest;

// A text that exists in Korean alone reads as empty in the other languages; it does not fall back
// to the Korean one. The Reset after each pass keeps one language's catalogue from standing in for
// the next.
TEST_F(CatalogueLoadTest, TextsAreThoseOfTheLanguageInForce) {
    const struct {
        GameSetting::Language language;
        const char* name;
        const char* onlyKorean;
        const char* repeated;
    } cases[] = {
        {GameSetting::LANGUAGE_KOR, "김대리", "한국어만", "나중"},
        {GameSetting::LANGUAGE_ENG, "Mr. Kim", "", "later"},
        {GameSetting::LANGUAGE_JPN, "キム代理", "", "後"},
    };
    for (const auto& c : cases) {
        GameState& catalogue = Load(c.language);
        EXPECT_STREQ(catalogue.GetSystemString("DEFAULT_NAME"), c.name);
        EXPECT_STREQ(catalogue.GetSystemString("ONLY_KOREAN"), c.onlyKorean);
        EXPECT_STREQ(catalogue.GetSystemString("REPEATED"), c.repeated);
        GameState::Reset();
    }
}

// GetSystemString hands out a plain pointer, so the storage behind it must not move when further
// keys are asked for. The test holds the first pointer across 100 more unknown keys and reads it
// again at the end.
TEST_F(CatalogueLoadTest, UnknownKeysStayEmpty) {
    GameState& catalogue = Load();
    const char* first = catalogue.GetSystemString("NO_SUCH_TEXT");
    EXPECT_STREQ(first, "");
    EXPECT_STREQ(catalogue.GetSystemString("NO_SUCH_TEXT"), "");
    EXPECT_STREQ(catalogue.GetResourcePath("NO_SUCH_PICTURE"), "");
    EXPECT_FALSE(catalogue.GetResource("NO_SUCH_PICTURE").isFrame);
    // A text handed out earlier survives later insertions.
    for (int i = 0; i < 100; ++i) catalogue.GetSystemString("FILLER_" + std::to_string(i));
    EXPECT_STREQ(catalogue.GetSystemString("DEFAULT_NAME"), "Mr. Kim");
    EXPECT_STREQ(first, "");
}

TEST_F(CatalogueLoadTest, ResourcePathsFollowTheFrameMark) {
    // The fixture's resource file starts with a byte-order mark.
    GameState& catalogue = Load();
    // The mark counts only with a name behind it: "#a" is a frame with the path "a", while a lone
    // "#" is no frame and stays "#" as its path.
    const struct {
        const char* id;
        bool isFrame;
        const char* path;
    } cases[] = {
        {"MONEY_MARK", true, "money_mark.png"},
        {"LONE_HASH", false, "#"},
        {"LOGO", false, "images/logo2.png"},  // the later element wins
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue.GetResource(c.id).isFrame, c.isFrame) << c.id;
        EXPECT_STREQ(catalogue.GetResourcePath(c.id), c.path) << c.id;
    }
    // An empty text has no first character to compare with the mark and must still give an empty
    // path.
    EXPECT_EQ(ResourceData("").path, "");
    EXPECT_EQ(ResourceData("#a").path, "a");
    EXPECT_TRUE(ResourceData("#a").isFrame);
}

TEST_F(CatalogueLoadTest, InitLoadsTheLanguagesSpriteSheetAndReleaseDropsIt) {
    std::vector<std::string> calls;
    SetSpriteSheetHooks([&](const std::string& path) { calls.push_back("load " + path); },
                        [&](const std::string& path) { calls.push_back("unload " + path); });
    GameState& catalogue = Load(GameSetting::LANGUAGE_JPN);
    EXPECT_EQ(catalogue.GetLanguagePath(), "jpn");
    catalogue.Release();
    // The language changes only after Release, so the unload names the Japanese sheet that was
    // loaded, and the Init that follows loads the Korean one. Init does not unload by itself: the
    // three expected calls are the whole sequence.
    GameSetting::getInstance().SetLanguage(GameSetting::LANGUAGE_KOR);
    catalogue.Init();
    EXPECT_EQ(calls, (std::vector<std::string>{"load ui/ui_jpn.json", "unload ui/ui_jpn.json",
                                               "load ui/ui_kor.json"}));
}

TEST_F(CatalogueLoadTest, LanguageWithoutSheetLoadsNone) {
    int loads = 0;
    SetSpriteSheetHooks([&](const std::string&) { ++loads; }, nullptr);
    // This language list gives English a name and a path but no sheet, so the load hook has
    // nothing to be called with.
    UseContentWith("language.json", R"([{"ID": "ENG", "NAME": "English", "PATH": "eng"}])");
    Load();
    EXPECT_EQ(loads, 0);
    GameState::getInstance().Release();  // no unload hook installed: nothing happens
}

TEST_F(CatalogueLoadTest, ReleaseEmptiesTheContentAndKeepsProgressAndRun) {
    GameState& catalogue = Load();
    catalogue.AddClear(2);
    catalogue.CreateGame();
    ASSERT_FALSE(catalogue.GetItemList().empty());
    catalogue.Release();
    EXPECT_TRUE(catalogue.GetItemList().empty());
    EXPECT_TRUE(catalogue.GetMiniEventList().empty());
    EXPECT_TRUE(catalogue.GetSkillDataMap().empty());
    EXPECT_EQ(catalogue.GetEndingMax(), 0);
    // The text table is empty after Release, yet GetDefaultName still answers: the name is held
    // apart from the content, for callers that need it while no content is loaded.
    EXPECT_STREQ(catalogue.GetSystemString("DEFAULT_NAME"), "");
    EXPECT_TRUE(catalogue.IsClear(2));
    EXPECT_STREQ(catalogue.GetDefaultName(), "Mr. Kim");
    EXPECT_TRUE(catalogue.IsExistGame());

    catalogue.Init();
    // Twelve again and not 24: Init after Release fills the lists from the start and does not
    // append to old entries. A run created now sees the same twelve items.
    EXPECT_EQ(catalogue.GetItemList().size(), 12u);
    catalogue.CreateGame();
    EXPECT_EQ(GameState::getGame()->GetItemList().size(), 12u);
}

TEST_F(CatalogueLoadTest, CreateGameReplacesTheRun) {
    GameState& catalogue = Load();
    EXPECT_FALSE(catalogue.IsExistGame());
    EXPECT_EQ(GameState::getGame(), nullptr);
    catalogue.CreateGame();
    GameData* first = GameState::getGame();
    ASSERT_NE(first, nullptr);
    // The money marks the first run. Comparing the two pointers would prove little, since a new
    // object may be given the address of the old one; money back at 0 shows that the run is new.
    // The pointer in first is not used after the second CreateGame.
    first->SetPlayerAsset(GameData::ASSET_MONEY, 999);
    catalogue.CreateGame();
    ASSERT_TRUE(catalogue.IsExistGame());
    EXPECT_EQ(GameState::getGame()->GetPlayerAsset(GameData::ASSET_MONEY), 0);
    EXPECT_EQ(catalogue.GetGameInstance(), GameState::getGame());
    catalogue.DeleteGame();
    EXPECT_FALSE(catalogue.IsExistGame());
}

TEST_F(CatalogueLoadTest, EndingPagesAreFiledByNumberInFileOrder) {
    GameState& catalogue = Load();
    // The table reaches from 0 to the highest number in the file, so the highest ending, 2, gives
    // a size of 3. Ending 1 has no page in the file but keeps its empty place, which leaves the
    // number of an ending equal to its index.
    ASSERT_EQ(catalogue.GetEndingMax(), 3);
    EXPECT_EQ(catalogue.GetEndingData(0).size(), 1u);
    EXPECT_TRUE(catalogue.GetEndingData(1).empty());
    const auto& pages = catalogue.GetEndingData(2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_STREQ(pages[0]->GetTextID(), "ENDING_2_1");
    EXPECT_STREQ(pages[0]->GetSoundID(), "TADA");
    EXPECT_EQ(pages[0]->GetTextSize(), 40);
    EXPECT_FLOAT_EQ(pages[0]->GetX(), 12);
    EXPECT_FLOAT_EQ(pages[0]->GetY(), -300);
    EXPECT_FLOAT_EQ(pages[0]->GetDelay(), 2);
    EXPECT_STREQ(pages[1]->GetTextID(), "ENDING_2_2");
    // A page without a sound answers with a null pointer, not with an empty text as the
    // catalogue's lookups do, so callers have to test for it.
    EXPECT_EQ(pages[1]->GetSoundID(), nullptr);
    EXPECT_STREQ(pages[1]->GetImagePath(), "images/ending2b.png");
    EXPECT_FLOAT_EQ(pages[1]->GetDelay(), 1.25f);
    // Numbers outside the table have no pages rather than a crash.
    EXPECT_TRUE(catalogue.GetEndingData(-1).empty());
    EXPECT_TRUE(catalogue.GetEndingData(3).empty());
}

TEST_F(CatalogueLoadTest, EndingNumbersOutsideTheTableAreLoggedAndSkipped) {
    // Ending 1 alone sets the size, 1 + 1 = 2. The table size is the number plus one, which for
    // 2147483647 no longer fits an int, so such a number has to be turned away before the sum is
    // made.
    UseContentWith("ending.json", R"([{"ENDING": -1, "TEXT": "A"}, {"ENDING": 1, "TEXT": "B"},
                                      {"ENDING": 2147483647, "TEXT": "C"}])");
    GameState& catalogue = Load();
    EXPECT_EQ(catalogue.GetEndingMax(), 2);
    ASSERT_EQ(catalogue.GetEndingData(1).size(), 1u);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"Ignored ending page : -1", "Ignored ending page : 2147483647"}));
}

TEST_F(CatalogueLoadTest, EmptyEndingFileGivesNoEndings) {
    UseContentWith("ending.json", "[]");
    EXPECT_EQ(Load().GetEndingMax(), 0);
}

TEST_F(CatalogueLoadTest, DamagedContentFileContributesNothing) {
    // Each file is read on its own: a damaged item file is not read as the resources.
    UseContentWith("item.json", R"([{"ID": "ITEM_HALF", )");
    GameState& catalogue = Load();
    EXPECT_TRUE(catalogue.GetItemList().empty());
    // A file that opens but does not parse is logged with these same words; the one line shows
    // that the other files were read without trouble.
    EXPECT_EQ(log_, (std::vector<std::string>{"open failed : \n data/item.json"}));
    EXPECT_FALSE(catalogue.GetMiniEventList().empty());
}

TEST_F(CatalogueLoadTest, ContentOfTheWrongShapeIsIgnoredWithoutACrash) {
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"skill.json", R"({"ID": "S_ROOT"})"},
        {"system.json", R"([3, "x", [1], {"ID": ["A"], "ENG": {"x": 1}}])"},
        {"item.json", R"([{"ID": 5, "COST": "many", "VALUE": 1e40, "TYPE": [], "EFFECT": {}}])"},
        {"ending.json", R"([{"ENDING": "two", "DELAY": "soon", "TEXT_X": 3.9}])"},
        {"mini_event.json", "7"},
    };
    // The passes carry no expectations: reaching the end is the result. CreateGame and NewGame are
    // included so that a run is also built on whatever the misshapen file left behind.
    for (const auto& c : cases) {
        UseContentWith(c.file, c.text);
        GameState& catalogue = Load();
        catalogue.CreateGame();
        GameState::getGame()->NewGame();
        GameState::Reset();
    }
    // One misshapen item is still kept as a record. The number 5 becomes the text "5", "many" is
    // no number and gives 0, 1e40 does not fit an int and gives 0, and the absent type reads as
    // none.
    UseContentWith("item.json", R"([{"ID": 5, "COST": "many", "VALUE": 1e40}])");
    const Item& item = *Load().GetItemList().at(0);
    EXPECT_STREQ(item.GetID(), "5");
    EXPECT_EQ(item.GetCost(), 0);
    EXPECT_EQ(item.GetValue(), 0);
    EXPECT_EQ(item.GetType(), ITEM_TYPE_NONE);
}

}  // namespace
