/*
 * Drives the graveyard scene by tapping its visible texts and buttons, then checks the page label,
 * the names shown, the count text and the tomb list held by GameState. Tombs get in by two ways.
 * The table tests put them straight into GameState and change scenes within one launch, while the
 * other tests write tomb.json before Launch and walk in from the title. The second way lets a test
 * compare the file before and after the scene is left. The page number is static on Tomb, so the
 * table tests set it back to 0 for each row.
 */
#include "scenes/tomb_scene.h"

#include <cctype>
#include <string>
#include <vector>

#include "scenes/title_scene.h"
#include "support/layout_check.h"
#include "support/scene_fixture.h"

namespace {

class TombTest : public SceneTest {
  protected:
    // Tombs named T0, T1, ... written as the file an earlier play left, spaced as no
    // writer of the game spaces it, so that any rewrite shows.
    void PutTombs(int count) {
        std::string json = "{ \"TOMB\" : [";
        for (int i = 0; i < count; ++i) {
            // T0 gets DAY 10 and REASON 0, T9 gets DAY 19 and REASON 1, since the reasons repeat
            // after eight. A count of 0 skips the loop and still gives valid JSON with an empty
            // list.
            json += std::string(i ? ", " : " ") + "{ \"NAME\" : \"T" + std::to_string(i) +
                    "\", \"DAY\" : " + std::to_string(10 + i) +
                    ", \"MONEY\" : 5000, \"REASON\" : " + std::to_string(i % 8) + " }";
        }
        WriteFile("tomb.json", json + " ] }");
    }
    // The file is written before Launch, so it is on disk when the game starts. The tap is checked
    // with EXPECT because ASSERT needs a function that returns void, so callers test the returned
    // pointer for null themselves.
    Tomb* EnterTombs(int count) {
        Boot();
        PutTombs(count);
        Launch();
        EXPECT_TRUE(Driver().TapText(Text("TOMB_SCENE")));
        Driver().Step(2);
        return Active<Tomb>();
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Names are looked up from T0 to T19, so the result is in number order, not in screen
        // order, and a table with more than 20 tombs would need a higher limit. The row that shows
        // T10 and T11 without T1 relies on VisibleCount matching whole texts.
        for (int i = 0; i < 20; ++i) {
            if (VisibleCount("T" + std::to_string(i)) > 0) names.push_back("T" + std::to_string(i));
        }
        return names;
    }
    std::string CountText(int n) const {
        std::string text = Text("TOMB_COUNT");
        // The 7 is the length of "{COUNT}". The text must contain that mark in every language used
        // here, because replace throws when find returns npos.
        return text.replace(text.find("{COUNT}"), 7, std::to_string(n));
    }
    // True only when both buttons are visible.
    bool PageButtonsShown(Tomb* tomb) {
        return Driver().Visible(tomb->GetPrevButton()) && Driver().Visible(tomb->GetNextButton());
    }
};

// One row: how many tombs there are, the buttons pressed in order from the first page, and what
// the page must then show. An empty label goes with one page or none.
struct PagingCase {
    const char* what;
    int tombs;
    std::vector<char> presses;  // 'n' next page, 'p' previous page
    std::string label;
    std::vector<std::string> shown;
};

// Seven tombs make two pages, so one press of previous goes from 1/2 round to 2/2. Thirteen make
// three, so two presses go from 1/3 to 3/3 and then to 2/3, which holds T6 to T11.
TEST_F(TombTest, PagesHoldSixTombsAndWrapAtBothEnds) {
    const PagingCase cases[] = {
        {"no tombs", 0, {}, "", {}},
        {"six tombs: one page", 6, {}, "", {"T0", "T1", "T2", "T3", "T4", "T5"}},
        {"seven tombs", 7, {}, "1/2", {"T0", "T1", "T2", "T3", "T4", "T5"}},
        {"next", 7, {'n'}, "2/2", {"T6"}},
        {"next past the last page", 7, {'n', 'n'}, "1/2", {"T0", "T1", "T2", "T3", "T4", "T5"}},
        {"previous before the first page", 7, {'p'}, "2/2", {"T6"}},
        {"thirteen tombs, back twice", 13, {'p', 'p'}, "2/3", {"T6", "T7", "T8", "T9", "T10", "T11"}},
    };
    Launch();
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameState::TombData> tombs(c.tombs);
        for (int i = 0; i < c.tombs; ++i) tombs[i].name = "T" + std::to_string(i);
        GameState::getInstance().SetTomb(tombs);
        // The row before may have ended on another page, as "next" does on 2/2, and the presses of
        // this row are counted from the first.
        Tomb::SetPage(0);
        ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TOMB));
        Driver().Step(2);
        Tomb* tomb = Active<Tomb>();
        ASSERT_NE(tomb, nullptr);
        for (char press : c.presses) {
            ASSERT_TRUE(Driver().TapNode(press == 'n' ? tomb->GetNextButton() : tomb->GetPrevButton()));
        }
        EXPECT_EQ(tomb->GetPageLabel()->GetString(), c.label);
        // Six tombs fill one page exactly and hide the buttons; the seventh brings them up.
        EXPECT_EQ(PageButtonsShown(tomb), c.tombs > Tomb::kTombsPerPage);
        EXPECT_EQ(ShownNames(), c.shown);
        EXPECT_EQ(VisibleCount(CountText(c.tombs)), 1);
        // The button that clears everything is there from the first tomb on, whatever the number
        // of pages.
        EXPECT_EQ(VisibleCount(Text("CLEAR_TOMB")), c.tombs > 0 ? 1 : 0);
    }
}

// One row: the tomb named in erased is tapped after nextPresses presses of next. The label and the
// names are those expected after the erasing.
struct ErasingCase {
    const char* what;
    int tombs;
    int nextPresses;
    const char* erased;
    std::string label;
    std::vector<std::string> shown;
};

// With 13 tombs the second page holds T6 to T11. Erasing T8 leaves 12 on two pages, so the scene
// stays on the second and T12 moves up to fill it. With 7 tombs, erasing T6 leaves no second page,
// so the first is shown.
TEST_F(TombTest, ErasingOneTombKeepsTheOthersInOrderAndThePageWhereItCan) {
    const ErasingCase cases[] = {
        {"the only tomb of the last page", 7, 1, "T6", "", {"T0", "T1", "T2", "T3", "T4", "T5"}},
        {"the first of two pages", 8, 0, "T0", "1/2", {"T1", "T2", "T3", "T4", "T5", "T6"}},
        {"one of the middle page", 13, 1, "T8", "2/2", {"T6", "T7", "T9", "T10", "T11", "T12"}},
        {"the last of three", 3, 0, "T2", "", {"T0", "T1"}},
    };
    Launch();
    for (const ErasingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameState::TombData> tombs(c.tombs);
        for (int i = 0; i < c.tombs; ++i) tombs[i].name = "T" + std::to_string(i);
        GameState::getInstance().SetTomb(tombs);
        Tomb::SetPage(0);
        ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TOMB));
        Driver().Step(2);
        Tomb* tomb = Active<Tomb>();
        ASSERT_NE(tomb, nullptr);
        for (int i = 0; i < c.nextPresses; ++i) ASSERT_TRUE(Driver().TapNode(tomb->GetNextButton()));
        // Tapping the name only opens the question; the tomb goes when YES is tapped.
        ASSERT_TRUE(Driver().TapText(c.erased));
        ASSERT_TRUE(Driver().TapText(Text("YES")));
        EXPECT_EQ(tomb->GetPageLabel()->GetString(), c.label);
        EXPECT_EQ(ShownNames(), c.shown);
        EXPECT_EQ(VisibleCount(CountText(c.tombs - 1)), 1);
        // The page shows six names at most, so the whole list in GameState is compared as well, to
        // catch a wrong or reordered tomb on another page.
        std::vector<std::string> left;
        for (const GameState::TombData& t : GameState::getInstance().GetTombList()) left.push_back(t.name);
        std::vector<std::string> expected;
        for (int i = 0; i < c.tombs; ++i)
            if ("T" + std::to_string(i) != c.erased) expected.push_back("T" + std::to_string(i));
        EXPECT_EQ(left, expected);
    }
}

TEST_F(TombTest, ErasingTheOnlyTombOfTheLastPageWrapsToTheFirstAndIsWrittenOnLeaving) {
    Tomb* tomb = EnterTombs(7);
    ASSERT_NE(tomb, nullptr);
    ASSERT_TRUE(Driver().TapNode(tomb->GetNextButton()));
    ASSERT_EQ(ShownNames(), std::vector<std::string>{"T6"});
    ASSERT_TRUE(Driver().TapText("T6"));
    // The question shows which tomb is meant.
    EXPECT_EQ(VisibleCount(Text("CHECK_REMOVE_TOMB")), 1);
    // The stone stays visible while the question is open, so its name is seen once on each.
    EXPECT_EQ(VisibleCount("T6"), 2);
    Screenshot("tomb_remove_kor");
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    EXPECT_EQ(GameState::getInstance().GetTombList().size(), 6u);
    // The erasing was done on page 1, counted from 0, which no longer exists with six tombs left.
    EXPECT_EQ(Tomb::GetPage(), 0);
    EXPECT_EQ(tomb->GetPageLabel()->GetString(), "");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4", "T5"}));
    // Read after the erasing but before leaving, so a difference found later comes from the way
    // out of the scene and not from the YES.
    const std::string before = ReadFile(Dir() + "tomb.json");

    ASSERT_TRUE(Driver().TapText(Text("BACK_TO_TITLE")));
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);
    EXPECT_NE(ReadFile(Dir() + "tomb.json"), before);
    // Loads the list again from the file, so that the size below speaks for what was written and
    // not for what was still in memory.
    GameState::getInstance().ReadTomb();
    EXPECT_EQ(GameState::getInstance().GetTombList().size(), 6u);
}

// Both questions, for one tomb and for all, are answered with NO. The file must then match byte
// for byte, which a rewrite of the same three tombs would not, as it would lose the odd spacing.
TEST_F(TombTest, NoAnswerErasesNothingAndLeavingWithoutErasingWritesNothing) {
    Tomb* tomb = EnterTombs(3);
    ASSERT_NE(tomb, nullptr);
    const std::string before = ReadFile(Dir() + "tomb.json");
    ASSERT_TRUE(Driver().TapText("T1"));
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    ASSERT_TRUE(Driver().TapText(Text("CLEAR_TOMB")));
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"T0", "T1", "T2"}));
    Driver().Back();
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);
    EXPECT_EQ(ReadFile(Dir() + "tomb.json"), before);
}

// Eight tombs take two pages, so this also shows that the tombs beyond the visible page go, and
// that the page buttons are hidden again.
TEST_F(TombTest, ClearingAllLeavesAnEmptyGraveyard) {
    Tomb* tomb = EnterTombs(8);
    ASSERT_NE(tomb, nullptr);
    Screenshot("tomb_kor");
    ASSERT_TRUE(Driver().TapText(Text("CLEAR_TOMB")));
    EXPECT_EQ(VisibleCount(Text("CHECK_CLEAR_TOMB")), 1);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_EQ(VisibleCount(CountText(0)), 1);
    EXPECT_EQ(VisibleCount(Text("CLEAR_TOMB")), 0);
    EXPECT_FALSE(PageButtonsShown(tomb));
    Driver().Back();
    Driver().Step(2);
    // An empty list has to be written too: if leaving skipped it, the eight tombs would come back
    // here.
    GameState::getInstance().ReadTomb();
    EXPECT_TRUE(GameState::getInstance().GetTombList().empty());
}

TEST_F(TombTest, TheGraveyardInEachLanguage) {
    for (const char* language : {"ENG", "JPN"}) {
        Boot(language);
        PutTombs(7);
        // Latin, Japanese and Korean names with short and long sums are all drawn under each
        // language, for the screenshots to show.
        WriteFile("tomb.json", R"({"TOMB":[{"NAME":"Dave Collins","DAY":41,"MONEY":1234567,"REASON":1},
            {"NAME":"山田太郎","DAY":3,"MONEY":300,"REASON":4},{"NAME":"김철수","DAY":120,"MONEY":99999999,"REASON":6}]})");
        Launch(language);
        ASSERT_TRUE(Driver().TapText(Text("TOMB_SCENE")));
        Driver().Step(2);
        ASSERT_NE(Active<Tomb>(), nullptr);
        Screenshot(std::string("tomb_") + (language[0] == 'E' ? "eng" : "jpn"));
    }
}

// A worker who fell on Relaxed has the word under his death; one of a Normal run has none.
TEST_F(TombTest, ARelaxedRunsTombSaysSoInEachLanguage) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        Boot(language);
        // The second tomb has no DIFFICULTY key, and a tomb without one must read as Normal. That
        // is why the word is expected once and not twice.
        WriteFile("tomb.json",
                  R"({"TOMB":[{"NAME":"Relaxed Kim","DAY":200,"MONEY":2100,"REASON":0,"DIFFICULTY":1},
            {"NAME":"Normal Lee","DAY":90,"MONEY":800,"REASON":1}]})");
        Launch(language);
        ASSERT_TRUE(Driver().TapText(Text("TOMB_SCENE")));
        Driver().Step(2);
        ASSERT_NE(Active<Tomb>(), nullptr);
        EXPECT_EQ(VisibleCount(Text("DIFFICULTY_RELAXED")), 1) << language;
        engine::Node* mark = Driver().Find(Text("DIFFICULTY_RELAXED"));
        ASSERT_NE(mark, nullptr);
        engine::Node* name = Driver().Find("Relaxed Kim");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(mark->GetParent(), name->GetParent());  // on his stone, not the other one
        kalvexa_test::ExpectLayoutFits(std::string("a Relaxed tomb, ") + language);
        std::string id = language;
        // The cast matters because tolower is undefined for negative values other than EOF, and
        // plain char may be signed. KOR becomes kor in the screenshot's name.
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Screenshot("tomb_relaxed_" + id);
    }
}

}  // namespace
