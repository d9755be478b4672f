// The character sheet: every row from the run, rebuilt on each refresh.
#include "ui/ability_layer.h"

#include "engine/render/label.h"
#include "support/screen_fixture.h"

namespace {

class AbilityLayerTest : public ScreenTest {};

TEST_F(AbilityLayerTest, RowsShowTheRunAndARefreshReplacesThem) {
    auto sheet = AbilityLayer::create();
    ASSERT_NE(sheet, nullptr);
    Scene().AddChild(sheet, 10);
    Game().SetPlayerName("김철수");
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 0);
    Game().SetPlayerAsset(GameData::ASSET_HEALTH, 40);
    Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL3, 2);
    // The values are set first because the refresh is what turns them into rows.
    sheet->Refresh();
    Driver().Step();
    EXPECT_NE(Driver().Find("김철수"), nullptr);
    EXPECT_NE(Driver().Find(GameState::MoneyUnit(0, GameState::SIGN_MINUS)), nullptr);  // never skipped
    EXPECT_NE(Driver().Find("40 / " + std::to_string(Game().GetHealthMax())), nullptr);
    EXPECT_NE(Driver().Find(Text("BOSS_SKILL")), nullptr);
    EXPECT_NE(Driver().Find(Text("ABILITY_PAY")), nullptr);
    engine::Node* row = Driver().Find(Text("BOSS_SKILL3"));
    ASSERT_NE(row, nullptr);
    // The third boss skill belongs in slot 11, so its height is compared with the sheet's own row
    // formula instead of a fixed number.
    EXPECT_FLOAT_EQ(row->GetPositionY(), AbilityLayer::GetDataY(11));

    Game().SetPlayerName("이영희");
    sheet->Refresh();
    Driver().Step();
    // Finding no trace of the old name shows that the earlier rows were removed and not just drawn
    // over.
    EXPECT_EQ(Driver().Find("김철수"), nullptr);
    EXPECT_NE(Driver().Find("이영희"), nullptr);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    // OK hides the sheet without destroying it, so the same object can be asked afterwards.
    EXPECT_FALSE(sheet->IsVisible());
}

TEST_F(AbilityLayerTest, TheSheetInEveryLanguage) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        // Boot replaces the driver, the scene and the run, so the sheet and its values have to be
        // made again after it.
        Boot(language);
        auto sheet = AbilityLayer::create();
        ASSERT_NE(sheet, nullptr);
        Scene().AddChild(sheet, 10);
        Game().SetPlayerAsset(GameData::ASSET_MONEY, 123456);
        Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 4200);
        sheet->Refresh();
        // Titles keep to their column, left of the values, all at one size and none
        // squeezed out of shape ("Drug tolerance" beside "Cash").
        float size = 0;
        for (const char* key :
             {"ABILITY_EXTRA", "ABILITY_KALVEXA", "BOSS_SKILL4", "TOLERANCE", "ABILITY_PAY"}) {
            auto* title = dynamic_cast<engine::Label*>(Driver().Find(Text(key)));
            ASSERT_NE(title, nullptr) << key;
            // The x position is taken as the title's left edge, so adding the drawn width gives
            // the right edge, which must not pass 290.
            EXPECT_LE(title->GetPositionX() + title->GetContentSize().width * title->GetScaleX(), 290) << key;
            EXPECT_FLOAT_EQ(title->GetScaleX(), 1) << key;
            // Zero means no size has been noted yet. The first title sets the reference that the
            // others must match.
            if (size == 0) size = title->GetFontSize();
            EXPECT_FLOAT_EQ(title->GetFontSize(), size) << key;
        }
        Screenshot("ability_" + GameSetting::GetLanguageID(language));
    }
}

}  // namespace
