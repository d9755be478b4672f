/*
 * Drives menus with touches and checks what fires, what is shown and what reaches the layer
 * behind. The fixture puts a counting layer behind a menu with one button; a test sends a touch,
 * runs a frame with Step() and then looks at the pressed items, the count of touches let through
 * or the pixels. Touches take effect in the frame, so checks on them must follow a Step().
 * Pictures measure two pixels to a unit, so 100 pixels make a button of 50 units.
 */
#include "engine/render/menu.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/sprite_frame_cache.h"
#include "support/render_fixture.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::MenuItemLabel;
using engine::MenuItemSprite;
using engine::Sprite;
using engine::TouchPhase;
using engine::Vec2;

std::shared_ptr<Sprite> Square(engine::Color4B color, int pixels = 100) {
    return Sprite::CreateWithFrame(engine::SpriteFrame::Create(
        render_test::Painted(pixels, pixels, [color](int, int) { return color; })));
}

// A menu with one image button of 50 x 50 units centred at (200, 200), over a layer that
// records the touches that reach it.
class MenuTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        scene_ = engine::Scene::Create();
        auto behind = engine::Layer::Create();
        auto listener = std::make_shared<engine::TouchListener>();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++behindTouches_;
            return true;
        };
        behind->AddTouchListener(listener);
        // Added before the menu, the layer lies behind it, so it counts just the touches that the
        // menu lets pass.
        scene_->AddChild(behind);
        // Blue is the normal picture and red the pressed one. The null leaves the button without a
        // disabled picture until a test sets one.
        button_ = MenuItemSprite::Create(Square({0, 0, 255, 255}), Square({255, 0, 0, 255}), nullptr,
                                         [this](MenuItem* item) { pressed_.push_back(item); });
        ASSERT_NE(button_, nullptr);
        button_->SetPosition(200, 200);
        menu_ = Menu::Create({button_});
        scene_->AddChild(menu_);
        Show(scene_);
    }
    // Runs one touch phase in one frame, so a test can look at the button between press, move and
    // release. InjectTap needs a single Step() for the whole tap.
    void Touch(TouchPhase phase, Vec2 at) {
        engine::Director::Get().QueueTouch(phase, at);
        Step();
    }

    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<Menu> menu_;
    std::shared_ptr<MenuItemSprite> button_;
    // These pointers own nothing and serve for comparison. One may dangle after a callback has
    // removed its button, so that test checks just their number.
    std::vector<MenuItem*> pressed_;
    int behindTouches_ = 0;
};

TEST_F(MenuTest, ATapInsideFiresOnceWithTheButton) {
    // The button spans 175..225 both ways, so (210, 190) hits it away from its centre and (300,
    // 300) misses it.
    engine::Director::Get().InjectTap({210, 190});
    Step();
    ASSERT_EQ(pressed_.size(), 1u);
    EXPECT_EQ(pressed_[0], button_.get());
    EXPECT_EQ(behindTouches_, 0);  // the menu swallowed it
    engine::Director::Get().InjectTap({300, 300});
    Step();
    EXPECT_EQ(pressed_.size(), 1u);
    EXPECT_EQ(behindTouches_, 1);  // a miss goes through to what lies behind
}

TEST_F(MenuTest, PressedPictureShowsWhileHeldAndOnlyOverTheButton) {
    Touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(button_->IsSelected());
    EXPECT_TRUE(render_test::Near(Pixel(200, 200), {255, 0, 0, 255}));
    EXPECT_TRUE(pressed_.empty());  // nothing until the finger lifts
    // At x 260 the finger is 35 units past the right edge. The menu keeps following the touch, so
    // coming back to (215, 205) selects the button again and lifting there fires it.
    Touch(TouchPhase::Moved, {260, 200});
    EXPECT_FALSE(button_->IsSelected());
    EXPECT_TRUE(render_test::Near(Pixel(200, 200), {0, 0, 255, 255}));
    Touch(TouchPhase::Moved, {215, 205});
    EXPECT_TRUE(button_->IsSelected());
    Touch(TouchPhase::Ended, {215, 205});
    EXPECT_FALSE(button_->IsSelected());
    EXPECT_EQ(pressed_.size(), 1u);
}

TEST_F(MenuTest, NothingFiresWhenTheFingerLiftsOutsideOrTheTouchIsCancelled) {
    struct Case {
        const char* what;
        TouchPhase last;
        Vec2 at;
    } cases[] = {{"lifted outside", TouchPhase::Ended, {400, 400}},
                 {"cancelled", TouchPhase::Cancelled, {200, 200}}};
    // The cancelled touch ends at the button's centre, so its phase alone decides that nothing
    // fires. No item may stay selected, or the next row would start with a button still held.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touch(TouchPhase::Began, {200, 200});
        Touch(c.last, c.at);
        EXPECT_TRUE(pressed_.empty());
        EXPECT_FALSE(button_->IsSelected());
        EXPECT_EQ(menu_->GetSelectedItem(), nullptr);
    }
}

TEST_F(MenuTest, DisabledOrHiddenButtonsAndMenusLetTheTouchThrough) {
    struct Case {
        const char* what;
        // True puts the obstacle in place and false takes it away again, so the rows can share one
        // menu without adding up.
        std::function<void(bool)> set;
    } cases[] = {
        {"button disabled", [this](bool on) { button_->SetEnabled(!on); }},
        {"button hidden", [this](bool on) { button_->SetVisible(!on); }},
        {"menu disabled", [this](bool on) { menu_->SetEnabled(!on); }},
        {"menu hidden", [this](bool on) { menu_->SetVisible(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        behindTouches_ = 0;
        c.set(true);
        engine::Director::Get().InjectTap({200, 200});
        Step();
        EXPECT_TRUE(pressed_.empty());
        EXPECT_EQ(behindTouches_, 1);
        c.set(false);
    }
    // Disabled while held: the release fires nothing.
    Touch(TouchPhase::Began, {200, 200});
    // The press was accepted while the button was enabled, so the state has to count again when
    // the finger lifts.
    button_->SetEnabled(false);
    Touch(TouchPhase::Ended, {200, 200});
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(MenuTest, DisabledPictureShowsWhenThereIsOne) {
    button_->SetDisabledImage(Square({0, 255, 0, 255}));
    button_->SetEnabled(false);
    // Pixels come from the last frame drawn, so the new picture can be seen only after a Step().
    Step();
    EXPECT_TRUE(render_test::Near(Pixel(200, 200), {0, 255, 0, 255}));
    button_->SetEnabled(true);
    Step();
    EXPECT_TRUE(render_test::Near(Pixel(200, 200), {0, 0, 255, 255}));
}

TEST_F(MenuTest, OpacityAndColourOfAButtonReachItsPicturesAndCaption) {
    auto caption = Square({255, 255, 255, 255}, 20);
    caption->SetPosition(25, 25);  // the middle of the button
    // Child positions count from the button's lower left corner, so (25, 25) is (200, 200) in the
    // scene. The 20 pixel caption covers 195..205 there, which leaves (180, 180) to show the
    // button's own picture.
    button_->AddChild(caption, 10);
    struct Case {
        const char* what;
        uint8_t opacity;
        engine::Color3B colour;
        engine::Color4B picture, text;
    } cases[] = {
        {"as made", 255, {255, 255, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
        {"half opacity",
         128,
         {255, 255, 255},
         {0, 0, 128, 255},
         {128, 128, 192, 255}},  // over the dimmed picture
        {"grey", 255, engine::Color3B::Gray(), {0, 0, 166, 255}, {166, 166, 166, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are set for each row, so none carries over. At opacity 128 over black, blue
        // 255 becomes 128. The white caption over that gives red 128 + 0 * 127 / 255 = 128 and
        // blue 128 + 128 * 127 / 255 = 192. Grey multiplies instead, turning 255 into 166.
        button_->SetOpacity(c.opacity);
        button_->SetColor(c.colour);
        Step();
        EXPECT_TRUE(render_test::Near(Pixel(180, 180), c.picture, 3));
        EXPECT_TRUE(render_test::Near(Pixel(200, 200), c.text, 3));
    }
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    // The callback lets go of the scene's and the test's references to the menu and its button, so
    // whatever delivers the tap must keep them alive until it returns. It captures the fixture
    // alone, which outlives both.
    button_->SetCallback([this](MenuItem* item) {
        pressed_.push_back(item);
        menu_->RemoveFromParent();
        menu_.reset();
        button_.reset();
    });
    engine::Director::Get().InjectTap({200, 200});
    Step();
    EXPECT_EQ(pressed_.size(), 1u);
    engine::Director::Get().InjectTap({200, 200});
    Step();
    EXPECT_EQ(pressed_.size(), 1u);
    // A count of 1 covers both taps: the first was still swallowed by the menu, and the second
    // went through because the menu was gone.
    EXPECT_EQ(behindTouches_, 1);
}

TEST_F(MenuTest, TheFrontButtonOfOverlappingOnesWins) {
    auto front = MenuItem::Create([this](MenuItem* item) { pressed_.push_back(item); });
    // A plain item is given no picture to take a size from, so its touch area is set by hand:
    // 190..210 both ways. A tap at 180 falls outside it but still on the larger button.
    front->SetContentSize({20, 20});
    front->SetPosition(200, 200);
    menu_->AddItem(front, 1);
    engine::Director::Get().InjectTap({200, 200});
    Step();
    engine::Director::Get().InjectTap({180, 180});  // outside the small one
    Step();
    ASSERT_EQ(pressed_.size(), 2u);
    EXPECT_EQ(pressed_[0], front.get());
    EXPECT_EQ(pressed_[1], button_.get());
}

TEST_F(MenuTest, TextButtonsFollowTheirCaption) {
    auto text = MenuItemLabel::Create(engine::Label::Create("OK", 40),
                                      [this](MenuItem* item) { pressed_.push_back(item); });
    ASSERT_NE(text, nullptr);
    text->SetPosition(400, 600);
    menu_->AddItem(text);
    float narrow = text->GetContentSize().width;
    text->SetString("Take the boss to court");
    EXPECT_GT(text->GetContentSize().width, 3 * narrow);
    // The point lies 5 units inside the new right edge. As the text is now over three times as
    // wide, it is outside the old touch area and hits only if that area grew with the caption.
    engine::Director::Get().InjectTap({400 + text->GetContentSize().width / 2 - 5, 600});
    Step();
    ASSERT_EQ(pressed_.size(), 1u);
    EXPECT_EQ(pressed_[0], text.get());
    EXPECT_EQ(text->GetLabel()->GetString(), "Take the boss to court");
}

TEST_F(MenuTest, ImageButtonsTakeAllFilesOrAllFrames) {
    char pattern[] = "/tmp/kalvexa-buttons-XXXXXX";
    std::string root = mkdtemp(pattern);
    for (const char* name : {"up.png", "down.png"}) {
        // At two pixels to a unit, up.png measures 40 x 20 and down.png 30 x 20. The different
        // widths show which picture gave a button its size.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, name[0] == 'u' ? 80 : 60, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, (root + "/" + name).c_str());
        SDL_FreeSurface(s);
    }
    // The temporary stream closes at the end of this statement, so the sheet is complete on disk
    // before LoadSheet reads it. Both frames are cut from up.png.
    std::ofstream(root + "/sheet.json") << R"({"format": "kalvexa-atlas", "image": "up.png",
        "frames": {"left.png": {"x": 0, "y": 0, "w": 40, "h": 40}, "all.png": {"x": 0, "y": 0, "w": 80, "h": 40}}})";
    engine::FileSystem::Get().SetContentRoot(root);
    ASSERT_TRUE(engine::SpriteFrameCache::Get().LoadSheet("sheet.json"));

    auto files = MenuItemImage::Create("up.png", "down.png");
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetContentSize(), engine::Size(40, 20));
    auto frames = MenuItemImage::CreateWithFrameNames("left.png", "all.png");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->GetContentSize(), engine::Size(20, 20));
    // One kind per button: a frame name is no file, and a missing picture is no button.
    EXPECT_EQ(MenuItemImage::Create("up.png", "left.png"), nullptr);
    EXPECT_EQ(MenuItemImage::CreateWithFrameNames("left.png", "up.png"), nullptr);
    EXPECT_EQ(MenuItemImage::Create("gone.png"), nullptr);
    // Pictures can change later, and the size follows the normal one.
    EXPECT_TRUE(frames->SetNormalPicture("all.png"));
    EXPECT_EQ(frames->GetContentSize(), engine::Size(40, 20));
    // The button was made from frames, so its setters take frame names and refuse the name of a
    // file, even one that exists.
    EXPECT_FALSE(frames->SetPressedPicture("down.png"));
    EXPECT_TRUE(files->SetNormalPicture("down.png"));
    EXPECT_EQ(files->GetContentSize(), engine::Size(30, 20));
    std::system(("rm -rf " + root).c_str());
}

}  // namespace
