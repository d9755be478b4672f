// The guided tour on the event screen, and its offer on the real main screen: once on a
// first run, never again once answered, never on a succeeding run.
#include <cstdlib>

#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "support/event_fixture.h"
#include "support/game_main_fixture.h"

namespace {

class TutorialTest : public EventTest {
  protected:
    // Gives null when the page has no arrow node, so the tests check it before use.
    engine::Node* Arrow() { return Driver().Find("TUTORIAL_ARROW"); }
    // The picture the page shows, by its resource ID: the image file's path ends with it.
    std::string PagePicture() {
        // A picture counts only if it stands at the page's own place, 150 above the middle of the
        // screen, and lies under the event layer's content. The result is the ID of the first
        // picture found there, or an empty string if neither is shown.
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        for (const char* id : {"TUTORIAL1", "TUTORIAL2"}) {
            std::string path = GameState::getInstance().GetResourcePath(id);
            // The search calls itself for the children, which a plain auto lambda could not do by
            // name; hence the std::function. It refers to the path of the current round and is
            // made anew for each ID.
            std::function<bool(engine::Node*)> shows = [&](engine::Node* node) {
                auto* sprite = dynamic_cast<engine::Sprite*>(node);
                if (sprite && sprite->GetFrame() &&
                    sprite->GetPosition() == engine::Vec2(screen.width / 2, screen.height / 2 + 150)) {
                    // Only the end is compared, because the loaded file's path may have a
                    // directory in front of the resource path. The length is checked first: the
                    // sizes are unsigned, and subtracting the longer from the shorter would wrap
                    // around.
                    const std::string& file = sprite->GetFrame()->GetTexture()->GetPath();
                    if (file.size() >= path.size() &&
                        file.compare(file.size() - path.size(), path.size(), path) == 0)
                        return true;
                }
                for (const auto& child : node->GetChildren())
                    if (shows(child.get())) return true;
                return false;
            };
            if (shows(Layer().GetContent())) return id;
        }
        return "";
    }
};

TEST_F(TutorialTest, YesLeadsThroughEightPagesInOrderAndTheLastOkCloses) {
    // The arrow's x is kept as a distance from the middle, because the screen's width is not
    // fixed, while y is an absolute height. On pages without an arrow the three numbers are zero
    // and are not checked.
    struct Page {
        const char* picture;
        const char* text;
        bool arrow;
        float fromCentre, y, rotation;
    };
    // The pages stand in the order they must appear. From the fourth on, the arrow moves along one
    // row at height 500, from 130 left of the middle to 130 right of it in steps of 65.
    const Page pages[] = {
        {"TUTORIAL1", "TUTORIAL1_1", false, 0, 0, 0},    {"TUTORIAL1", "TUTORIAL1_2", true, -135, 910, 180},
        {"TUTORIAL2", "TUTORIAL1_3", false, 0, 0, 0},    {"TUTORIAL1", "TUTORIAL1_4", true, -130, 500, 0},
        {"TUTORIAL1", "TUTORIAL1_5", true, -65, 500, 0}, {"TUTORIAL1", "TUTORIAL1_6", true, 0, 500, 0},
        {"TUTORIAL1", "TUTORIAL1_7", true, 65, 500, 0},  {"TUTORIAL1", "TUTORIAL1_8", true, 130, 500, 0},
    };
    float w = engine::Director::Get().GetVisibleSize().width;
    Show(Recorded(EventType::TutorialOffer));
    EXPECT_TRUE(Layer().GetPlayedEffects().empty());  // the offer makes no sound
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    for (const Page& page : pages) {
        SCOPED_TRACE(page.text);
        ASSERT_TRUE(Layer().IsVisible());
        auto* text = dynamic_cast<engine::Label*>(Driver().Find(Text(page.text)));
        ASSERT_NE(text, nullptr);
        // The text hangs from a fixed top edge at 350 and grows downwards, so a longer translation
        // may take up to 210 units before it reaches the button.
        EXPECT_FLOAT_EQ(text->GetBoundingBox().MaxY(), 350);
        EXPECT_GE(text->GetBoundingBox().MinY(), 140);  // clear of "OK"
        EXPECT_EQ(PagePicture(), page.picture);
        // The arrow's node exists on every page; pages without an arrow only hide it.
        ASSERT_NE(Arrow(), nullptr);
        EXPECT_EQ(Driver().Visible(Arrow()), page.arrow);
        if (page.arrow) {
            EXPECT_FLOAT_EQ(Arrow()->GetPositionX(), w / 2 + page.fromCentre);
            EXPECT_NEAR(Arrow()->GetPositionY(), page.y, 10.01);  // bobbing by 10
            EXPECT_FLOAT_EQ(Arrow()->GetRotation(), page.rotation);
        }
        // The eight pages are one event to its owner: nothing may be reported as closed before the
        // last "OK".
        EXPECT_TRUE(order.empty());
        ASSERT_TRUE(Driver().TapText(Text("OK")));
    }
    EXPECT_FALSE(Layer().IsVisible());
    // The layer is already hidden by the tap itself, but the close is looked for only after one
    // more frame.
    Driver().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(TutorialTest, TheArrowBobsUpAndDownForEver) {
    Layer().SetVisible(true);
    // The page is opened directly on the layer, without an event, so the layer has to be made
    // visible by hand.
    Layer().Tutorial(4);
    Driver().Step();
    // Both extremes start from the first height seen and widen frame by frame over 120 frames.
    float low = Arrow()->GetPositionY(), high = low;
    for (int frame = 0; frame < 120; ++frame) {
        Driver().Step();
        low = std::min(low, Arrow()->GetPositionY());
        high = std::max(high, Arrow()->GetPositionY());
    }
    // The arrow moves only upwards from its resting height: 500 is the lowest point and 510 the
    // highest, and both have to be reached.
    EXPECT_NEAR(low, 500, 0.5);
    EXPECT_NEAR(high, 510, 0.5);
}

TEST_F(TutorialTest, NoClosesTheOfferAtOnce) {
    Show(Recorded(EventType::TutorialOffer));
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    EXPECT_FALSE(Layer().IsVisible());
    // Declining must not bring up the first page, not even behind the hidden layer.
    EXPECT_EQ(Driver().Find(Text("TUTORIAL1_1")), nullptr);
    Driver().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(TutorialTest, APageNumberOutsideTheTourShowsOnlyItsWayOn) {
    Layer().SetVisible(true);
    // 12 lies beyond the eight pages. No picture belongs to it, but "OK" is still there and closes
    // the layer, so a wrong number cannot trap the player.
    Layer().Tutorial(12);
    Driver().Step();
    EXPECT_EQ(PagePicture(), "");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_FALSE(Layer().IsVisible());
}

TEST_F(TutorialTest, ScreenshotsOfAPageInEachLanguage) {
    const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
    for (GameSetting::Language id :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        std::string language = GameSetting::GetLanguageID(id);
        // The language changes in the middle of a test, so the state is released and built again.
        // The setting and the fonts are both switched before Init, and the page is opened only
        // after it, so that its texts and letters belong to the new language.
        GameSetting::getInstance().SetLanguage(id);
        GameState::getInstance().DeleteGame();
        GameState::getInstance().Release();
        engine::FontProvider::SetLanguage(language);
        GameState::getInstance().Init();
        Layer().SetVisible(true);
        Layer().Tutorial(5);
        Driver().Step(2);
        // The kept directory gets a slash here, while the writable directory is joined as it is.
        // The language in the name keeps the three pictures apart.
        std::string path = (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + "tutorial5_" +
                           language + ".png";
        EXPECT_TRUE(Driver().Screenshot(path));
    }
}

class TutorialOfferTest : public GameMainTest {};

TEST_F(TutorialOfferTest, AFirstRunIsOfferedTheTourOnceAndNeverAgainOnceAnswered) {
    StartOptions options;
    // The tour is what is being tested, so the fixture must not skip it.
    options.skipTutorial = false;
    Boot(options);
    Enter();
    ASSERT_TRUE(WaitForEvent());
    EXPECT_EQ(Main().GetEventLayer()->GetEventType(), ToInt(EventType::TutorialOffer));
    // The step counts as done while the offer is still on the screen, before any answer is given.
    EXPECT_TRUE(Game().IsTutorialDone(0));
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("NO")));
    Driver().Step(3);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());

    // The run was saved with the offer answered: opened again, it offers nothing.
    GameState::getInstance().CreateGame();
    // The run is loaded into a game object created anew, so the finished step can only come from
    // the save, not from what was left in memory.
    ASSERT_TRUE(GameState::getGame()->Load());
    EXPECT_TRUE(GameState::getGame()->IsTutorialDone(0));
    Enter();
    EXPECT_FALSE(WaitForEvent(30));
    // The queue is checked as well as the screen, since an offer could be waiting without having
    // been shown yet.
    EXPECT_FALSE(HasQueued(EventType::TutorialOffer));
}

TEST_F(TutorialOfferTest, ASucceedingRunGetsNoTour) {
    StartOptions options;
    options.skipTutorial = false;
    GameData& game = Boot(options);
    game.NewGame("김철수", 40);
    EXPECT_TRUE(game.IsTutorialDone(0));  // inherited points skip the whole tutorial
    Enter();
    // Both places are checked after every frame, not just at the end: an offer that left the queue
    // and appeared on the layer in between would otherwise be missed.
    for (int frame = 0; frame < 30; ++frame) {
        Driver().Step();
        ASSERT_FALSE(HasQueued(EventType::TutorialOffer));
        ASSERT_NE(Main().GetEventLayer()->GetEventType(), ToInt(EventType::TutorialOffer));
    }
}

}  // namespace
