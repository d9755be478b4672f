/*
 * Checks that a tip shows its text within its panel, leaves the scene on OK, and keeps taps from
 * what lies under it. The first test runs once per language, since the length of the text changes
 * with it. The second puts a counting menu item under the tip and expects no press.
 */
#include "ui/tip_layer.h"

#include "engine/render/label.h"
#include "support/screen_fixture.h"

namespace {

class TipLayerTest : public ScreenTest {};

TEST_F(TipLayerTest, TipTwoShowsItsTextInsideThePanelAndOkRemovesIt) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        std::weak_ptr<TipLayer> weak;
        {
            auto tip = TipLayer::create(2);
            ASSERT_NE(tip, nullptr);
            // The local owner ends with this block, so the weak pointer can expire after OK only
            // if nothing still holds the removed tip.
            weak = tip;
            Scene().AddChild(tip, 100);
        }
        Driver().Step();
        auto* text = dynamic_cast<engine::Label*>(Driver().Find(Text("TUTORIAL2")));
        ASSERT_NE(text, nullptr);
        // The text hangs inside the 600 x 400 panel, clear of the button at its foot.
        engine::Rect box = text->GetBoundingBox();
        EXPECT_GE(box.MinX(), 10);
        EXPECT_LE(box.MaxX(), 590);
        // The top edge is fixed and the bottom is free, so a longer translation may take up to 300
        // - 90 = 210 units of height.
        EXPECT_FLOAT_EQ(box.MaxY(), 300);
        EXPECT_GE(box.MinY(), 90);
        Screenshot("tip2_" + GameSetting::GetLanguageID(language));

        ASSERT_TRUE(Driver().TapText(Text("OK")));
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(Driver().Find(Text("TUTORIAL2")), nullptr);
    }
}

TEST_F(TipLayerTest, TheTipSwallowsTapsMeantForWhatIsBeneath) {
    int pressed = 0;
    auto menu = engine::Menu::Create();
    auto below = engine::MenuItem::Create([&pressed](engine::MenuItem*) { ++pressed; });
    below->SetContentSize({640, 1136});
    below->SetPosition(320, 568);
    menu->AddItem(below);
    Scene().AddChild(menu);
    Scene().AddChild(TipLayer::create(2), 100);
    Driver().Step();
    Driver().TapAt(50, 50);    // the dark margin
    Driver().TapAt(320, 700);  // the panel
    EXPECT_EQ(pressed, 0);
}

}  // namespace
