/*
 * Plays the ending gallery through the real screens: a case writes extra.json, launches, taps
 * through from the title and then reads what is on show. The CLEAR list in that file decides which
 * endings count as reached, so it has to be in place after Boot and before Launch. Rows are found
 * by caption, and the caption itself depends on whether the ending was reached, so a lookup also
 * checks the naming.
 */
#include "scenes/ending_scene.h"

#include <cctype>

#include "events/event_layer.h"
#include "scenes/title_scene.h"
#include "support/button_gaps.h"
#include "support/scene_fixture.h"

namespace {

class EndingTest : public SceneTest {
  protected:
    // The clears text goes into the JSON as it stands, right after the CLEAR key, so it must be a
    // complete value; a caller may also let further keys follow it. Returns null when the gallery
    // did not open.
    Ending* EnterGallery(const std::string& clears, const std::string& language = "KOR") {
        Boot(language);
        WriteFile("extra.json", "{\"CLEAR\":" + clears + ",\"NAME\":\"x\",\"DEATH\":0}");
        Launch(language);
        EXPECT_TRUE(Driver().TapText(Text("SHOW_ENDING")));
        Driver().Step(2);
        return Active<Ending>();
    }
    // A reached ending is captioned ENDING_NAME plus its number, any other ENDING_CASE plus its
    // number, and the button is the caption's parent. With clears "[1]", Row(2) looks for
    // ENDING_CASE2. Null when there is no such caption or its parent is no button.
    engine::MenuItem* Row(int ending) {
        engine::Node* caption =
            Driver().Find(Text((GameState::getInstance().IsClear(ending) ? "ENDING_NAME" : "ENDING_CASE") +
                               std::to_string(ending)));
        return caption ? dynamic_cast<engine::MenuItem*>(caption->GetParent()) : nullptr;
    }
};

TEST_F(EndingTest, UnreachedEndingsAreDimmedAndAReachedOneIsReplayed) {
    Ending* gallery = EnterGallery("[1]");
    ASSERT_NE(gallery, nullptr);
    const int endings = GameState::getInstance().GetEndingMax();
    // Rows 1 and 2 are tapped below, so indexes 0 to 2 have to exist.
    ASSERT_GE(endings, 3);
    for (int i = 0; i < endings; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* row = Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetOpacity(), i == 1 ? 255 : 128);
        EXPECT_EQ(row->GetTag(), i);
    }
    Screenshot("ending_kor");
    // Every row, the last one too, keeps clear of its neighbours and of the way back.
    EXPECT_EQ(kalvexa_test::CrowdedButtons(8), "");

    // A dimmed row does nothing; a reached one is handed to the event screen as a replay.
    EventLayer* events = gallery->GetEventLayer();
    ASSERT_TRUE(Driver().TapNode(Row(2)));
    EXPECT_EQ(events->GetEventType(), -1);
    ASSERT_TRUE(Driver().TapNode(Row(1)));
    EXPECT_EQ(events->GetEventType(), static_cast<int>(EventType::EndingReplay));
    EXPECT_EQ(events->GetEndingNumber(), 1);
    // The pages play, the band names the ending, and its OK comes back to the gallery.
    for (int second = 0; second < 60 && VisibleCount(Text("ENDING_NAME1")) < 2; ++second)
        Driver().StepSeconds(1);
    // The wait ended either with the name on show twice, once in the gallery row and once in the
    // band, or after 60 steps of one second.
    Screenshot("ending_replayed_kor");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    Ending* again = Active<Ending>();
    ASSERT_NE(again, nullptr);
    // The gallery is a new object by now, so the earlier gallery and events pointers must not be
    // followed from here on.
    EXPECT_NE(again, gallery);
    EXPECT_FALSE(again->GetEventLayer()->IsVisible());
}

TEST_F(EndingTest, TheBackKeyAndTheBackButtonLeadToTheTitle) {
    ASSERT_NE(EnterGallery("[0, 4]"), nullptr);
    Driver().Back();
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);
    ASSERT_TRUE(Driver().TapText(Text("SHOW_ENDING")));
    Driver().Step(2);
    ASSERT_TRUE(Driver().TapText(Text("BACK_TO_TITLE")));
    Driver().Step(2);
    EXPECT_NE(Active<Title>(), nullptr);
}

TEST_F(EndingTest, TheGalleryInEachLanguage) {
    for (const char* language : {"ENG", "JPN"}) {
        ASSERT_NE(EnterGallery("[0, 3, 10]", language), nullptr);
        // The first letter is enough to tell two languages apart; a third one added to the list
        // would be saved under the jpn name.
        Screenshot(std::string("ending_") + (language[0] == 'E' ? "eng" : "jpn"));
    }
}

// An ending reached only on Relaxed is named with the difficulty; the others as always.
TEST_F(EndingTest, AnEndingReachedOnRelaxedSaysSoInEachLanguage) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        // The text closes the CLEAR array itself and adds a second key, so the file reads CLEAR
        // [0, 3, 10] and CLEAR_RELAXED [3], and only ending 3 carries the difficulty.
        ASSERT_NE(EnterGallery(R"([0, 3, 10], "CLEAR_RELAXED": [3])", language), nullptr);
        std::string relaxed = std::string(Text("ENDING_NAME3")) + " (" + Text("DIFFICULTY_RELAXED") + ")";
        EXPECT_EQ(VisibleCount(relaxed), 1) << language;
        EXPECT_EQ(VisibleCount(Text("ENDING_NAME10")), 1) << language;
        EXPECT_EQ(VisibleCount(Text("ENDING_NAME0")), 1) << language;
        std::string id = language;
        // tolower is undefined for negative values, hence the step through unsigned char.
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Screenshot("ending_relaxed_" + id);
    }
}

}  // namespace
