#include "ui/name_change_layer.h"

#include "engine/render/sprite.h"
#include "state/player_name.h"
#include "support/button_gaps.h"
#include "support/screen_fixture.h"
#include "ui/creation.h"

namespace {

class NameChangeLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        field = NameChangeLayer::create();
        ASSERT_NE(field, nullptr);
        field->SetPosition(Screen().width / 2 - 50, Screen().height / 2 + 200);
        Scene().AddChild(field);
        Driver().Step();
    }
    // The content size leaves the horizontal squeeze out, so the drawn width is that size times
    // the x scale: a text 240 wide at scale 0.75 is drawn 180 wide.
    float DrawnWidth() const {
        engine::TextField* text = field->GetTextField();
        return text->GetContentSize().width * text->GetScaleX();
    }
    std::shared_ptr<NameChangeLayer> field;
};

TEST_F(NameChangeLayerTest, EditBlinksWithACaretAndOkPutsTheKeyboardAway) {
    field->setString("김철수");
    ASSERT_TRUE(Driver().TapText(Text("EDIT")));
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(field->GetTextField()->IsAttached());
    EXPECT_FALSE(Driver().Visible(field->GetEditButton()));
    EXPECT_TRUE(Driver().Visible(field->GetOkButton()));
    EXPECT_TRUE(Driver().Visible(field->GetCaret()));

    Driver().StepSeconds(0.2f);
    EXPECT_LT(field->GetTextField()->GetOpacity(), 128);  // fading out
    // The caret stands at the right end of the centred text.
    EXPECT_NEAR(field->GetCaret()->GetPositionX(), DrawnWidth() / 2, 0.01);
    EXPECT_FLOAT_EQ(field->GetCaret()->GetPositionY(), 5);
    // The caret is measured again after a step, against the new and wider text, so a caret placed
    // once when editing opened would fail here.
    field->GetTextField()->InsertText("님");
    Driver().Step();
    EXPECT_NEAR(field->GetCaret()->GetPositionX(), DrawnWidth() / 2, 0.01);
    // It begins where the text ends: the last character is not struck through.
    EXPECT_GE(field->GetCaret()->GetBoundingBox().MinX(),
              field->GetTextField()->GetBoundingBox().MaxX() - 0.01);

    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_FALSE(field->IsEditing());
    EXPECT_FALSE(field->GetTextField()->IsAttached());
    // The tap can fall anywhere in the fade, so closing must put the opacity back to full rather
    // than leave the text half faded.
    EXPECT_EQ(field->GetTextField()->GetOpacity(), 255);
    EXPECT_FALSE(Driver().Visible(field->GetCaret()));
    EXPECT_TRUE(Driver().Visible(field->GetEditButton()));
    EXPECT_EQ(field->getString(), "김철수님");
}

TEST_F(NameChangeLayerTest, WideNamesAreSetSmallerToStayInTheFieldNotSqueezed) {
    engine::Label* text = field->GetTextField()->GetLabel();
    field->setString("Kim");
    EXPECT_FLOAT_EQ(text->GetFontSize(), 32);
    EXPECT_FLOAT_EQ(text->GetScaleX(), 1);
    // The longest names of each script fit the field at a readable size, unsqueezed.
    for (const char* name :
         {"WWWWWWWWWWWWWWWW", "김수한무거북이와두루미삼천갑자", "寿限無寿限無五劫の擦り切れ海砂"}) {
        SCOPED_TRACE(name);
        field->setString(name);
        EXPECT_LE(DrawnWidth(), field->GetWidthMax() + 0.01f);
        EXPECT_LT(text->GetFontSize(), 32);
        EXPECT_GE(text->GetFontSize(), kReadableFontSize);
        EXPECT_FLOAT_EQ(text->GetScaleX(), 1);
        EXPECT_FLOAT_EQ(field->GetTextField()->GetScaleX(), 1);
    }
    // With room enough the name is set at its size again.
    field->SetWidthMax(600);
    EXPECT_FLOAT_EQ(text->GetFontSize(), 32);

    // Typing grows the text; it is fitted as it grows, not only when the keyboard goes.
    field->SetWidthMax(180);
    field->setString("");
    field->Edit(nullptr);
    for (int i = 0; i < 10; ++i) field->GetTextField()->InsertText("M");
    Driver().Step();
    EXPECT_LE(DrawnWidth(), 180.01f);
    EXPECT_GE(text->GetFontSize(), kReadableFontSize);
    // The caret still stands after the last letter.
    EXPECT_NEAR(field->GetCaret()->GetPositionX(), DrawnWidth() / 2, 0.01);
}

TEST_F(NameChangeLayerTest, APasteIsCutToTheLimitAndControlsAreDropped) {
    field->setString("");
    field->Edit(nullptr);
    field->GetTextField()->InsertText("0123456789012345678901234567890123456789");
    EXPECT_EQ(field->getString(), "0123456789012345");
    field->GetTextField()->InsertText("x");
    // The field is already full, so the "x" is refused. Characters are counted, not bytes: a
    // Hangul syllable takes three bytes in UTF-8.
    EXPECT_EQ(CountCharacters(field->getString()), kPlayerNameMaxLength);

    field->setString("Da");
    // The literal is split because a hex escape takes every hex digit after it: "\x7fe" would be
    // read as one escape and swallow the "e".
    field->GetTextField()->InsertText(
        "v\x7f"
        "e\x1b");
    EXPECT_EQ(field->getString(), "Dave");
    field->GetTextField()->DeleteBackward();
    EXPECT_EQ(field->getString(), "Dav");
    // Enter closes the keyboard and adds nothing.
    field->GetTextField()->InsertText("\n");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(field->getString(), "Dav");
}

TEST_F(NameChangeLayerTest, ACharacterNoFontHasIsRefusedWithANoticeAndEmojiAreTaken) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        SCOPED_TRACE(GameSetting::GetLanguageID(language));
        Boot(language);
        auto name = NameChangeLayer::create();
        name->SetPosition(Screen().width / 2 - 50, Screen().height / 2 + 200);
        Scene().AddChild(name);
        name->setString("Kim");
        name->Edit(nullptr);
        // A private-use character, which no font draws, between two that are drawn.
        name->GetTextField()->InsertText("\xEA\xB9\x80\xEE\x80\x80\xF0\x9F\x98\x80");  // 김, U+E000, 😀
        EXPECT_EQ(name->getString(), "Kim김\xF0\x9F\x98\x80");
        Driver().Step();
        EXPECT_EQ(name->GetTextField()->GetLabel()->GetMissingGlyphCount(), 0);
        // The player is told why the character did not go in.
        ASSERT_TRUE(Driver().Visible(Driver().Find(Text("NAME_CANNOT_SHOW"))));
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        EXPECT_EQ(Driver().Find(Text("NAME_CANNOT_SHOW")), nullptr);
        // A skin tone stays with its emoji; nothing is said when all is drawn.
        name->GetTextField()->InsertText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // 👍🏽
        EXPECT_EQ(name->getString(), "Kim김\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        EXPECT_EQ(Driver().Find(Text("NAME_CANNOT_SHOW")), nullptr);
        // A remembered name is held to the same rule.
        name->setString("Lee\xEE\x80\x80");
        EXPECT_EQ(name->getString(), "Lee");
        name->EditOK(nullptr);
    }
}

TEST_F(NameChangeLayerTest, TheNameIsTrimmedAndABlankOneIsRefused) {
    field->setString("  Dave Collins ");
    // Only the ends are trimmed; the space between the two words stays.
    EXPECT_EQ(field->GetName(), "Dave Collins");
    field->setString("   ");
    EXPECT_EQ(field->GetName(), "");
    // A default name remembered from elsewhere is held to the limit too.
    field->setString("가나다라마바사아자차카타파하가나다라마바사");
    // The 21 syllables set above come back as the first 16.
    EXPECT_EQ(field->GetName(), "가나다라마바사아자차카타파하가나");
}

TEST_F(NameChangeLayerTest, ScreenshotOfTheFieldWhileEditing) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        auto white = engine::LayerColor::Create({255, 255, 255, 255});
        Scene().AddChild(white, -1);
        // Boot has replaced the scene and the driver, so the field from SetUp is no longer on
        // screen and each language needs a new one.
        auto name = NameChangeLayer::create();
        name->SetPosition(Screen().width / 2 - 50, Screen().height / 2 + 200);
        name->setString(GameState::getInstance().GetDefaultName());
        Scene().AddChild(name);
        Driver().Step();
        Screenshot("name_change_" + GameSetting::GetLanguageID(language));
        // "EDIT" stands clear of the field's picture.
        engine::Node* picture = nullptr;
        for (const auto& child : name->GetChildren())
            if (!picture && dynamic_cast<engine::Sprite*>(child.get())) picture = child.get();
        ASSERT_NE(picture, nullptr);
        // Measured before the tap, because editing hides the EDIT button.
        EXPECT_GE(kalvexa_test::Gap(kalvexa_test::BoxOnScreen(picture),
                                    kalvexa_test::BoxOnScreen(name->GetEditButton())),
                  8);
        ASSERT_TRUE(Driver().TapText(Text("EDIT")));
        Driver().StepSeconds(0.5f);
        Screenshot("name_change_editing_" + GameSetting::GetLanguageID(language));
        // Ends the edit before the next Boot drops the scene and the driver under it.
        name->EditOK(nullptr);
    }
}

}  // namespace
