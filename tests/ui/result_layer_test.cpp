/*
 * Checks the weekly account at two levels. ResultLayerTest refreshes a layer built on its own,
 * sets the week's figures in the game state beforehand, and compares the rows, apology and buttons
 * that Refresh draws; a scripted random source makes the apology predictable.
 * WeeklyAccountScenario plays the real main screen until the account comes up by itself, then
 * checks that the clock waits for it and that the trial opens over it. In both, figures must be in
 * the game before the account is drawn, because the layer shows what it finds at that moment.
 */
#include "ui/result_layer.h"

#include <algorithm>

#include "content/text_assembly.h"
#include "events/event_layer.h"
#include "support/button_gaps.h"
#include "support/game_main_fixture.h"
#include "support/screen_fixture.h"
#include "ui/creation.h"

namespace {

// A drawn line and its height. Heights are compared exactly, which works because the expected ones
// are built from the same whole steps off the middle of the screen.
struct Row {
    std::string text;
    float y;
    bool operator==(const Row& o) const { return text == o.text && y == o.y; }
};
// Lets a failed comparison print the rows in readable form.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "'" << row.text << "' at " << row.y;
}

class ResultLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        account = ResultLayer::create();
        ASSERT_NE(account, nullptr);
        Scene().AddChild(account, 99);
    }
    // The centred rows of the statement block and the balance, top first.
    std::vector<Row> StatementRows() const {
        // Rows are picked by height, from 80 to 300 above the middle, so labels elsewhere on the
        // screen are left out. A label moved into this band would count as a row.
        std::vector<Row> rows;
        float h = Screen().height;
        for (const auto& child : account->GetContentNode()->GetChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            float y = child->GetPositionY();
            if (label && y <= h / 2 + 300 && y >= h / 2 + 80) rows.push_back({label->GetString(), y});
        }
        // Sorted by height, so the result does not depend on the order in which the labels were
        // added.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y > b.y; });
        return rows;
    }
    // Builds the expected text from the game's own wording, so the tests hold whatever the wording
    // is. The amount brings its own sign: rent is passed as -60, a gain as 50.
    static std::string Money(const char* key, int amount) {
        std::string text = Text(key);
        ReplaceString(text, "{MONEY}", GameState::MoneyUnit(amount, GameState::SIGN_MINUS));
        return text;
    }
    // Sets what the statement reads. The shares are added to those already held, so a second call
    // in the same game would pile them up; start a new game between calls.
    void SetWeek(int houseFee, int interest, int shares, int stealLevel, int money) {
        Game().SetPlayerAsset(GameData::ASSET_HOUSE_FEE, houseFee);
        Game().SetRecentInterest(interest);
        Game().AddItem("ITEM_STOCK1", shares);
        Game().SetPlayerAsset(GameData::ASSET_STOCK1, 100);  // 10 a share a week
        Game().FindSkill("S_STEAL")->SetLevel(stealLevel);
        Game().SetPlayerAsset(GameData::ASSET_MONEY, money);
    }
    std::shared_ptr<ResultLayer> account;
};

TEST_F(ResultLayerTest, StatementSkipsZeroRowsWithoutGapsAndShowsTheBalance) {
    // The rows follow each other 40 apart from the top, while the balance keeps its fixed place
    // however many rows stand above it.
    float top = Screen().height / 2 + 300, balance = Screen().height / 2 + 80;
    struct Case {
        int houseFee, interest, shares, stealLevel, money;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        // A week of nothing: only the wages row (always 0), then the cash.
        {0, 0, 0, 0, 250, {{Money("RESULT_ACCOUNT1", 0), top}, {Money("RESULT_ACCOUNT6", 250), balance}}},
        // Without money at all the balance row goes too.
        {0, 0, 0, 0, 0, {{Money("RESULT_ACCOUNT1", 0), top}}},
        // Rent and theft but no interest or shares: theft moves up to the third line.
        {50,
         0,
         0,
         2,
         -30,
         {{Money("RESULT_ACCOUNT1", 0), top},
          {Money("RESULT_ACCOUNT2", -50), top - 40},
          {Money("RESULT_ACCOUNT5", 40), top - 80},
          {Money("RESULT_ACCOUNT6", -30), balance}}},
        // Every row.
        {60,
         3,
         5,
         1,
         900,
         {{Money("RESULT_ACCOUNT1", 0), top},
          {Money("RESULT_ACCOUNT2", -60), top - 40},
          {Money("RESULT_ACCOUNT3", 3), top - 80},
          {Money("RESULT_ACCOUNT4", 50), top - 120},
          {Money("RESULT_ACCOUNT5", 20), top - 160},
          {Money("RESULT_ACCOUNT6", 900), balance}}},
    };
    for (const Case& c : cases) {
        // Clears the shares and figures of the previous case, which SetWeek alone would not do.
        Game().NewGame();
        SetWeek(c.houseFee, c.interest, c.shares, c.stealLevel, c.money);
        account->Refresh();
        // In the full case 5 shares at 10 each give 50 and theft at level 1 gives 20. In the case
        // before it, theft at level 2 gives 40 and takes the line that interest would have had.
        EXPECT_EQ(StatementRows(), c.rows) << "house fee " << c.houseFee << ", money " << c.money;
    }
    // The rent reads as money out, in the game's own words.
    EXPECT_EQ(Money("RESULT_ACCOUNT2", -60), "집세: -6만 원");
}

TEST_F(ResultLayerTest, TitleUnpaidWagesAndOneApologyDrawnAtEachRefresh) {
    // Day 13 belongs to the second week, which the title must name.
    Game().SetDay(13);
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 1200);
    // One draw for each of the three refreshes below, with 4 repeated to show that the same
    // apology may come twice running.
    std::vector<int> draws = {4, 4, 0};
    SetRandomSource([&draws](int n) {
        // The range asked for must be the number of apologies, or some could never come up.
        EXPECT_EQ(n, ResultLayer::kApologyCount);
        int draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    });
    account->Refresh();
    std::string title = Text("RESULT_TITLE");
    ReplaceString(title, "{WEEK}", 2);
    EXPECT_NE(Driver().Find(title), nullptr);
    std::string owed = Text("RESULT_KALVEXA");
    ReplaceString(owed, "{MONEY}", GameState::MoneyUnit(1200, GameState::SIGN_NONE));
    EXPECT_NE(Driver().Find(owed), nullptr);

    // Counts how often each apology stands in the scene, by its number. A single 1 among zeros
    // proves both that the right one is shown and that the previous one was removed.
    auto apologies = [this] {
        std::vector<int> shown;
        for (int i = 0; i < ResultLayer::kApologyCount; ++i)
            shown.push_back(
                static_cast<int>(Driver().FindAll(Text(("BOSS_SORRY" + Number2String(i)).c_str())).size()));
        return shown;
    };
    EXPECT_EQ(apologies(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    account->Refresh();  // the same one may come twice
    EXPECT_EQ(apologies(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    account->Refresh();
    EXPECT_EQ(apologies(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
}

// Every apology, in every language, is written inside the balloon's round body, at a
// readable size and unsqueezed ("You understand, right?" ran past its edge in English).
TEST_F(ResultLayerTest, EveryApologyStaysInsideItsBalloon) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        // The layer made in SetUp belongs to the scene before this Boot, so each language gets a
        // layer of its own.
        Boot(language);
        auto screen = ResultLayer::create();
        Scene().AddChild(screen, 99);
        for (int apology = 0; apology < ResultLayer::kApologyCount; ++apology) {
            SCOPED_TRACE(GameSetting::GetLanguageID(language) + " BOSS_SORRY" + Number2String(apology));
            // Answers every draw with the apology under test, whatever range is asked for.
            SetRandomSource([apology](int) { return apology; });
            screen->Refresh();
            Driver().Step();
            auto* said = dynamic_cast<engine::Label*>(
                Driver().Find(Text(("BOSS_SORRY" + Number2String(apology)).c_str())));
            ASSERT_NE(said, nullptr);
            ASSERT_NE(said->GetParent(), nullptr);
            // In the balloon's own space.
            engine::Rect ink = said->NodeToParentTransform().ApplyToRect(said->GetInkRect());
            engine::Rect area = ResultLayer::kBalloonText;
            EXPECT_GE(ink.MinX(), area.MinX());
            EXPECT_LE(ink.MaxX(), area.MaxX());
            EXPECT_GE(ink.MinY(), area.MinY());
            EXPECT_LE(ink.MaxY(), area.MaxY());
            EXPECT_GE(said->GetFontSize(), kReadableFontSize);
            // Equal scales mean that the text may be set smaller as a whole but not narrowed.
            EXPECT_FLOAT_EQ(said->GetScaleX(), said->GetScaleY());
        }
    }
}

TEST_F(ResultLayerTest, TwoRefreshesLeaveOnePairOfButtons) {
    account->Refresh();
    account->Refresh();
    Driver().Step();
    // Refresh has to replace the buttons of the call before; if it only added, two of each would
    // be found.
    EXPECT_EQ(Driver().FindAll(Text("RESULT_ACCUSE")).size(), 1u);
    EXPECT_EQ(Driver().FindAll(Text("RESULT_CONTINUE")).size(), 1u);
}

TEST_F(ResultLayerTest, AccuseAsksTheMainScreenForTheTrial) {
    account->Refresh();
    Driver().Step();
    ASSERT_TRUE(Driver().TapText(Text("RESULT_ACCUSE")));
    // Comparing the whole list also shows that nothing else was asked of the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Accuse"}));
    EXPECT_TRUE(host.queue.empty());    // not through the queue
    EXPECT_TRUE(account->IsVisible());  // the trial runs over the account
}

TEST_F(ResultLayerTest, ContinueHidesTheScreenBeforeTheCallbackRuns) {
    // Records the visibility at each call, so the length tells how often the callback ran and the
    // value what it saw.
    std::vector<bool> visibleWhenCalled;
    account->SetCloseCallback([&] { visibleWhenCalled.push_back(account->IsVisible()); });
    account->Refresh();
    Driver().Step();
    engine::MenuItem* next = nullptr;
    // The search finds nodes by their text, and the button is the parent of its caption. The first
    // parent that really is a menu item is taken.
    for (engine::Node* node : Driver().FindAll(Text("RESULT_CONTINUE")))
        if (!next) next = dynamic_cast<engine::MenuItem*>(node->GetParent());
    ASSERT_NE(next, nullptr);
    // Pressed by hand: the callback waits for the action step, after the handler.
    next->Activate();
    EXPECT_FALSE(account->IsVisible());
    // The screen is already hidden, but the callback has not run yet; it comes with the next step
    // and then sees false.
    EXPECT_TRUE(visibleWhenCalled.empty());
    Driver().Step();
    EXPECT_EQ(visibleWhenCalled, (std::vector<bool>{false}));
}

TEST_F(ResultLayerTest, ScreenshotsInEachLanguage) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        auto screen = ResultLayer::create();
        Scene().AddChild(screen, 99);
        Game().SetDay(20);
        // No figure is zero, so the picture shows the statement with all its rows.
        SetWeek(50, 2, 3, 1, 1234);
        Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 450);
        SetRandomSource([](int) { return 2; });  // the longest apology
        screen->Refresh();
        Screenshot("result_" + GameSetting::GetLanguageID(language));
        EXPECT_EQ(kalvexa_test::CrowdedButtons(40), "");
    }
}

}  // namespace

// The account on the real main screen.
class WeeklyAccountScenario : public GameMainTest {
  protected:
    // Lives the last day of the first week, closing what comes on the way, until the
    // account is up; false when it never came.
    bool LiveToTheAccount() {
        // Days count from 0, so day 6 is the seventh. It is set before Enter so that the main
        // screen starts on it.
        Game().SetDay(6);
        Enter();
        // The limit of 3600 steps ends the wait with false if the account never comes, so a broken
        // week fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (Main().GetResultLayer()->IsVisible()) return true;
            // Closes events as they open, so they do not hold up the day before it ends.
            if (Main().GetEventLayer()->IsVisible()) CloseEvent();
            Driver().Step();
        }
        return false;
    }
};

TEST_F(WeeklyAccountScenario, AfterTheSeventhDayTheAccountHoldsTheClockUntilNextWeek) {
    Boot();
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 500);
    ASSERT_TRUE(LiveToTheAccount());
    ResultLayer* account = Main().GetResultLayer();
    std::string title = GameState::getInstance().GetSystemString("RESULT_TITLE");
    ReplaceString(title, "{WEEK}", 1);
    EXPECT_TRUE(Driver().Visible(Driver().Find(title)));
    EXPECT_GT(Game().GetKalvexa(), 0);  // the week's pay went to the unpaid wages

    // In front of the stage, and the clock stands still under it.
    int hour = Clock();
    Driver().StepSeconds(3);
    EXPECT_EQ(Clock(), hour);
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("RESULT_CONTINUE")));
    EXPECT_FALSE(account->IsVisible());
    Driver().StepSeconds(3);
    EXPECT_GT(Clock(), hour);
}

TEST_F(WeeklyAccountScenario, AccusingOpensTheTrialOverTheAccount) {
    Boot();
    ASSERT_TRUE(LiveToTheAccount());
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("RESULT_ACCUSE")));
    // The trial is an event of type Accuse in the main screen's event layer; the account stays
    // visible while it runs.
    EXPECT_EQ(Main().GetEventLayer()->GetEventType(), ToInt(EventType::Accuse));
    EXPECT_TRUE(Main().GetResultLayer()->IsVisible());
}
