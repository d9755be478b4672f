// The character sheet: every row from the run, rebuilt on each refresh.
#include "ui/ability_layer.h"

#include "screen_fixture.h"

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
    sheet->Refresh();
    Driver().Step();
    EXPECT_NE(Driver().Find("김철수"), nullptr);
    EXPECT_NE(Driver().Find(GameState::MoneyUnit(0, GameState::SIGN_MINUS)), nullptr);  // never skipped
    EXPECT_NE(Driver().Find("40 / " + std::to_string(Game().GetHealthMax())), nullptr);
    EXPECT_NE(Driver().Find(Text("BOSS_SKILL")), nullptr);
    EXPECT_NE(Driver().Find(Text("ABILITY_PAY")), nullptr);
    engine::Node* row = Driver().Find(Text("BOSS_SKILL3"));
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->GetPositionY(), AbilityLayer::GetDataY(11));
    Screenshot("ability_kor");

    Game().SetPlayerName("이영희");
    sheet->Refresh();
    Driver().Step();
    EXPECT_EQ(Driver().Find("김철수"), nullptr);
    EXPECT_NE(Driver().Find("이영희"), nullptr);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_FALSE(sheet->IsVisible());
}

}  // namespace
