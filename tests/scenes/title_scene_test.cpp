/*
 * Drives the title and the ways out of it: new and saved runs, damaged files, notices, languages,
 * sharing and quitting. The title looks at the save and progress files while it is built, so a
 * case puts them in place between Boot and Launch, or writes them later and builds the title again
 * with NextScene. A change of scene needs frames to take effect, which is why a Step stands
 * between a tap and a look at the scene it leads to. Settings, game state and scene manager are
 * singletons shared by these steps.
 */
#include "scenes/title_scene.h"

#include <dirent.h>

#include <SDL.h>

#include "content/game_setting.h"
#include "content/kept_files.h"
#include "engine/core/director.h"
#include "engine/render/font_provider.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "platform/share_notice.h"
#include "scenes/input_name_scene.h"
#include "state/game_data.h"
#include "state/save_container.h"
#include "support/scene_fixture.h"
#include "ui/custom_message_box.h"
#include "ui/name_change_layer.h"

namespace {

class TitleTest : public SceneTest {
  protected:
    // Asks anew at each call, since the title may have been built again in the meantime; null
    // while another scene is in front.
    Title* TheTitle() { return Active<Title>(); }
    // Counts the message boxes among the title's direct children, including those waiting behind
    // the one in front. It is also 0 when the title is not the active scene, so a 0 alone does not
    // prove that the title is on show.
    int Boxes() {
        int n = 0;
        if (Title* title = TheTitle()) {
            for (const auto& child : title->GetChildren())
                n += dynamic_cast<CustomMessageBox*>(child.get()) ? 1 : 0;
        }
        return n;
    }
    // Answers the message box in front with its YES/OK button.
    void CloseBox() { Driver().TapText(Text("OK")); }
};

TEST_F(TitleTest, AFreshSaveDirectoryOffersStartAndNoEndings) {
    Launch();
    ASSERT_NE(TheTitle(), nullptr);
    EXPECT_EQ(VisibleCount(Text("START")), 1);
    EXPECT_EQ(VisibleCount(Text("SYSTEM")), 1);
    EXPECT_EQ(VisibleCount(Text("TOMB_SCENE")), 1);
    EXPECT_EQ(VisibleCount(Text("GAME_LOAD")), 0);
    EXPECT_EQ(VisibleCount(Text("SHOW_ENDING")), 0);
    // The version label is compared as a literal, so this line has to change together with the one
    // on the title.
    EXPECT_EQ(VisibleCount("Ver1.13c"), 1);
    EXPECT_EQ(Boxes(), 0);
    Screenshot("title_kor");
}

TEST_F(TitleTest, AReachedEndingShowsTheGalleryAndAFinishedRunOffersStart) {
    Boot();
    WriteFile("extra.json", R"({"CLEAR":[3],"NAME":"박","DEATH":0})");
    Launch();
    EXPECT_EQ(VisibleCount(Text("SHOW_ENDING")), 1);
    // A save of a finished run is not continued.
    GameState::getGame()->Clear();
    ASSERT_TRUE(GameState::getGame()->Save());
    // The slot is read when the title is built, so it takes a new title to see the save just
    // written.
    SceneManager::getInstance().NextScene(SCENE_TITLE);
    Driver().Step(2);
    EXPECT_EQ(VisibleCount(Text("START")), 1);
    EXPECT_EQ(VisibleCount(Text("GAME_LOAD")), 0);
}

TEST_F(TitleTest, ASaveOfWeekThreeContinuesOnItsDay) {
    Boot();
    PutSave("seeds/week-three.sav");
    Launch();
    ASSERT_EQ(TheTitle()->GetSlotReport().found, save_file::SlotFind::Current);
    int day = TheTitle()->GetSlotReport().info["DAY"].asInt();
    // Days count from 0, so with seven days to a week the third week begins on day 2 x 7 = 14.
    ASSERT_GE(day, 14);
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    ASSERT_NE(Active<GameMain>(), nullptr);
    EXPECT_EQ(GameState::getGame()->GetDay(), day);
    EXPECT_FALSE(GameState::getGame()->IsGameOver());
}

TEST_F(TitleTest, AGameOverLeadsToNameEntryWithTheRememberedNameAndTheInheritedPoints) {
    Boot();
    PutSave("seeds/game-over.sav");
    WriteFile("extra.json", R"({"CLEAR":[],"NAME":"김대리","DEATH":1})");
    Launch();
    // A copy, not a reference: the tap below replaces the title that holds the report, and the
    // summary is still needed after that.
    const Json::Value info = TheTitle()->GetSlotReport().info;
    ASSERT_TRUE(info["GAMEOVER"].asBool());
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    InputName* entry = Active<InputName>();
    ASSERT_NE(entry, nullptr);
    // Two names are kept apart here. The field offers the one remembered in extra.json, while the
    // name of the lost run comes from the save's summary and is checked further down as GetExName.
    EXPECT_EQ(entry->GetNameField()->getString(), "김대리");
    GameData* run = GameState::getGame();
    EXPECT_TRUE(run->IsSecondTry());
    EXPECT_EQ(run->GetSucceedPoint(), info["EXTRA"].asInt());
    EXPECT_EQ(std::string(run->GetExName()), info["NAME"].asString());
    // Points and former name carry over, but the run itself starts from its first day.
    EXPECT_EQ(run->GetDay(), 0);
}

// A new game is played on the difficulty the settings hold when it starts; a saved run goes
// on at its own, whatever the settings say now.
TEST_F(TitleTest, ANewGameTakesTheChosenDifficultyAndASavedRunKeepsItsOwn) {
    Boot();
    // DIFFICULTY 1 is read as Relaxed, as the check after Launch confirms.
    WriteFile("setting.json", R"({"LANGUAGE":0,"MUSIC_VOL":10,"EFFECT_VOL":10,"DIFFICULTY":1})");
    Launch();
    EXPECT_EQ(GameSetting::getInstance().GetDifficulty(), Difficulty::Relaxed);
    ASSERT_TRUE(Driver().TapText(Text("START")));
    Driver().Step(2);
    ASSERT_NE(Active<InputName>(), nullptr);
    EXPECT_EQ(GameState::getGame()->GetDifficulty(), Difficulty::Relaxed);

    // The second half starts afresh with the same settings but a save played on Normal. A loaded
    // run that took its difficulty from the settings would come out as Relaxed here.
    Boot();
    PutSave("seeds/week-three.sav");
    WriteFile("setting.json", R"({"LANGUAGE":0,"MUSIC_VOL":10,"EFFECT_VOL":10,"DIFFICULTY":1})");
    Launch();
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    ASSERT_NE(Active<GameMain>(), nullptr);
    EXPECT_EQ(GameState::getGame()->GetDifficulty(), Difficulty::Normal);
}

// Whatever the damage, the main screen is never entered with a run that never started,
// and the player's file is kept as it was under the damaged name.
TEST_F(TitleTest, EveryDamagedSaveOfTheCorpusOffersANewRunAndKeepsTheFile) {
    Launch();
    DIR* d = opendir(Fixture("damaged").c_str());
    ASSERT_NE(d, nullptr);
    int seen = 0;
    while (dirent* e = readdir(d)) {
        // Skips the entries "." and ".." as well as hidden files, none of which is a save.
        if (e->d_name[0] == '.') continue;
        SCOPED_TRACE(e->d_name);
        ++seen;
        // The file kept by the pass before is removed, so the comparison at the end of this pass
        // can only succeed with a file made by this pass.
        std::remove((Dir() + "game0.damaged.sav").c_str());
        std::string bytes = ReadFile(Fixture("damaged/") + e->d_name);
        WriteFile("game0.sav", bytes);
        // One launch serves the whole corpus: building the title again is enough to have the new
        // slot examined.
        ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TITLE));
        Driver().Step(2);
        ASSERT_NE(TheTitle(), nullptr);
        EXPECT_EQ(VisibleCount(Text("GAME_LOAD")), 0);
        EXPECT_EQ(VisibleCount(Text("START")), 1);
        EXPECT_EQ(Boxes(), 1);
        // The damaged save no longer lies in the slot; its bytes, unchanged, are under the other
        // name.
        EXPECT_FALSE(Exists("game0.sav"));
        EXPECT_EQ(ReadFile(Dir() + "game0.damaged.sav"), bytes);
    }
    closedir(d);
    // Guards against an empty or misplaced folder, with which the loop would pass without having
    // checked a single save.
    EXPECT_GE(seen, 20);
    // The warning closes, and a new run starts at name entry.
    CloseBox();
    ASSERT_TRUE(Driver().TapText(Text("START")));
    Driver().Step(2);
    EXPECT_NE(Active<InputName>(), nullptr);
}

TEST_F(TitleTest, ASaveDamagedAfterTheTitleWasBuiltStaysOffTheMainScreen) {
    Boot();
    PutSave("seeds/week-three.sav");
    Launch();
    ASSERT_EQ(VisibleCount(Text("GAME_LOAD")), 1);
    std::string damaged = ReadFile(Fixture("damaged/week-three-flipped-593.sav"));
    // The title on show judged the slot while it was still whole, so it goes on offering
    // GAME_LOAD. The tap therefore has to examine the file again and not rely on the earlier
    // report.
    WriteFile("game0.sav", damaged);
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    ASSERT_NE(TheTitle(), nullptr);
    EXPECT_EQ(Active<GameMain>(), nullptr);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(VisibleCount(Text("START")), 1);
    EXPECT_EQ(ReadFile(Dir() + "game0.damaged.sav"), damaged);
    // Day 0 shows that nothing of the week-three run was taken over before the damage was noticed.
    EXPECT_EQ(GameState::getGame()->GetDay(), 0);
}

TEST_F(TitleTest, ADamagedSlotWithAWholePreviousSaveContinuesFromIt) {
    Boot();
    PutSave("damaged/late-game-truncated-706.sav");
    // The second argument is the name the file gets in the save directory; without it the save
    // goes to the slot itself.
    PutSave("seeds/week-three.sav", "game0.prev.sav");
    Launch();
    ASSERT_EQ(TheTitle()->GetSlotReport().found, save_file::SlotFind::Previous);
    // Taken before the tap, because the title and its report are gone once the main screen is in
    // front.
    const int day = TheTitle()->GetSlotReport().info["DAY"].asInt();
    EXPECT_EQ(Boxes(), 1);
    CloseBox();
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    ASSERT_NE(Active<GameMain>(), nullptr);
    EXPECT_EQ(GameState::getGame()->GetDay(), day);
}

// The two notices about damaged saves, in each language.
TEST_F(TitleTest, DamagedSaveNoticesFitTheirBox) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        Boot(language);
        Launch(language);
        // The order matters: once the previous save has been put in the folder it stays there, so
        // the pass without it has to come first.
        for (bool withPrevious : {false, true}) {
            // Put in again for each pass, since building the title moves the damaged file out of
            // the slot.
            PutSave("damaged/late-game-truncated-706.sav");
            if (withPrevious) PutSave("seeds/week-three.sav", "game0.prev.sav");
            ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TITLE));
            Driver().Step(2);
            const std::string key = withPrevious ? "SAVE_USING_PREVIOUS" : "SAVE_DAMAGED";
            EXPECT_EQ(VisibleCount(Text(key)), 1) << language;
            engine::Node* text = Driver().Find(Text(key));
            ASSERT_NE(text, nullptr);
            // A scale of exactly 1 means that the text was not shrunk to fit the box.
            EXPECT_FLOAT_EQ(text->GetScaleX(), 1.0f) << language << " " << key << " is squeezed";
            Screenshot("title_" + key + "_" + language);
        }
    }
}

// What was found wrong with the player's files at start is said once, one box after the
// other, and each text fits its box in every language.
TEST_F(TitleTest, DamagedProgressFilesAreToldOnceEach) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        for (bool withPrevious : {false, true}) {
            Boot(language);
            // Three kinds of damage: text that is no JSON at all, JSON cut off in the middle, and
            // sound JSON that is an array where the progress file in the other branch has an
            // object.
            WriteFile("setting.json", "garbage");
            WriteFile("extra.json", "{\"CLEAR\": [1");
            WriteFile("tomb.json", "[]");
            if (withPrevious) {
                WriteFile("extra.prev.json", R"({"CLEAR":[2],"DEATH":1,"NAME":"A"})");
                WriteFile("tomb.prev.json", R"({"TOMB":[{"NAME":"A","DAY":1,"MONEY":0,"REASON":1}]})");
            }
            // The folder used here works, so this notice is added by hand. It has to be waiting
            // before Launch, because the title shows the notices when it is built.
            kept_file::AddNotice("SAVE_DIR_UNUSABLE");
            Launch(language);
            // Listed in the order in which the boxes come to the front. The loop closes one box
            // per key, so a notice listed too late would already be closed when its turn came. The
            // settings have no previous copy in either pass and are reset in both; progress and
            // tombs are restored only when theirs exist.
            std::vector<const char*> keys = {"SAVE_DIR_UNUSABLE", "SETTINGS_RESET"};
            keys.push_back(withPrevious ? "PROGRESS_RESTORED" : "PROGRESS_RESET");
            keys.push_back(withPrevious ? "TOMBS_RESTORED" : "TOMBS_RESET");
            // All four boxes are there at once, and each OK takes away one of them.
            EXPECT_EQ(Boxes(), static_cast<int>(keys.size())) << language;
            EXPECT_TRUE(Exists("setting.damaged.json") && Exists("extra.damaged.json") &&
                        Exists("tomb.damaged.json"));
            for (const char* key : keys) {
                engine::Node* text = Driver().Find(Text(key));
                ASSERT_NE(text, nullptr) << language << " " << key;
                EXPECT_FLOAT_EQ(text->GetScaleX(), 1.0f) << language << " " << key << " is squeezed";
                EXPECT_FLOAT_EQ(text->GetScaleY(), 1.0f) << language << " " << key << " is squeezed";
                Screenshot("title_" + std::string(key) + "_" + language);
                CloseBox();
            }
            EXPECT_EQ(Boxes(), 0);
            // Once: the title built again says nothing more.
            ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TITLE));
            Driver().Step(2);
            EXPECT_EQ(Boxes(), 0) << language;
        }
    }
}

// A save whose summary holds words where its flags belong is read like every other value
// of a file: the wrong kind reads as empty. It used to throw out of the title.
TEST_F(TitleTest, ASaveSummaryOfTheWrongKindsStillBuildsTheTitle) {
    Boot();
    // A container holds two JSON texts, the summary the title reads and then the run itself. Each
    // value in this summary is of the wrong kind, while the run is readable.
    WriteFile("game0.sav", save_file::EncodeContainer(
                               std::string(R"({"CLEAR":"yes","GAMEOVER":[1],"NAME":{"a":1},"EXTRA":"x"})"),
                               std::string(R"({"DAY":3})")));
    Launch();
    ASSERT_NE(TheTitle(), nullptr);
    // A GAMEOVER of the wrong kind reads as not set, so the run can be continued and leads to the
    // main screen and not to name entry.
    EXPECT_EQ(VisibleCount(Text("GAME_LOAD")), 1);
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().StepSeconds(1.0f);
    EXPECT_NE(Active<GameMain>(), nullptr);
}

TEST_F(TitleTest, OneQuitQuestionHoweverOftenTheBackKeyIsPressed) {
    Launch();
    // The first press opens the question; the other four find it open and must not add a second
    // box.
    for (int i = 0; i < 5; ++i) Driver().Back();
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(TheTitle()->IsQuestionOpen());
    Driver().TapText(Text("NO"));
    EXPECT_EQ(Boxes(), 0);
    // Answering NO must also free the way for the next question, or the back key would be dead
    // after the first refusal.
    Driver().Back();
    Driver().Back();
    EXPECT_EQ(Boxes(), 1);
    EXPECT_FALSE(engine::Director::Get().IsQuitRequested());
    Driver().TapText(Text("YES"));
    EXPECT_TRUE(engine::Director::Get().IsQuitRequested());
}

TEST_F(TitleTest, TheWindowsCloseButtonIsTheBackKeyOfTheSceneInFront) {
    Launch();
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Driver().App().ProcessEvent(close);
    Driver().Step();
    EXPECT_EQ(Boxes(), 1);
    // A second close while the question is open neither adds another box nor quits without an
    // answer.
    Driver().App().ProcessEvent(close);
    Driver().Step();
    EXPECT_EQ(Boxes(), 1);
    EXPECT_FALSE(Driver().App().IsQuitRequested());

    // The question has to be answered first, since its box lies over the START button.
    Driver().TapText(Text("NO"));
    ASSERT_TRUE(Driver().TapText(Text("START")));
    Driver().Step(2);
    ASSERT_NE(Active<InputName>(), nullptr);
    // On name entry the back key leads to the title, so the close button has to do the same there
    // and not ask or quit.
    Driver().App().ProcessEvent(close);
    Driver().Step(2);
    EXPECT_NE(TheTitle(), nullptr);
}

TEST_F(TitleTest, APauseIsKeptWhenTheWindowIsMinimisedAndRestored) {
    Launch();
    auto window = [this](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Driver().App().ProcessEvent(event);
    };
    engine::Director& director = engine::Director::Get();
    // The game's own pause is set before the window is minimised. Restoring the window must lift
    // only the halt that came from minimising it, so the director stays still until ResumeGame.
    GameState::getInstance().PauseGame();
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(director.IsAnimating());
    EXPECT_TRUE(GameState::getInstance().IsPaused());
    GameState::getInstance().ResumeGame();
    EXPECT_TRUE(director.IsAnimating());
    // With no pause of the game's own, hiding the window halts the director and showing it again
    // is enough to set it going.
    window(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_FALSE(director.IsAnimating());
    window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(director.IsAnimating());
}

TEST_F(TitleTest, TwoTapsInOneFrameOnStartStartOneRun) {
    Launch();
    engine::Node* caption = Driver().Find(Text("START"));
    ASSERT_NE(caption, nullptr);
    auto* button = dynamic_cast<engine::MenuItem*>(caption->GetParent());
    ASSERT_NE(button, nullptr);
    int started = 0;
    Title* title = TheTitle();
    // The callback is replaced by one that counts and then calls NewGame, so the scene change
    // still happens and a second call would be seen.
    button->SetCallback([&started, title](engine::MenuItem* item) {
        ++started;
        title->NewGame(item);
    });
    // Touches are given in world coordinates, so the middle of the button, half its width and half
    // its height in its own space, is converted first.
    engine::Vec2 at = button->ConvertToWorldSpace(
        {button->GetContentSize().width / 2, button->GetContentSize().height / 2});
    engine::Director& director = engine::Director::Get();
    // Both taps are queued before any frame runs. The first one starts the change of scene, and
    // the second has to be dropped although the button has not yet gone from the screen.
    for (int tap = 0; tap < 2; ++tap) {
        director.QueueTouch(engine::TouchPhase::Began, at);
        director.QueueTouch(engine::TouchPhase::Ended, at);
    }
    Driver().Step(3);
    EXPECT_EQ(started, 1);
    EXPECT_NE(Active<InputName>(), nullptr);
}

TEST_F(TitleTest, SharingFromTheTitleSharesTheTextAndSaysWhereItWent) {
    Launch();
    engine::Node* share = Driver().Find("SHARE");
    ASSERT_NE(share, nullptr);
    // Drops what the launch logged, so that only lines from this tap are counted.
    log_.clear();
    ASSERT_TRUE(Driver().TapNode(share));
    int shares = 0;
    for (const std::string& line : log_) {
        // rfind with position 0 tries a match at the start of the line only, so this asks whether
        // the line begins with the given text.
        if (line.rfind("Share: [" + Text("GAME_TITLE") + "] | ", 0) == 0) {
            ++shares;
            EXPECT_NE(line.find("| no picture |"), std::string::npos) << line;
        }
    }
    // One tap makes one share, and the sharing state has to be cleared again afterwards.
    EXPECT_EQ(shares, 1);
    EXPECT_FALSE(GameState::getInstance().IsSharing());
    // The notice says whether the text reached the clipboard.
    EXPECT_EQ(VisibleCount(Text("SHARE_COPIED")) + VisibleCount(Text("SHARE_NOT_COPIED")), 1);
    EXPECT_TRUE(Driver().Visible(Driver().Find(kShareNoticeName)));
    Screenshot("title_share_kor");
}

TEST_F(TitleTest, LangChoosesTheGamesLanguageForTheRun) {
    for (const char* language : {"ENG", "JPN"}) {
        SCOPED_TRACE(language);
        Boot(language);
        Launch(language);
        EXPECT_EQ(GameSetting::getInstance().GetLanguageID(), language);
        EXPECT_EQ(engine::FontProvider::GetLanguage(), language);
        ASSERT_NE(TheTitle(), nullptr);
        EXPECT_EQ(VisibleCount(Text("START")), 1);
        EXPECT_NE(Text("START"), "");
        Screenshot(std::string("title_") + (language[0] == 'E' ? "eng" : "jpn"));
    }
}

TEST_F(TitleTest, TheLabelsFollowALanguageChange) {
    Launch("KOR");
    const std::string korean = Text("START");
    GameSetting::getInstance().SetLanguage(GameSetting::LANGUAGE_JPN);
    // The texts belong to the game state, so it is released and set up again after the language
    // changes. The title is built after that, because the labels already on show keep their old
    // captions.
    GameState::getInstance().Release();
    GameState::getInstance().Init();
    SceneManager::getInstance().NextScene(SCENE_TITLE);
    Driver().Step(2);
    EXPECT_NE(Text("START"), korean);
    EXPECT_EQ(VisibleCount(Text("START")), 1);
    EXPECT_EQ(engine::FontProvider::GetLanguage(), "JPN");
}

TEST_F(TitleTest, ATapWhileTheSceneGivesWayReachesNothing) {
    Launch();
    engine::Node* caption = Driver().Find(Text("START"));
    ASSERT_NE(caption, nullptr);
    auto* button = dynamic_cast<engine::MenuItem*>(caption->GetParent());
    ASSERT_NE(button, nullptr);
    int pressed = 0;
    // The counter takes the place of the button's own action, so a tap that got through would show
    // as a press and could not start a run.
    button->SetCallback([&pressed](engine::MenuItem*) { ++pressed; });
    engine::Vec2 at = button->ConvertToWorldSpace(
        {button->GetContentSize().width / 2, button->GetContentSize().height / 2});
    // The title is still drawn until the frame ends; the finger lands on it meanwhile.
    ASSERT_TRUE(SceneManager::getInstance().NextScene(SCENE_TOMB));
    engine::Director& director = engine::Director::Get();
    director.QueueTouch(engine::TouchPhase::Began, at);
    director.QueueTouch(engine::TouchPhase::Ended, at);
    Driver().Step(2);
    EXPECT_EQ(pressed, 0);
    EXPECT_NE(Active<::Tomb>(), nullptr);
}

TEST_F(TitleTest, APushedSceneGivesWayToTheOneBeneath) {
    Launch();
    Title* title = TheTitle();
    ASSERT_NE(title, nullptr);
    SceneManager& scenes = SceneManager::getInstance();
    // PushScene keeps the title beneath the new scene, whereas NextScene replaces it; that is why
    // the same pointer can be compared after the pop.
    ASSERT_TRUE(scenes.PushScene(SCENE_TOMB));
    Driver().Step(2);
    EXPECT_NE(Active<::Tomb>(), nullptr);
    EXPECT_EQ(scenes.GetPushDepth(), 1);
    scenes.PopScene();
    Driver().Step(2);
    EXPECT_EQ(TheTitle(), title);  // the same title, not a new one
    EXPECT_EQ(scenes.GetPushDepth(), 0);
    scenes.PopScene();  // nothing pushed any more: the title stays
    Driver().Step(2);
    EXPECT_EQ(TheTitle(), title);
}

TEST_F(TitleTest, ClosingTheWindowOnTheMainScreenAsksFirst) {
    Boot();
    PutSave("seeds/week-three.sav");
    Launch();
    ASSERT_TRUE(Driver().TapText(Text("GAME_LOAD")));
    Driver().Step(2);
    GameMain* main = Active<GameMain>();
    ASSERT_NE(main, nullptr);
    // A card on the stage is answered by tapping: the question waits until it is gone.
    for (int frame = 0; frame < 600 && main->GetEventLayer()->IsVisible(); ++frame) Driver().Step();
    // The wait is limited to 600 frames. Should a card still be up after that, the case stops here
    // and does not go on to close the window over it.
    ASSERT_FALSE(main->GetEventLayer()->IsVisible());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Driver().App().ProcessEvent(close);
    Driver().Step(2);
    EXPECT_EQ(VisibleCount(Text("QUIT")), 1);
    EXPECT_FALSE(Driver().App().IsQuitRequested());
    ASSERT_EQ(Active<GameMain>(), main);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    Driver().Step(2);
    EXPECT_NE(TheTitle(), nullptr);
}

}  // namespace
