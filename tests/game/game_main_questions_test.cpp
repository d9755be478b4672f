// The quit and suicide questions, the back key, the auto-save with its banner or its
// warning, and the two ways a run opens: the tutorial offer and the ghost's points.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/notification_center.h"
#include "scenes/title_scene.h"
#include "support/game_main_fixture.h"
#include "ui/ability_layer.h"
#include "ui/custom_message_box.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/scene_navigator.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

class GameMainQuestionsTest : public GameMainTest {
  protected:
    const char* Text(const char* key) { return GameState::getInstance().GetSystemString(key); }
    size_t Boxes() {
        size_t count = 0;
        Main().ForEachInDrawOrder(
            [&](engine::Node& node) { count += dynamic_cast<CustomMessageBox*>(&node) != nullptr; });
        return count;
    }
    std::string Slot() { return Driver().WritableDirectory() + "game0.sav"; }
    std::string ReadSlot() {
        std::ifstream in(Slot(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(GameMainQuestionsTest, GivingUpQueuesTheDeathBehindWhatWaits) {
    Start();
    Main().System();
    for (int type : {9, 11, 13}) Main().AddEvent(type, -1);
    Main().Suicide();
    EXPECT_TRUE(Main().IsInputBlocked());
    Main().Suicide();  // asked twice: one question
    Driver().Step(1);
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_NE(Driver().Find(Text("GAME_END_MSG")), nullptr);
    // While it is open nothing moves, not even the queue.
    Driver().Step(90);
    EXPECT_EQ(Main().GetEventQueue().size(), 3u);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    EXPECT_FALSE(Main().IsInputBlocked());
    EXPECT_FALSE(Main().GetSystemLayer()->IsVisible());
    ASSERT_GE(Main().GetEventQueue().size(), 3u);
    // The step may already have handed the first record over in the frame of the answer.
    EXPECT_EQ(Main().GetEventQueue().back().type, ToInt(EventType::Death));
    EXPECT_EQ(Main().GetEventQueue().back().value, 5);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(GameMainQuestionsTest, KeepingOnCloseTheQuestionAndTheClockGoesOn) {
    Start();
    Main().Suicide();
    Driver().Step(1);
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    EXPECT_FALSE(Main().IsInputBlocked());
    EXPECT_TRUE(Main().GetEventQueue().empty());
    // Other answers posted under the name are not answers.
    Main().Suicide();
    engine::NotificationCenter::Get().Post(GameMain::kSuicideNotice, "POPUP");
    EXPECT_TRUE(Main().IsInputBlocked());
    int before = Clock();
    Driver().Step(90);
    EXPECT_EQ(Clock(), before);
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    PassHours(1);
}

// The quit question is three lines in English and Japanese: they stay between the box's
// title strip and its buttons.
TEST_F(GameMainQuestionsTest, TheQuitQuestionFitsItsBoxInEveryLanguage) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        SCOPED_TRACE(language);
        StartOptions options;
        options.language = language;
        Start(options);
        Driver().Back();
        Driver().Step(2);
        engine::Node* question = Driver().Find(Text("QUIT"));
        engine::Node* yes = Driver().Find(Text("YES"));
        ASSERT_NE(question, nullptr);
        ASSERT_NE(yes, nullptr);
        engine::Node* box = question->GetParent();
        engine::Rect picture;  // the box's picture is its largest sprite
        for (const auto& child : box->GetChildren()) {
            if (dynamic_cast<engine::Sprite*>(child.get()) &&
                child->GetContentSize().height > picture.size.height) {
                picture = child->GetBoundingBox();
            }
        }
        const engine::Node* button = yes->GetParent();
        float buttonTop = button->GetParent()->ConvertToWorldSpace(button->GetPosition()).y +
                          button->GetContentSize().height / 2;
        engine::Rect text = question->GetBoundingBox();
        EXPECT_GT(text.MinY(), buttonTop);
        EXPECT_LT(text.MaxY(), picture.MaxY() - 60);  // the title strip is the picture's top 60
        if (const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS")) {
            Driver().Screenshot(std::string(keep) + "/quit_question_" + language + ".png");
        }
    }
}

TEST_F(GameMainQuestionsTest, TheBackKeyClosesWhatIsInFrontAndAsksToQuitFromTheBareScreen) {
    Start();
    Driver().Back();
    EXPECT_TRUE(Main().IsInputBlocked());
    EXPECT_NE(Driver().Find(Text("QUIT")), nullptr);
    Driver().Back();  // the open question answers NO
    EXPECT_FALSE(Main().IsInputBlocked());
    EXPECT_EQ(Boxes(), 0u);

    Main().ShowItem();
    Driver().Back();
    EXPECT_FALSE(Main().GetItemLayer()->IsVisible());
    EXPECT_FALSE(Main().IsInputBlocked());
    Main().System();
    Main().ShowSkill();
    Driver().Back();
    EXPECT_FALSE(Main().GetSkillLayer()->IsVisible());
    EXPECT_TRUE(Main().GetSystemLayer()->IsVisible());
    Driver().Back();
    EXPECT_FALSE(Main().GetSystemLayer()->IsVisible());
    EXPECT_FALSE(Main().IsInputBlocked());

    Main().ShowAbility();
    Driver().Back();
    EXPECT_FALSE(Main().GetAbilityLayer()->IsVisible());
    EXPECT_FALSE(Main().IsInputBlocked());

    // A warning in front is closed first, and only it: the screen behind waits for the next press.
    Main().ShowSkill();
    GameState::getInstance().Warning(&Main(), "!");
    Driver().Back();
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_TRUE(Main().GetSkillLayer()->IsVisible());
    Driver().Back();
    EXPECT_FALSE(Main().GetSkillLayer()->IsVisible());
    EXPECT_FALSE(Main().IsInputBlocked());

    // A card is answered by tapping: the back key leaves it.
    Main().AddEvent(ToInt(EventType::Dung), -1);
    Driver().Step(1);
    ASSERT_TRUE(Main().GetEventLayer()->IsVisible());
    Driver().Back();
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_FALSE(Main().IsInputBlocked());
}

TEST_F(GameMainQuestionsTest, QuittingGoesToTheTitleWithoutSaving) {
    GameData& game = Fresh();
    Enter();
    Main().SaveGame();
    game.SetPlayerAsset(GameData::ASSET_MONEY, 777);
    Main().BackToTitle();
    Driver().Step(1);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    Driver().Step(2);
    engine::Scene* running = engine::Director::Get().GetRunningScene();
    ASSERT_NE(running, nullptr);
    bool title = false;
    for (const auto& child : running->GetChildren()) title |= dynamic_cast<Title*>(child.get()) != nullptr;
    EXPECT_TRUE(title);
    // The main screen has gone and left the title's run alone; the slot holds the last auto-save.
    GameData* now = GameState::getGame();
    EXPECT_TRUE(now == nullptr || now->GetGameMain() == nullptr);
    Json::Value saved;
    ASSERT_TRUE(GameDataBase::LoadZip(Slot(), saved));
    EXPECT_EQ(saved["ABILITY_MONEY"].asInt(), 300);
}

// A title that cannot be reached leaves the player on the main screen, whose buttons answer
// again instead of staying blocked behind a question already answered.
TEST_F(GameMainQuestionsTest, AQuitThatCannotReachTheTitleLeavesTheScreenAnswering) {
    Fresh();
    Enter();
    SceneNavigator::Install(nullptr);
    Main().BackToTitle();
    Driver().Step(1);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    Driver().Step(2);
    EXPECT_EQ(Main().GetScene(), engine::Director::Get().GetRunningScene());
    EXPECT_FALSE(Main().IsInputBlocked());
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(GameMainQuestionsTest, TheBackKeyOnTheWeeklyAccountClosesItAsItsButtonWould) {
    GameData& game = Fresh();
    game.SetDay(6);
    Enter();
    Main().GetClock()->SetTime(23, 0);
    Main().NextTime();
    ASSERT_TRUE(Main().GetResultLayer()->IsVisible());
    ::unlink(Slot().c_str());
    Driver().Back();
    EXPECT_FALSE(Main().GetResultLayer()->IsVisible());
    Driver().Step(2);
    EXPECT_EQ(::access(Slot().c_str(), F_OK), 0) << "closing the account saves";
}

TEST_F(GameMainQuestionsTest, AFirstGameOffersTheTutorialOnceAndIsSavedAtOnce) {
    StartOptions options;
    options.skipTutorial = false;
    GameData& game = Boot(options);
    Build();
    EXPECT_TRUE(game.IsTutorialDone(0));
    ASSERT_EQ(Main().GetEventQueue().size(), 1u);
    EXPECT_EQ(Main().GetEventQueue().front().type, ToInt(EventType::TutorialOffer));
    EXPECT_EQ(Main().GetEventQueue().front().value, -1);
    Enter();
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    Json::Value saved;
    ASSERT_TRUE(GameDataBase::LoadZip(Slot(), saved));
    EXPECT_TRUE(saved["TUTORIAL"][0].asBool());
    EXPECT_EQ(Driver().Find(Text("SAVE_FAILED")), nullptr);
    EXPECT_EQ(Driver().FindAll("SaveBanner").size(), 1u);
    EXPECT_NE(Driver().Find(Text("AUTO_SAVED")), nullptr);
    Driver().StepSeconds(2.1f);
    EXPECT_EQ(Driver().Find("SaveBanner"), nullptr);

    // The next entry to the same run offers nothing.
    Fresh(false);
    ASSERT_TRUE(GameState::getGame()->Load());
    Enter();
    EXPECT_TRUE(Main().GetEventQueue().empty());
}

// A save that fails before any save exists must not promise one is kept.
TEST_F(GameMainQuestionsTest, AFailedFirstSaveSaysThereIsNoEarlierSave) {
    Start();
    std::remove(Slot().c_str());
    ASSERT_EQ(::mkdir((Driver().WritableDirectory() + "tmp.sav").c_str(), 0755), 0);
    Main().SaveGame();
    EXPECT_EQ(Driver().Find(Text("SAVE_FAILED")), nullptr);
    EXPECT_NE(Driver().Find(Text("SAVE_FAILED_FIRST")), nullptr);
    ::rmdir((Driver().WritableDirectory() + "tmp.sav").c_str());
}

TEST_F(GameMainQuestionsTest, AFailedAutoSaveWarnsAndKeepsThePreviousSlot) {
    Start();
    Main().SaveGame();
    std::string previous = ReadSlot();
    ASSERT_FALSE(previous.empty());
    Driver().StepSeconds(2.1f);
    // The temporary file cannot be made: a directory stands in its place.
    ASSERT_EQ(::mkdir((Driver().WritableDirectory() + "tmp.sav").c_str(), 0755), 0);
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 12345);
    Main().SaveGame();
    EXPECT_EQ(Driver().Find("SaveBanner"), nullptr);
    EXPECT_NE(Driver().Find(Text("SAVE_FAILED")), nullptr);
    EXPECT_EQ(ReadSlot(), previous);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_FALSE(Main().IsInputBlocked());

    ::rmdir((Driver().WritableDirectory() + "tmp.sav").c_str());
    Main().SaveGame();
    EXPECT_NE(Driver().Find("SaveBanner"), nullptr);
    Json::Value saved;
    ASSERT_TRUE(GameDataBase::LoadZip(Slot(), saved));
    EXPECT_EQ(saved["ABILITY_MONEY"].asInt(), 12345);
}

TEST_F(GameMainQuestionsTest, ASecondTryOpensOnTheGhostsOfferAndItsEndHandsThePointsOver) {
    Boot();
    GameState::getInstance().CreateGame();
    GameData& game = *GameState::getGame();
    game.NewGame("박대리", 40);
    ASSERT_TRUE(game.IsSecondTry());
    Build();
    // Handed straight to the event screen as the screen is built, not queued.
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_TRUE(Main().GetEventQueue().empty());
    Enter();
    // The offer's close hands the points over.
    if (Main().GetEventLayer()->IsVisible()) Main().GetEventLayer()->Close();
    Driver().Step(2);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_EXTRA), 40);
    EXPECT_EQ(game.GetSucceedPoint(), 0);
    Json::Value saved;
    ASSERT_TRUE(GameDataBase::LoadZip(Slot(), saved));
    EXPECT_EQ(saved["ABILITY_EXTRA"].asInt(), 40);
}

TEST_F(GameMainQuestionsTest, TheScreenLeavesTheRunWhenItGoesUnlessANewerOneTookIt) {
    GameData& game = Fresh();
    Enter();
    GameMain* first = &Main();
    EXPECT_EQ(game.GetGameMain(), first);
    // A newer screen on the same run: the old one going leaves the registration alone.
    first->Unschedule();
    Enter();
    EXPECT_NE(&Main(), first);
    EXPECT_EQ(game.GetGameMain(), &Main());
    Driver().Run(engine::Scene::Create());
    EXPECT_EQ(game.GetGameMain(), nullptr);
}

}  // namespace
