/*
 * Tests the skill tree screen: where the icons stand, how the tree scrolls, what a tap chooses or
 * refuses, and how spending points changes levels, locks and colours. The fixture shows the layer
 * alone over a game, while the last two tests reach it through the main screen's command bar.
 * Levels and points set directly on the game need a Refresh before the icons show them; a purchase
 * through the button updates them by itself. TapSkill sends a touch at the icon's place on the
 * screen, so anything lying over the icon counts, while ChooseSkill calls the handler and works at
 * any scroll position.
 */
#include "ui/skill_layer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "content/skill_data.h"
#include "content/text_assembly.h"
#include "engine/render/sprite.h"
#include "state/skill.h"
#include "support/button_gaps.h"
#include "support/game_main_fixture.h"
#include "support/screen_fixture.h"
#include "ui/custom_message_box.h"
#include "ui/skill_help.h"

namespace {

// Holds its own shared pointer to the layer, so a test can still look at it after CLOSE, which
// hides the layer.
class SkillLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        OpenScreen();
    }
    // Kept apart from SetUp because a test that boots the game again in another language needs a
    // new layer for it.
    void OpenScreen() {
        skills = SkillLayer::create();
        ASSERT_NE(skills, nullptr);
        Scene().AddChild(skills, 60);
        skills->Refresh();
        Driver().Step();
    }
    Skill* Find(const char* id) {
        Skill* skill = Game().FindSkill(id);
        EXPECT_NE(skill, nullptr) << id;
        return skill;
    }
    // Where the skill's icon is on the screen now.
    engine::Vec2 IconOnScreen(const char* id) {
        engine::Node* icon = skills->GetIcon(Find(id));
        EXPECT_NE(icon, nullptr) << id;
        // The icon's position is relative to its parent, so it is converted through the parent,
        // which brings in the current scrolling.
        return icon == nullptr ? engine::Vec2{} : icon->GetParent()->ConvertToWorldSpace(icon->GetPosition());
    }
    // What a tap on the icon does, wherever the tree is scrolled.
    void ChooseSkill(const char* id) { skills->TouchEvent(skills->GetIcon(Find(id))); }
    void TapSkill(const char* id) {
        engine::Vec2 at = IconOnScreen(id);
        Driver().TapAt(at.x, at.y);
    }
    // One finger pressed at (320, 400) and moved up by dy before it lifts.
    void Drag(float dy) {
        auto& director = engine::Director::Get();
        engine::Vec2 at{320, 400};
        director.QueueTouch(engine::TouchPhase::Began, at);
        Driver().Step();
        // Ten moves with a frame after each, as a finger would give. A positive dy pushes the
        // content up and brings lower rows into view; the layer stops at the ends of its area, so
        // a large dy simply reaches the end.
        for (int i = 0; i < 10; ++i) {
            at.y += dy / 10;
            director.QueueTouch(engine::TouchPhase::Moved, at);
            Driver().Step();
        }
        director.QueueTouch(engine::TouchPhase::Ended, at);
        Driver().Step();
    }
    bool IsGrey(const char* id) {
        return skills->GetIcon(Find(id))->GetColor() == engine::Color3B(128, 128, 128);
    }
    // A locked skill has the lock picture as its icon's own frame, so the sprite's frame name
    // tells the state.
    bool IsLockShown(const char* id) {
        auto* sprite = dynamic_cast<engine::Sprite*>(skills->GetIcon(Find(id)));
        return sprite != nullptr && sprite->GetFrame()->GetName() == "lock_skill.png";
    }
    // The message of the notice open over the screen, or "".
    std::string WarningShown() {
        for (const auto& child : skills->GetChildren()) {
            if (!dynamic_cast<CustomMessageBox*>(child.get())) continue;
            std::string text;
            // Walks the box depth first and keeps the first label that has text and is not named
            // "Text". It is a std::function so that it can call itself for the children.
            std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
                auto* label = dynamic_cast<engine::Label*>(node);
                if (label && text.empty() && label->GetName() != "Text") text = label->GetString();
                for (const auto& c : node->GetChildren()) visit(c.get());
            };
            visit(child.get());
            return text;
        }
        return "";
    }
    std::shared_ptr<SkillLayer> skills;
};

TEST_F(SkillLayerTest, TreeStandsInColumnsByDepthAndRowsByBranch) {
    struct Place {
        const char* id;
        float x, y;
    };
    // The first skill that needs another stands on its row; each further one a row lower,
    // after the whole branch above it.
    const Place places[] = {
        {"S_KNOWLEDGE", 50, 0},    {"S_ACTING", 200, 0},         {"S_LAW", 200, -150},
        {"S_WORK_LAW", 350, -150}, {"S_LAWYER", 500, -150},      {"S_OA", 200, -300},
        {"S_LIFE", 50, -450},      {"S_COOKING", 200, -450},     {"S_DRIP", 500, -450},
        {"S_WATER", 350, -600},    {"S_SWEEP", 200, -750},       {"S_SLEEP", 350, -900},
        {"S_Z_CRIME", 50, -2400},  {"S_THROW_COIN", 200, -2550}, {"S_THIFT", 500, -2550},
    };
    // Columns start at x = 50 and stand 150 apart, rows go down by 150. S_WATER, behind S_COOKING,
    // is in the third column at 50 + 2 x 150 = 350, one row below the -450 that S_DRIP's line
    // already takes. An icon sits at the middle of its 100 x 100 panel, hence the + 50.
    for (const Place& place : places) {
        engine::Node* panel = skills->GetPanel(Find(place.id));
        ASSERT_NE(panel, nullptr) << place.id;
        EXPECT_EQ(panel->GetPosition(), engine::Vec2(place.x, place.y)) << place.id;
        EXPECT_EQ(panel->GetContentSize(), engine::Size(100, 100));
        engine::Node* icon = skills->GetIcon(Find(place.id));
        ASSERT_NE(icon, nullptr) << place.id;
        EXPECT_EQ(icon->GetPosition(), engine::Vec2(place.x + 50, place.y + 50)) << place.id;
    }
    // The count takes in the skill itself and each one above it up to S_ROOT, and is added to the
    // number passed in. S_DRIP is the fifth in its line, so starting from 3 gives 8; a null skill
    // gives the start value back.
    EXPECT_EQ(SkillLayer::GetParentCount(Find("S_ROOT"), 0), 1);
    EXPECT_EQ(SkillLayer::GetParentCount(Find("S_LIFE"), 0), 2);
    EXPECT_EQ(SkillLayer::GetParentCount(Find("S_DRIP"), 3), 8);
    EXPECT_EQ(SkillLayer::GetParentCount(nullptr, 4), 4);
    // S_ROOT is not drawn, and the top of each branch has no line to it.
    EXPECT_EQ(skills->GetIcon(Find("S_ROOT")), nullptr);
    int lines = 0;
    for (const auto& child : skills->GetPanelNode()->GetChildren())
        if (auto* drawn = dynamic_cast<engine::DrawNode*>(child.get())) {
            ++lines;
            EXPECT_EQ(drawn->GetShapeCount(), 3u);
        }
    int belowTops = 0;
    // S_ROOT counts 1 and the top of a branch 2, so a count above 2 marks a skill that needs a
    // line to the one before it. The comparison adds 1 or 0.
    for (const auto& skill : Game().GetSkillList())
        belowTops += SkillLayer::GetParentCount(skill.get(), 0) > 2;
    EXPECT_EQ(lines, belowTops);
}

TEST_F(SkillLayerTest, ADragToTheBottomBringsTheLastRowInReach) {
    // With S_Z_CRIME learnt, S_THROW_COIN is no longer locked, so the tap at the end can choose it
    // instead of raising the lock's notice.
    Find("S_Z_CRIME")->SetLevel(1);
    skills->Refresh();
    EXPECT_LT(IconOnScreen("S_THROW_COIN").y, 0);  // far below the screen at first
    for (int i = 0; i < 4; ++i) Drag(700);
    float bottom = SkillLayer::kAreaHeight - Screen().height;
    EXPECT_EQ(skills->GetScrollNode()->GetPosition(), engine::Vec2(0, bottom));  // never sideways
    engine::Vec2 last = IconOnScreen("S_THROW_COIN");
    // The top row's panels start 150 below the top of the screen, this row lies 2550 further down,
    // the icon's centre is 50 up from its panel's lower edge, and the scrolling lifts the whole
    // tree by bottom.
    EXPECT_FLOAT_EQ(last.y, Screen().height - 150 - 2550 + 50 + bottom);
    EXPECT_GT(last.y, 330);  // above the help panel
    TapSkill("S_THROW_COIN");
    EXPECT_EQ(skills->GetSelectedSkill(), Find("S_THROW_COIN"));
    Drag(-3000);
    EXPECT_EQ(skills->GetScrollNode()->GetPosition(), engine::Vec2(0, 0));
}

TEST_F(SkillLayerTest, ExactlyEnoughPointsBuyALevelAndLiftTheLocksBehindIt) {
    // Exactly the price of the next level, so the purchase must succeed and leave 0.
    Game().SetPlayerAsset(GameData::ASSET_EXTRA, Game().GetNextSkillPoint());
    skills->Refresh();
    EXPECT_FALSE(IsGrey("S_LIFE"));
    EXPECT_TRUE(IsLockShown("S_COOKING"));
    TapSkill("S_LIFE");
    ASSERT_EQ(skills->GetSelectedSkill(), Find("S_LIFE"));
    EXPECT_TRUE(skills->IsLevelUpEnabled());
    EXPECT_EQ(skills->GetLevelUpButton()->GetOpacity(), 255);

    ASSERT_TRUE(Driver().TapText(Text("LEVEL_UP")));
    EXPECT_EQ(Find("S_LIFE")->GetLevel(), 1);
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), 0);
    EXPECT_TRUE(host.Called("SetRedraw"));
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_SIN), 0);
    // The lock lifts; with no points left everything not mastered turns grey.
    EXPECT_FALSE(IsLockShown("S_COOKING"));
    EXPECT_TRUE(IsGrey("S_COOKING"));
    EXPECT_TRUE(IsGrey("S_MONEY"));
    EXPECT_FALSE(IsGrey("S_LIFE"));  // mastered (its maximum is 1)
    EXPECT_NE(Driver().Find(Text("MASTER")), nullptr);
    // The price goes up by 5 with each level bought, whichever skill it is for: the first costs 5,
    // so the next one costs 10.
    EXPECT_EQ(skills->GetPointsLabel()->GetString(), "0/10");

    // Mastered and selected: the button is dimmed, and says why when pressed.
    EXPECT_FALSE(skills->IsLevelUpEnabled());
    EXPECT_EQ(skills->GetLevelUpButton()->GetOpacity(), 128);
    // The button is dimmed by its opacity but still takes presses, which is how it can give the
    // reason.
    ASSERT_TRUE(Driver().TapText(Text("LEVEL_UP")));
    EXPECT_EQ(WarningShown(), Text("SKILL_MASTERED"));
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    // Grey but not locked: the skill can be chosen, and the refusal comes on LEVEL_UP.
    TapSkill("S_COOKING");
    ASSERT_TRUE(Driver().TapText(Text("LEVEL_UP")));
    std::string tooFew = Text("NOT_ENOUGH_EXTRA");
    ReplaceString(tooFew, "{NUMBER}", 10);
    EXPECT_EQ(WarningShown(), tooFew);
    Screenshot("skill_points_notice_KOR");
    EXPECT_EQ(Find("S_COOKING")->GetLevel(), 0);
}

TEST_F(SkillLayerTest, ALockedSkillSaysWhatItNeedsAndIsNotChosen) {
    TapSkill("S_COOKING");
    EXPECT_EQ(skills->GetSelectedSkill(), nullptr);
    std::string needs = Text("NEED_SKILL");
    ReplaceString(needs, "{SKILL}", Text("S_LIFE"));
    EXPECT_EQ(WarningShown(), needs);
    Screenshot("skill_lock_notice_KOR");
    // Without a choice the dimmed button asks for one.
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    ASSERT_TRUE(Driver().TapText(Text("LEVEL_UP")));
    EXPECT_EQ(WarningShown(), Text("SELECT_SKILL"));
}

TEST_F(SkillLayerTest, EveryLevelOfTheCrimeBranchIsASin) {
    Game().SetPlayerAsset(GameData::ASSET_EXTRA, 1000);
    skills->Refresh();
    ChooseSkill("S_Z_CRIME");
    skills->LevelUp();
    // S_Z_CRIME had to gain its level first, or this skill would be locked and the choice refused.
    // Both lie far down the tree, which is why the handler is called directly.
    ChooseSkill("S_THROW_COIN");
    skills->LevelUp();
    skills->LevelUp();
    ChooseSkill("S_MONEY");
    skills->LevelUp();
    // One level of S_Z_CRIME and two of S_THROW_COIN make 3; S_MONEY stands outside the branch and
    // adds nothing.
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_SIN), 3);
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), 1000 - 5 - 10 - 15 - 20);
}

TEST_F(SkillLayerTest, HelpGivesTheNumbersOfTheCurrentLevel) {
    struct Case {
        const char* id;
        int level;
        std::string number;
    };
    host.mealCost = 7;
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 300);
    const Case cases[] = {
        {"S_RUNNING", 3, "4"},
        {"S_SLEEP", 3, "2"},
        {"S_OA", 1, "0"},
        {"S_REBIRTH", 2, "104"},
        {"S_HEALTH", 2, "60"},  // 50 + 5 per level
        {"S_DRIP", 1, "28"},    // 21 + 7 per level
        {"S_COOKING", 1, GameState::MoneyUnit(7, GameState::SIGN_NONE)},
        {"S_WORK_LAW", 2, GameState::MoneyUnit(250, GameState::SIGN_NONE)},
        {"S_BUY_LOAN", 1, GameState::MoneyUnit(450, GameState::SIGN_NONE)},
        {"S_LAW", 2, "60"},
        {"S_ALBA", 3, GameState::MoneyUnit(160, GameState::SIGN_NONE)},
    };
    for (const Case& c : cases) {
        // A new game for each case, so that levels set by an earlier one do not count. It also
        // resets the player's assets, so the 300 is put back right after.
        Game().NewGame();
        Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 300);
        Find(c.id)->SetLevel(c.level);
        std::string expected = Find(c.id)->GetData()->GetHelp();
        // Without the placeholder the replacement would change nothing, and the comparison would
        // pass without testing the number.
        ASSERT_NE(expected.find("{NUMBER}"), std::string::npos) << c.id;
        ReplaceString(expected, "{NUMBER}", c.number);
        EXPECT_EQ(SkillHelpBody(*Find(c.id), Game(), &host), expected) << c.id;
    }
    Find("S_SAVE_MONEY")->SetLevel(2);
    std::string saving = SkillHelpBody(*Find("S_SAVE_MONEY"), Game(), &host);
    // This text is checked for leftovers: no placeholder may remain, whatever its name, and the
    // amount of 200 must appear.
    EXPECT_EQ(saving.find('{'), std::string::npos) << saving;
    EXPECT_NE(saving.find(GameState::MoneyUnit(200, GameState::SIGN_NONE)), std::string::npos) << saving;

    // The panel shows the heading and the text, inside its 160 points.
    Find("S_PHYSICAL")->SetLevel(1);
    Find("S_RUNNING")->SetLevel(3);
    skills->Refresh();
    ChooseSkill("S_RUNNING");
    std::string heading = "[" + std::string(Text("S_RUNNING")) + " Lv.3/5]\n";
    auto* label = dynamic_cast<engine::Label*>(
        Driver().Find(heading + SkillHelpBody(*Find("S_RUNNING"), Game(), &host)));
    ASSERT_NE(label, nullptr);
    // The label may be shrunk to fit, so its size is multiplied by its scale. The 0.01 allows for
    // float rounding.
    EXPECT_LE(label->GetContentSize().height * label->GetScaleY(), 160.01f);
    EXPECT_LE(label->GetContentSize().width * label->GetScaleX(), Screen().width - 40 + 0.01f);
}

TEST_F(SkillLayerTest, TapsOnTheFixedPanelsNeverReachTheIconsBeneath) {
    // Opens S_LAWYER, so that the tap just below the panel can choose it and show that the panel
    // alone stopped the first one.
    Find("S_WORK_LAW")->SetLevel(1);
    skills->Refresh();
    // Scrolled up by 200, S_LAWYER's icon lies under the points panel at the top right.
    Drag(200);
    engine::Vec2 lawyer = IconOnScreen("S_LAWYER");
    // S_LAWYER's row is at -150: 150 + 150 down from the top, 50 up to the icon's centre and 200
    // up by the drag leave it 50 below the top edge.
    ASSERT_FLOAT_EQ(lawyer.y, Screen().height - 50);
    Driver().TapAt(lawyer.x, lawyer.y);
    EXPECT_EQ(skills->GetSelectedSkill(), nullptr);
    EXPECT_EQ(WarningShown(), "");            // not even the lock's notice
    Driver().TapAt(lawyer.x, lawyer.y - 35);  // just below the panel the tap reaches it
    EXPECT_EQ(skills->GetSelectedSkill(), Find("S_LAWYER"));
    Drag(-200);

    // With a skill chosen, the help panel covers the lower part of the screen.
    TapSkill("S_LIFE");
    ASSERT_EQ(skills->GetSelectedSkill(), Find("S_LIFE"));
    Drag(1000);
    engine::Vec2 beneath{};
    // Looks for an icon whose centre lies well inside the help panel after the drag; the last
    // match is used. The check after the loop makes sure there was one, as a tap on bare panel
    // would prove nothing.
    for (const auto& item : skills->GetTouchItemArray()) {
        engine::Vec2 at = item->GetParent()->ConvertToWorldSpace(item->GetPosition());
        if (at.y > 170 && at.y < 310 && at.x > 30 && at.x < 610) beneath = at;
    }
    ASSERT_NE(beneath, engine::Vec2{});
    Driver().TapAt(beneath.x, beneath.y);
    EXPECT_EQ(skills->GetSelectedSkill(), Find("S_LIFE"));
    EXPECT_EQ(WarningShown(), "");

    // Nor does the band the buttons stand on: the crime branch's top scrolled beside them.
    Drag(439);
    engine::Vec2 underFooter = IconOnScreen("S_Z_CRIME");
    ASSERT_NEAR(underFooter.y, 75, 0.01);
    Driver().TapAt(underFooter.x, underFooter.y);
    EXPECT_EQ(skills->GetSelectedSkill(), Find("S_LIFE"));
    EXPECT_EQ(WarningShown(), "");
}

TEST_F(SkillLayerTest, EveryOpeningKeepsOneTappableIconASkill) {
    // Refresh builds the icons again. Any that stayed behind from an earlier call would push the
    // counts below over one for each skill, S_ROOT left out.
    for (int i = 0; i < 5; ++i) skills->Refresh();
    EXPECT_EQ(skills->GetTouchItemArray().size(), Game().GetSkillList().size() - 1);
    EXPECT_EQ(skills->GetTreeNode()->GetChildrenCount(), skills->GetTouchItemArray().size() + 1 +
                                                             /* level labels */ 7);
}

TEST_F(SkillLayerTest, CloseForgetsTheChoiceAndRefreshesTheStatus) {
    TapSkill("S_LIFE");
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    // The layer is hidden and not destroyed, so the same one can be refreshed and shown again.
    EXPECT_FALSE(skills->IsVisible());
    EXPECT_EQ(skills->GetSelectedSkill(), nullptr);
    EXPECT_TRUE(host.Called("RefreshStatusLayer"));
    EXPECT_EQ(skills->GetHelpNode()->GetChildrenCount(), 1u);  // until the next refresh
    skills->Refresh();
    EXPECT_EQ(skills->GetHelpNode()->GetChildrenCount(), 0u);
}

// Counts the frame's pixels near black inside a design rectangle.
int DarkPixels(const std::string& path, const engine::Rect& design) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // An image that cannot be loaded gives -1, which fails the check for more than 100 dark
    // pixels.
    if (loaded == nullptr) return -1;
    // Brought to one format of 32 bits per pixel, so that the loop can read each pixel as a
    // Uint32.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    float scale = static_cast<float>(shot->w) / 640;
    int count = 0;
    // The rectangle counts y upwards from the bottom of a 640 x 1136 design, image rows count down
    // from the top, so MaxY gives the first row. A strip from y = 426 to 526 covers rows 610 to
    // 710, times the scale.
    for (int y = static_cast<int>((1136 - design.MaxY()) * scale);
         y < static_cast<int>((1136 - design.MinY()) * scale); ++y)
        for (int x = static_cast<int>(design.MinX() * scale); x < static_cast<int>(design.MaxX() * scale);
             ++x) {
            Uint8 r, g, b;
            // Rows are stepped by the pitch, in bytes, because a row may be longer than its
            // pixels; x then counts whole pixels.
            SDL_GetRGB(reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch)[x],
                       shot->format, &r, &g, &b);
            count += r < 60 && g < 60 && b < 60;
        }
    SDL_FreeSurface(shot);
    return count;
}

TEST_F(SkillLayerTest, ScreenshotsAtTheTopAndTheBottomWithTheirElbowLines) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        Game().SetPlayerAsset(GameData::ASSET_EXTRA, 12);
        for (const char* id :
             {"S_LIFE", "S_COOKING", "S_SWEEP", "S_MONEY", "S_KNOWLEDGE", "S_Z_CRIME", "S_THREAT"})
            Game().FindSkill(id)->SetLevel(1);
        OpenScreen();
        TapSkill("S_COOKING");
        std::string id = GameSetting::GetLanguageID(language);
        Screenshot("skill_top_" + id);
        // A finger's width between the two buttons.
        EXPECT_EQ(kalvexa_test::CrowdedButtons(40), "") << id;
        // The elbow from S_COOKING down to S_WATER: a vertical line at x = 325.
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        // Has to name the same file that Screenshot has just written: in the folder given by the
        // environment variable if it is set, otherwise in the driver's own directory.
        std::string path =
            (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + "skill_top_" + id + ".png";
        float h = Screen().height;
        // S_COOKING's panel ends at x = 300 and S_WATER's begins at 350, so the line runs midway
        // between them at 325. The strip from 322 to 328 must hold it, and the equally large strip
        // from 300 to 306 must be nearly free of dark pixels, which shows that the first count is
        // the line and not a dark background.
        EXPECT_GT(DarkPixels(path, {322, h - 710, 6, 100}), 100);
        EXPECT_LT(DarkPixels(path, {300, h - 710, 6, 100}), 5);
        for (int i = 0; i < 4; ++i) Drag(700);
        TapSkill("S_THREAT");
        Screenshot("skill_bottom_" + id);
    }
}

}  // namespace

// The skill screen on the real main screen.
class SkillScreenScenario : public GameMainTest {};

TEST_F(SkillScreenScenario, TheCommandBarOpensTheTreeAndALevelShowsOnTheStage) {
    // Five points are the price of the first level, so the label reads 5/5 and a single purchase
    // uses them up.
    Boot().SetPlayerAsset(GameData::ASSET_EXTRA, 5);
    Enter();
    Driver().Step(2);
    engine::Vec2 command = Main().GetCommandPos(1);
    Driver().TapAt(command.x, command.y);
    SkillLayer* skills = Main().GetSkillLayer();
    ASSERT_TRUE(skills->IsVisible());
    EXPECT_EQ(skills->GetPointsLabel()->GetString(), "5/5");

    // The clock stands still while the tree is open.
    int hour = Clock();
    Driver().StepSeconds(2);
    EXPECT_EQ(Clock(), hour);

    Skill* life = Game().FindSkill("S_LIFE");
    engine::Node* icon = skills->GetIcon(life);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Driver().TapNode(icon));
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("LEVEL_UP")));
    EXPECT_EQ(life->GetLevel(), 1);
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), 0);
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("CLOSE")));
    EXPECT_FALSE(skills->IsVisible());
    // The same two seconds that left the clock unmoved with the tree open must move it now, which
    // shows that the tree was what held it.
    Driver().StepSeconds(2);
    EXPECT_GT(Clock(), hour);
}

TEST_F(SkillScreenScenario, TheSkillPointTipLeadsStraightToTheTree) {
    StartOptions options;
    options.skipTutorial = false;
    GameData& game = Boot(options);
    // With the other steps marked as done, step 3 is the one left to come up. Steps count from 0
    // and the tips from 1, so it is TutorialTip4.
    for (int step = 0; step < GameData::kTutorialCount; ++step)
        if (step != 3) game.TutorialDone(step);
    game.SetPlayerAsset(GameData::ASSET_EXTRA, game.GetNextSkillPoint());
    Enter();
    ASSERT_TRUE(WaitForEvent());
    EXPECT_EQ(Main().GetEventLayer()->GetEventType(), ToInt(EventType::TutorialTip4));
    // The tip closes only through the skill command it points at, and the tree opens.
    engine::Vec2 command = Main().GetCommandPos(1);
    Driver().TapAt(command.x, command.y);
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    SkillLayer* skills = Main().GetSkillLayer();
    ASSERT_TRUE(skills->IsVisible());
    // Not grey, because the points for a level are in hand: the tree opened this way shows the
    // current state of the game.
    EXPECT_FALSE(skills->GetIcon(Game().FindSkill("S_LIFE"))->GetColor() == engine::Color3B(128, 128, 128));
}
