/*
 * Draws small scenes through the renderer and reads pixels back to check where things land, what
 * covers what and in which colour. A test builds a tree of nodes, hands the scene to Show, then
 * compares chosen points within a tolerance. Pixel takes design points, with y growing upward,
 * while WindowPixel takes window pixels, with y growing downward from the top. Frame counters tell
 * which drawing path was taken. Tests that need another window close the open one first.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "support/render_fixture.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Scene;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;
using render_test::Near;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class RendererTest : public render_test::RenderTest {
  protected:
    // 64 x 64 units at one pixel per unit: red top left, green top right, blue bottom
    // left, yellow bottom right, so every mirror and turn shows.
    std::shared_ptr<Sprite> Quadrants() {
        auto texture = render_test::Painted(64, 64, [](int x, int y) {
            if (y < 32) return x < 32 ? kRed : kGreen;
            return x < 32 ? kBlue : kYellow;
        });
        return Sprite::CreateWithFrame(SpriteFrame::Create(texture, {0, 0, 64, 64}, 1));
    }
};

TEST_F(RendererTest, DesignAreaFillsTheViewportWithBlackBarsAround) {
    CloseWindow();
    OpenWindow(800, 1136);  // wider than the design: bars left and right
    auto scene = Scene::Create();
    scene->AddChild(LayerColor::Create({200, 100, 50, 255}, 640, 1136));
    Show(scene);
    // The design is 640 x 1136, so at this height the scale is 1 and (800 - 640) / 2 = 80 pixels
    // remain on each side. The picture spans x 80 to 720: 40 and 760 fall in the bars, 85 and 715
    // just inside it.
    EXPECT_TRUE(Near(WindowPixel(40, 500), kBlack));
    EXPECT_TRUE(Near(WindowPixel(760, 500), kBlack));
    EXPECT_TRUE(Near(WindowPixel(85, 500), {200, 100, 50, 255}));
    EXPECT_TRUE(Near(WindowPixel(715, 500), {200, 100, 50, 255}));
}

TEST_F(RendererTest, HalfSizeWindowDrawsAtHalfScale) {
    CloseWindow();
    OpenWindow(320, 568);
    auto scene = Scene::Create();
    auto layer = LayerColor::Create({255, 0, 0, 255}, 100, 100);  // design (0,0)..(100,100)
    scene->AddChild(layer);
    Show(scene);
    // A scale of 320 / 640 = 0.5 turns the 100-unit layer into 50 window pixels, so x = 25 is
    // inside and x = 60 outside. The layer sits at the bottom, hence the row counted back from the
    // height.
    EXPECT_TRUE(Near(WindowPixel(25, 568 - 25), kRed));
    EXPECT_TRUE(Near(WindowPixel(60, 568 - 25), kBlack));
}

TEST_F(RendererTest, ZOrderDecidesWhatIsInFrontNotArrival) {
    auto scene = Scene::Create();
    auto parent = LayerColor::Create({0, 0, 255, 255}, 200, 200);
    parent->SetPosition(100, 100);
    auto front = LayerColor::Create({0, 255, 0, 255}, 100, 100);
    auto back = LayerColor::Create({255, 0, 0, 255}, 100, 100);
    auto behindParent = LayerColor::Create({255, 255, 0, 255}, 300, 50);
    // Added first but with the higher z, so drawing in order of arrival would put back on top. In
    // design points the parent spans 100 to 300 both ways, front 100 to 200, back 150 to 250, and
    // behindParent x 100 to 400 by y 100 to 150.
    parent->AddChild(front, 2);
    back->SetPosition(50, 50);
    parent->AddChild(back, 1);
    parent->AddChild(behindParent, -1);
    scene->AddChild(parent);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(175, 175), kGreen));   // front over back
    EXPECT_TRUE(Near(Pixel(225, 225), kRed));     // back alone
    EXPECT_TRUE(Near(Pixel(280, 280), kBlue));    // the parent
    EXPECT_TRUE(Near(Pixel(250, 125), kBlue));    // negative z: under its parent
    EXPECT_TRUE(Near(Pixel(350, 125), kYellow));  // and visible past the parent's edge
}

struct TransformCase {
    const char* name;
    std::function<void(Sprite&)> set;
    Vec2 redAt, yellowAt;  // design points where those quadrants must land
    bool plainCopy;        // drawn with the fast untransformed call
};

TEST_F(RendererTest, SpriteTransformsPlaceEveryQuadrant) {
    // With its centre at (200, 200) the 64-unit sprite spans 168 to 232, and its quadrants'
    // middles lie 16 units off: red at (184, 216), yellow at (216, 184). Stretched, it spans x 136
    // to 264, so 150 and 250 lie past the unstretched edges.
    const TransformCase cases[] = {
        {"centre anchor", [](Sprite&) {}, {184, 216}, {216, 184}, true},
        {"bottom-left anchor",
         [](Sprite& s) {
             s.SetAnchorPoint({0, 0});
         },
         {216, 248},
         {248, 216},
         true},
        {"mirrored", [](Sprite& s) { s.SetFlippedX(true); }, {216, 216}, {184, 184}, false},
        {"turned a quarter clockwise", [](Sprite& s) { s.SetRotation(90); }, {216, 216}, {184, 184}, false},
        {"turned half round", [](Sprite& s) { s.SetRotation(180); }, {216, 184}, {184, 216}, false},
        {"mirrored, then turned a quarter",
         [](Sprite& s) {
             // The mirror acts on the picture before the turn: red goes from top left to top
             // right, then clockwise to bottom right, (216, 184). Turned first and mirrored after,
             // it would end at the top left again.
             s.SetFlippedX(true);
             s.SetRotation(90);
         },
         {216, 184},
         {184, 216},
         false},
        {"stretched wide", [](Sprite& s) { s.SetScaleX(2); }, {150, 216}, {250, 184}, true},
        {"upside down by scale", [](Sprite& s) { s.SetScaleY(-1); }, {184, 184}, {216, 216}, false},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = Scene::Create();
        auto sprite = Quadrants();
        ASSERT_NE(sprite, nullptr);
        sprite->SetPosition(200, 200);
        c.set(*sprite);
        scene->AddChild(sprite);
        Show(scene);
        EXPECT_TRUE(Near(Pixel(c.redAt.x, c.redAt.y), kRed));
        EXPECT_TRUE(Near(Pixel(c.yellowAt.x, c.yellowAt.y), kYellow));
        // The scene holds one sprite, so a plain copy shows as a count of exactly 1. A moved
        // anchor or positive scale keeps that path; mirroring, turning and negative scale must
        // leave it.
        EXPECT_EQ(renderer_->GetLastFrameCounters().plainCopies == 1, c.plainCopy);
    }
}

TEST_F(RendererTest, SkewedSpriteIsDrawnAsTrianglesInsideItsShape) {
    auto scene = Scene::Create();
    auto parent = engine::Node::Create();
    parent->SetPosition(300, 300);
    // Widening the parent after the child's 45 degree turn gives a slanted shape that no rotated
    // rectangle matches, so it has to go through the geometry path.
    parent->SetScaleX(3);
    auto sprite = Quadrants();
    sprite->SetRotation(45);
    parent->AddChild(sprite);
    scene->AddChild(parent);
    Show(scene);
    EXPECT_EQ(renderer_->GetLastFrameCounters().geometry, 1);
    // The diamond's top corner is red, stretched out to the right along the skew.
    EXPECT_TRUE(Near(Pixel(300 + 3 * 10, 300 + 30), kRed, 40));
    // The turned square reaches 32 * sqrt(2), about 45 units, from its centre, and about 136 once
    // widened, so 150 is outside.
    EXPECT_TRUE(Near(Pixel(300 + 3 * 50, 300), kBlack));  // beyond the turned square
}

TEST_F(RendererTest, OpacityAndColourCascadeDownToACaption) {
    struct Case {
        bool cascade;
        Color4B brightest;
    } cases[] = {{true, {128, 0, 0, 255}}, {false, {255, 255, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cascade ? "cascading" : "not cascading");
        auto scene = Scene::Create();
        auto parent = engine::Node::Create();
        parent->SetPosition(320, 568);
        parent->SetOpacity(128);
        parent->SetColor({255, 0, 0});
        parent->SetCascadeOpacityEnabled(c.cascade);
        parent->SetCascadeColorEnabled(c.cascade);
        auto caption = engine::Label::Create("IIII", 60);
        ASSERT_NE(caption, nullptr);
        parent->AddChild(caption);
        scene->AddChild(parent);
        Show(scene);
        // Glyph edges blend with the background, so the brightest pixel in a box about the caption
        // stands for its full colour. Starting from black, a caption that is not drawn fails both
        // cases.
        Color4B brightest{0, 0, 0, 255};
        for (int y = 520; y < 620; ++y) {
            for (int x = 260; x < 380; ++x) {
                Color4B p = WindowPixel(x, y);
                if (p.r + p.g + p.b > brightest.r + brightest.g + brightest.b) brightest = p;
            }
        }
        EXPECT_TRUE(Near(brightest, c.brightest, 3));
    }
}

TEST_F(RendererTest, SavedFramesAreOpaquePngOrJpegByExtension) {
    char pattern[] = "/tmp/kalvexa-frame-XXXXXX";
    std::string directory = mkdtemp(pattern);
    auto scene = Scene::Create();
    auto layer = LayerColor::Create({10, 200, 30, 128}, 640, 568);  // half transparent over black
    scene->AddChild(layer);
    Show(scene);
    for (const char* name : {"/shot.png", "/shot.jpg"}) {
        SCOPED_TRACE(name);
        std::string path = directory + name;
        ASSERT_TRUE(renderer_->SaveLastFrame(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->w, 640);
        EXPECT_EQ(loaded->h, 1136);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The layer fills image rows 568 to 1135, so row 1000 is in it and row 100 above it. At
        // 128 / 255 over black, {10, 200, 30} becomes about {5, 100, 15}; the tolerance leaves
        // room for JPEG loss.
        Color4B bottom = render_test::PixelOf(rgba, 320, 1000), top = render_test::PixelOf(rgba, 320, 100);
        EXPECT_TRUE(Near(bottom, {5, 100, 15, 255}, 6));
        EXPECT_TRUE(Near(top, kBlack, 6));
        EXPECT_EQ(bottom.a, 255);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
    // JPEG and PNG differ in their signatures.
    FILE* file = fopen((directory + "/shot.jpg").c_str(), "rb");
    unsigned char magic[2] = {};
    ASSERT_EQ(fread(magic, 1, 2, file), 2u);
    fclose(file);
    // IMG_Load recognises a picture by its content, so PNG data under the .jpg name would have
    // passed the checks above; these two bytes begin a JPEG file.
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    EXPECT_FALSE(renderer_->SaveLastFrame(directory + "/missing/shot.png"));
    std::system(("rm -rf " + directory).c_str());
}

TEST_F(RendererTest, PicturesFromFilesSurviveANewRenderer) {
    char pattern[] = "/tmp/kalvexa-pictures-XXXXXX";
    std::string directory = mkdtemp(pattern);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (directory + "/blue.png").c_str()), 0);
    SDL_FreeSurface(surface);
    engine::FileSystem::Get().SetContentRoot(directory);

    auto scene = Scene::Create();
    auto sprite = Sprite::Create("blue.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetContentSize(), engine::Size(20, 20));  // authored at twice the design
    sprite->SetPosition(100, 100);
    scene->AddChild(sprite);
    auto label = engine::Label::Create("IIII", 60);
    label->SetPosition(400, 400);
    scene->AddChild(label);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(100, 100), kBlue));
    EXPECT_TRUE(Near(Pixel(112, 100), kBlack));

    // SDL textures go when their renderer is destroyed. The scene is neither rebuilt nor shown
    // again, so the next Step has to make the file's picture and the caption's text anew.
    CloseWindow();
    OpenWindow(640, 1136);
    Step();
    EXPECT_TRUE(Near(Pixel(100, 100), kBlue));
    int ink = 0;
    for (int x = 340; x < 460; ++x) ink += WindowPixel(x, 1136 - 400).r > 128;
    EXPECT_GT(ink, 4);  // the caption was drawn again for the new renderer
    std::system(("rm -rf " + directory).c_str());
}

}  // namespace
