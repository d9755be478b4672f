/*
 * Tests the message box by tapping its buttons and listening for the answers it posts. A box is
 * given a notification name; it posts "POPUP" under it while being created and "OK" or "CANCEL"
 * when a button is tapped, then takes itself out of the scene. The fixture observes the name
 * "QUIT" and collects those answers in order. The remaining tests cover a box whose picture is
 * unavailable, the room left for long messages, and the colours of a rendered box in a screenshot.
 */
#include "ui/custom_message_box.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/label.h"
#include "support/ui_fixture.h"
#include "ui/creation.h"

namespace {

class CustomMessageBoxTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The fixture is the key of the observer, so one call with the same key removes it later.
        // Boxes in these tests must be created with "QUIT" for their answers to arrive here.
        engine::NotificationCenter::Get().AddObserver(
            this, "QUIT", [this](const std::string& text) { answers.push_back(text); });
    }
    void TearDown() override {
        // The callback captures this fixture while the notification centre is shared by the whole
        // process, so the observer has to go before the fixture does.
        engine::NotificationCenter::Get().RemoveAllObservers(this);
        UiTest::TearDown();
    }
    std::vector<std::string> answers;
};

TEST_F(CustomMessageBoxTest, YesAnswersOkAndTheBoxRemovesItself) {
    // A weak pointer watches the box without keeping it alive. The inner block lets go of the
    // local owner, so after it the scene's reference is the one that counts.
    std::weak_ptr<CustomMessageBox> weak;
    {
        auto box = CustomMessageBox::create(BOX_YES_NO, "그만두시겠습니까?", "QUIT");
        ASSERT_NE(box, nullptr);
        weak = box;
        Scene().AddChild(box, 1000);
    }
    // The first answer comes from creating the box, before anything is tapped.
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP"}));
    Driver().Step();
    ASSERT_TRUE(Driver().TapText("예"));
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP", "OK"}));
    // The box is destroyed by the time the tap returns, not a frame later.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Driver().Find("그만두시겠습니까?"), nullptr);
}

TEST_F(CustomMessageBoxTest, NoAnswersCancelAndOkBoxHasOneButton) {
    auto box = CustomMessageBox::create(BOX_YES_NO, "?", "QUIT");
    Scene().AddChild(box, 1000);
    Driver().Step();
    ASSERT_TRUE(Driver().TapText("아니오"));
    EXPECT_EQ(answers.back(), "CANCEL");

    // The warning is a box with a single button. It is closed by its own caption, and the last
    // answer recorded stays the one from the question before.
    GameState::getInstance().Warning(&Scene(), "저장했습니다");
    Driver().Step();
    EXPECT_NE(Driver().Find("확인"), nullptr);
    EXPECT_EQ(Driver().Find("예"), nullptr);
    ASSERT_TRUE(Driver().TapText("확인"));
    EXPECT_EQ(Driver().Find("저장했습니다"), nullptr);
    EXPECT_EQ(answers.back(), "CANCEL");  // nobody hears a warning close
}

TEST_F(CustomMessageBoxTest, BoxWithoutItsPictureIsNotMade) {
    GameState::getInstance().Release();  // no resources: no "MESSAGE_BOX"
    EXPECT_EQ(CustomMessageBox::create(BOX_OK, "x", "QUIT"), nullptr);
    // The "POPUP" notice goes out even though no box results, so a listener must not take it as
    // proof that one is on screen.
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP"}));
}

// A question of up to four lines stays between the box's title strip and its buttons, set
// smaller as it needs but never below the readable size, and never squashed.
TEST_F(CustomMessageBoxTest, AMessageOfSeveralLinesStaysBetweenTheTitleStripAndTheButtons) {
    const char* messages[] = {"?", "タイトルに戻りますか？\n最後のオートセーブから\n再開します。",
                              "Back to the title?\nYou'll resume from\nthe last auto-save.",
                              "一\n二\n三\n四"};
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        auto box = CustomMessageBox::create(BOX_YES_NO, message, "QUIT");
        ASSERT_NE(box, nullptr);
        Scene().AddChild(box, 1000);
        engine::Node* text = Driver().Find(message);
        engine::Node* yes = Driver().Find("예");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(yes, nullptr);
        // It starts empty with height 0, so the first sprite found replaces it and taller ones
        // take over after that.
        engine::Rect boxPicture;  // the largest sprite in the box is its picture
        for (const auto& child : box->GetChildren()) {
            if (dynamic_cast<engine::Sprite*>(child.get()) &&
                child->GetContentSize().height > boxPicture.size.height) {
                boxPicture = child->GetBoundingBox();
            }
        }
        engine::Rect textBox = text->GetBoundingBox();
        // Find returns the caption, and the button is its parent. The button's position is
        // relative to its own parent, so it is converted to world space before half the height is
        // added to reach the top edge.
        engine::Node* button = yes->GetParent();
        float buttonTop = button->GetParent()->ConvertToWorldSpace(button->GetPosition()).y +
                          button->GetContentSize().height / 2;
        // The y axis points up: the lower edge of the text must be above the buttons, and its
        // upper edge at least 60 units below the top of the picture.
        EXPECT_GT(textBox.MinY(), buttonTop);
        EXPECT_LT(textBox.MaxY(), boxPicture.MaxY() - 60);  // under the title strip
        EXPECT_LE(textBox.size.width, boxPicture.size.width);
        auto* label = dynamic_cast<engine::Label*>(text);
        EXPECT_GE(label->GetFontSize(), kReadableFontSize);
        EXPECT_FLOAT_EQ(label->GetScaleY(), 1);
        // Without this the next round could find the "예" button of the previous box.
        box->RemoveFromParent();
    }
}

// Counts pixels of the frame within a design rectangle that are near a colour.
int CountNear(SDL_Surface* shot, const engine::Rect& design, SDL_Color colour, int tolerance) {
    float scale = static_cast<float>(shot->w) / engine::Director::Get().GetDesignSize().width;
    int count = 0;
    int x0 = static_cast<int>(design.MinX() * scale), x1 = static_cast<int>(design.MaxX() * scale);
    // Design coordinates count up from the bottom of a 1136-unit screen and image rows count down
    // from the top, so the edges swap. At scale 1, a rectangle from y 490 to 520 covers rows 616
    // to 646.
    int y0 = static_cast<int>((1136 - design.MaxY()) * scale),
        y1 = static_cast<int>((1136 - design.MinY()) * scale);
    // Clamping to the image keeps a rectangle that reaches past the edge from reading outside the
    // pixel memory.
    for (int y = std::max(0, y0); y < std::min(shot->h, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(shot->w, x1); ++x) {
            Uint8 r, g, b;
            // The pitch is in bytes, so the row is found on a byte pointer before the cast.
            // Reading a Uint32 per pixel requires a 32-bit surface.
            SDL_GetRGB(reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch)[x],
                       shot->format, &r, &g, &b);
            if (std::abs(r - colour.r) <= tolerance && std::abs(g - colour.g) <= tolerance &&
                std::abs(b - colour.b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

TEST_F(CustomMessageBoxTest, KoreanYesNoBoxScreenshotShowsBoxButtonsAndText) {
    auto background = engine::LayerColor::Create({255, 255, 255, 255});
    Scene().AddChild(background, -1);
    Scene().AddChild(CustomMessageBox::create(BOX_YES_NO, "정말 회사를 그만두시겠습니까?", "QUIT"), 1000);
    Driver().Step(2);
    const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");  // a folder to keep the picture in
    std::string path =
        (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + "message_box_kor.png";
    ASSERT_TRUE(Driver().Screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converts to the 32-bit layout CountNear relies on, whatever the PNG was loaded as. The
    // result is a new surface, so the loaded one can be freed straight away and this one at the
    // end.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);

    // The screen behind is dimmed to a quarter: white under black at alpha 192.
    EXPECT_GT(CountNear(shot, {0, 0, 640, 100}, {63, 63, 63, 255}, 6), 1000);
    // The box's cream face, the green yes and the red no buttons.
    EXPECT_GT(CountNear(shot, {100, 620, 440, 60}, {0xff, 0xf8, 0xe7, 255}, 6), 1000);
    // The thresholds are far below the area, 60 by 30 being 1800 pixels at scale 1, which leaves
    // room for the caption and the soft edges within the same rectangle.
    EXPECT_GT(CountNear(shot, {200, 490, 60, 30}, {0x8f, 0xd1, 0x9e, 255}, 6), 300);
    EXPECT_GT(CountNear(shot, {380, 490, 60, 30}, {0xf2, 0xa3, 0xa3, 255}, 6), 300);
    // Dark glyph strokes: the question above, the captions on the buttons.
    EXPECT_GT(CountNear(shot, {80, 590, 480, 50}, {0, 0, 0, 255}, 60), 200);
    // The tolerance of 60 also counts the dark grey pixels at the edges of smoothed letters.
    EXPECT_GT(CountNear(shot, {200, 488, 60, 40}, {0, 0, 0, 255}, 60), 20);
    EXPECT_GT(CountNear(shot, {380, 488, 60, 40}, {0, 0, 0, 255}, 60), 20);
    SDL_FreeSurface(shot);
}

}  // namespace
