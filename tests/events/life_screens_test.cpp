// The screens of the weekend, death, the endings and the ghost in every language: rendered
// headless, kept as screenshots, and checked for text that leaves the screen and for
// captions that run over their buttons.
#include <string>

#include "engine/render/label.h"
#include "support/event_fixture.h"
#include "support/pill_check.h"

namespace {

// Each test body runs once per language, as listed at the end of the file. The parameter is used
// twice: TestLanguage hands it to the fixture, and Shot puts its ID into the file name, so the
// three runs do not overwrite each other's pictures.
class LifeScreensTest : public EventTest, public ::testing::WithParamInterface<GameSetting::Language> {
  protected:
    GameSetting::Language TestLanguage() const override { return GetParam(); }

    // Every visible label lies inside the screen.
    void ExpectTextInside(const std::string& what) {
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        // The scene tree is walked with a stack of its own instead of recursion. A hidden node is
        // dropped before its children are pushed, so a visible label under a hidden parent is left
        // out as well.
        std::vector<engine::Node*> stack = {&Scene()};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            if (!node->IsVisible()) continue;
            for (const auto& child : node->GetChildren()) stack.push_back(child.get());
            auto* label = dynamic_cast<engine::Label*>(node);
            if (label == nullptr || label->GetString().empty()) continue;
            engine::Size size = label->GetContentSize();
            // The label's own corners, (0, 0) and (width, height), are taken to screen space, so
            // the positions and scales of its parents count too. One unit of slack is allowed at
            // each edge: on a screen 640 wide, a right end at 641 still passes.
            engine::Vec2 low = label->ConvertToWorldSpace({0, 0});
            engine::Vec2 high = label->ConvertToWorldSpace({size.width, size.height});
            EXPECT_GE(low.x, -1) << what << ": \"" << label->GetString() << "\"";
            EXPECT_LE(high.x, screen.width + 1) << what << ": \"" << label->GetString() << "\"";
            EXPECT_GE(low.y, -1) << what << ": \"" << label->GetString() << "\"";
            EXPECT_LE(high.y, screen.height + 1) << what << ": \"" << label->GetString() << "\"";
        }
    }

    // A frame is run first, so that what the test has just shown or tapped is in place before it
    // is measured. A label found outside the screen fails the test without stopping it, so the
    // picture is still written and shows what went wrong.
    void Shot(const std::string& name) {
        Driver().Step();
        ExpectTextInside(name);
        pill_check::ExpectPillsClear(Driver(), name);
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        std::string path = (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + name + "_" +
                           GameSetting::GetLanguageID(GetParam()) + ".png";
        EXPECT_TRUE(Driver().Screenshot(path)) << path;
    }
};

TEST_P(LifeScreensTest, Death) {
    GameState::getInstance().SetSaveSlot(0);
    // Cause 6 is the one the police tests reach through Die(6); its text contains DEAD_PUNISHMENT.
    Show(EventType::Death, 6);
    Shot("death");
}

TEST_P(LifeScreensTest, Ghost) {
    Game().NewGame("Shin Dong-hyuk", 1234);
    Show(EventType::SucceedOffer, 0);
    Shot("ghost");
}

TEST_P(LifeScreensTest, EndingPageAndBand) {
    Show(EventType::EndingReached, 5);
    Shot("ending_page");
    // No tap happens between the two pictures: 5 * 3 + 2.1 = 17.1 seconds of game time alone lead
    // from the page to the band.
    Driver().StepSeconds(5.0f * 3 + 2.1f);
    Shot("ending_band");
}

TEST_P(LifeScreensTest, Lottery) {
    Game().AddItem("ITEM_LOTTO", 5);
    // One draw for each prize class, in class order: 0, 3, 40, 400 and 4000 fall into classes 0 to
    // 4. The card therefore has a line for every class plus the total, the most lines it has to
    // hold.
    ScriptDraws({0, 3, 40, 400, 4000});
    Show(EventType::Lotto);
    Shot("lotto");
}

TEST_P(LifeScreensTest, WeekendAndItsResults) {
    Game().FindSkill("S_SEWING")->SetLevel(3);
    Game().FindSkill("S_MEDICINE")->SetLevel(1);
    Game().FindSkill("S_MANNERS")->SetLevel(3);
    Show(EventType::Weekend);
    Shot("weekend");
    // A tap that fails ends the test here, so no picture of the wrong screen is kept under the
    // result's name.
    ASSERT_TRUE(Driver().TapNode(Driver().Find(Text("WEEKEND_SELECTION3"))));
    Shot("weekend_family");
    // Every result is reached from a weekend shown anew, but the run is the same one throughout:
    // whatever one choice changed is still there for the next.
    Show(EventType::Weekend);
    ASSERT_TRUE(Driver().TapNode(Driver().Find(Text("S_SEWING"))));
    Shot("weekend_sewing");
    Show(EventType::Weekend);
    ASSERT_TRUE(Driver().TapNode(Driver().Find(Text("S_MEDICINE"))));
    Shot("weekend_medicine");
    Show(EventType::Weekend);
    ASSERT_TRUE(Driver().TapNode(Driver().Find(Text("WEEKEND_SELECTION2"))));
    Shot("weekend_part_time");
}

TEST_P(LifeScreensTest, MerchantsShop) {
    Show(EventType::Merchant);
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT5_S1")));
    Shot("merchant_shop");
}

}  // namespace

// The last argument names each run after its language ID instead of a bare index. Such a name must
// be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LifeScreensTest,
                         ::testing::Values(GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG,
                                           GameSetting::LANGUAGE_JPN),
                         [](const auto& info) { return GameSetting::GetLanguageID(info.param); });
