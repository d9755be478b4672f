// The ending sequence: each page for its delay, the band two seconds after the last page,
// the ending cleared from its first page, and the band's buttons in play and in replay.
#include "content/text_assembly.h"
#include "engine/audio/audio_engine.h"
#include "platform/share_notice.h"
#include "scenes/ending_scene.h"
#include "scenes/title_scene.h"
#include "support/event_fixture.h"

namespace {

// Whether the scene now running holds a layer of this kind (the scene switched to).
template <typename T>
bool RunningSceneHolds() {
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (scene == nullptr) return false;
    for (const auto& child : scene->GetChildren()) {
        if (dynamic_cast<T*>(child.get()) != nullptr) return true;
    }
    return false;
}

class EndingTest : public EventTest {
  protected:
    const GameState::EndingPages& Pages(int ending) { return GameState::getInstance().GetEndingData(ending); }
    bool Shows(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    std::string PageText(int ending, int page) { return Text(Pages(ending)[page]->GetTextID()); }
    std::string Name(int ending) { return Text(("ENDING_NAME" + Number2String(ending)).c_str()); }
    std::string Total() {
        return Text("KALVEXA_TOTAL") + ":" + GameState::MoneyUnit(Game().GetKalvexa(), GameState::SIGN_NONE);
    }
};

TEST_F(EndingTest, PagesFollowTheirDelaysAndTheBandComesTwoSecondsAfterTheLast) {
    constexpr int kEnding = 3;
    const auto& pages = Pages(kEnding);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(GameState::getInstance().IsClear(kEnding));
    Show(EventType::EndingReached, kEnding);
    EXPECT_TRUE(GameState::getInstance().IsClear(kEnding));
    EXPECT_TRUE(Shows(PageText(kEnding, 0)));

    float elapsed = 0;
    auto stepTo = [&](float time) {
        Driver().StepSeconds(time - elapsed);
        elapsed = time;
    };
    float pageAt = 0;
    for (int page = 1; page < 3; ++page) {
        pageAt += pages[page - 1]->GetDelay();
        stepTo(pageAt - 0.1f);
        EXPECT_TRUE(Shows(PageText(kEnding, page - 1))) << "page " << page << " left early";
        stepTo(pageAt + 0.1f);
        EXPECT_TRUE(Shows(PageText(kEnding, page))) << "page " << page + 1 << " late";
        EXPECT_FALSE(Shows(PageText(kEnding, page - 1)));
    }
    // The last page's own delay is not used: the band follows after two seconds.
    stepTo(pageAt + 1.9f);
    EXPECT_FALSE(Shows(Name(kEnding)));
    stepTo(pageAt + 2.1f);
    EXPECT_TRUE(Shows(Name(kEnding)));
    EXPECT_TRUE(Shows(Total()));
    EXPECT_TRUE(Shows(PageText(kEnding, 2)));  // under the band
    EXPECT_NE(Driver().Find(Text("BACK_TO_TITLE")), nullptr);
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_EQ(GameState::getInstance().GetClears().count(kEnding), 1u);
}

TEST_F(EndingTest, AReplayNamesTheEndingWithoutTheWagesAndOffersOK) {
    constexpr int kEnding = 1;
    Show(EventType::EndingReplay, kEnding);
    Driver().StepSeconds(5.0f * 2 + 2.1f);
    EXPECT_TRUE(Shows(Name(kEnding)));
    EXPECT_EQ(Driver().Find(Total()), nullptr);
    EXPECT_EQ(Driver().Find(Text("BACK_TO_TITLE")), nullptr);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_TRUE(RunningSceneHolds<Ending>());  // back to the gallery
}

TEST_F(EndingTest, TheBandInPlayLeavesForTheTitle) {
    Show(EventType::EndingReached, 99);  // no pages: the band at once
    ASSERT_TRUE(Driver().TapText(Text("BACK_TO_TITLE")));
    Driver().Step(2);
    EXPECT_TRUE(RunningSceneHolds<Title>());
}

// The share notice stays a few seconds: it must leave the band's name, wages and buttons
// readable and pressable.
TEST_F(EndingTest, TheShareNoticeHidesNothingOfTheBand) {
    constexpr int kEnding = 3;
    Show(EventType::EndingReached, kEnding);
    Driver().StepSeconds(30);
    ASSERT_TRUE(Shows(Name(kEnding)));
    std::vector<const engine::Node*> band = {Driver().Find(Name(kEnding)), Driver().Find(Total())};
    engine::Vec2 share;
    bool hasShare = false;
    for (const auto& button : Driver().TappableButtons()) {
        band.push_back(button.node);
        if (button.caption.empty()) share = button.centre, hasShare = true;  // the picture button
    }
    ASSERT_TRUE(hasShare);
    Driver().TapAt(share.x, share.y);
    Driver().Step(3);
    const engine::Node* notice = Driver().Find(kShareNoticeName);
    ASSERT_NE(notice, nullptr);
    auto worldBox = [](const engine::Node* node) {
        engine::Size size = node->GetContentSize();
        engine::Vec2 a = node->ConvertToWorldSpace({0, 0});
        engine::Vec2 b = node->ConvertToWorldSpace({size.width, size.height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const engine::Rect noticeBox = worldBox(notice);
    for (const engine::Node* node : band) {
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(noticeBox.Intersects(worldBox(node))) << node->GetName();
    }
}

TEST_F(EndingTest, AnEndingWithoutPagesGoesStraightToItsBand) {
    constexpr int kNoSuchEnding = 99;
    ASSERT_TRUE(Pages(kNoSuchEnding).empty());
    Show(EventType::EndingReached, kNoSuchEnding);
    EXPECT_TRUE(Shows(Text("BACK_TO_TITLE")));
    EXPECT_TRUE(Shows(Total()));
    Driver().StepSeconds(3);
    EXPECT_EQ(Driver().FindAll(Text("BACK_TO_TITLE")).size(), 1u);
}

// Six endings end on a sound longer than the band's two seconds; the band must not cut it.
TEST_F(EndingTest, TheBandLetsTheLastPageSoundPlayOn) {
    constexpr int kEnding = 8;  // ends on the wind, four seconds long
    const auto& pages = Pages(kEnding);
    Show(EventType::EndingReached, kEnding);
    for (size_t page = 1; page < pages.size(); ++page) Driver().StepSeconds(pages[page - 1]->GetDelay());
    ASSERT_TRUE(Shows(Text(pages.back()->GetTextID())));
    const std::vector<int> playing = GameSound::getInstance().GetPlayingEffects();
    ASSERT_FALSE(playing.empty());
    int wind = playing.back();
    Layer().EndingEnd();
    EXPECT_EQ(engine::AudioEngine::Get().GetState(wind), engine::AudioState::Playing);
}

}  // namespace
