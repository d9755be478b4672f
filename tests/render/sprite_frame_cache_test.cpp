/*
 * Checks how a JSON sheet description becomes named frames that sprites and animations can use.
 * The fixture puts a picture under a temporary content root; a test writes descriptions beside it,
 * loads them by a path relative to that root, then looks frames up by name and reads drawn pixels
 * back. The frame cache is one shared object reached through Get, so a sheet must be loaded before
 * its names resolve, and names are shared by all loaded sheets.
 */
#include "engine/render/sprite_frame_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/core/actions.h"
#include "engine/render/sprite.h"
#include "support/render_fixture.h"

namespace {

using engine::Size;
using engine::SpriteFrameCache;
using render_test::Near;

// A content root holding one 64 x 32 sheet picture: red left half, blue right half.
class SpriteSheetTest : public render_test::RenderTest {
  protected:
    // The content root is set last, when the picture is already on disk. Paths such as
    // sheets/ui.json in the tests are relative to it.
    void SetUp() override {
        RenderTest::SetUp();
        char pattern[] = "/tmp/kalvexa-sheets-XXXXXX";
        root_ = mkdtemp(pattern);
        std::system(("mkdir -p " + root_ + "/sheets").c_str());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
        SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        IMG_SavePNG(surface, (root_ + "/sheets/ui.png").c_str());
        SDL_FreeSurface(surface);
        engine::FileSystem::Get().SetContentRoot(root_);
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::system(("rm -rf " + root_).c_str());
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded on the next line. Writing an existing name replaces its text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ + "/sheets/" + name) << text;
    }
    std::string root_;
};

// The image is named relative to the description's own folder, so ui.png here means sheets/ui.png.
// Rectangles are in pixels and the scale divides them into units: red.png is 32 / 2 = 16 units
// square, wide.png 32 x 8. Frames may overlap, as wide.png does with both others.
const char* kGood = R"({"format": "kalvexa-atlas", "version": 1, "image": "ui.png", "scale": 2,
  "frames": {"red.png": {"x": 0, "y": 0, "w": 32, "h": 32}, "blue.png": {"x": 32, "y": 0, "w": 32, "h": 32},
             "wide.png": {"x": 0, "y": 0, "w": 64, "h": 16}}})";

TEST_F(SpriteSheetTest, FramesAreFoundByNameAtTheSheetScaleAndDrawTheirRectangle) {
    Write("ui.json", kGood);
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));  // again: nothing changes
    auto wide = SpriteFrameCache::Get().GetFrame("wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetSize(), Size(32, 8));
    EXPECT_EQ(SpriteFrameCache::Get().GetFrame("nothing.png"), nullptr);

    auto scene = engine::Scene::Create();
    auto blue = engine::Sprite::CreateWithFrameName("blue.png");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->GetContentSize(), Size(16, 16));
    blue->SetPosition(100, 100);
    scene->AddChild(blue);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(100, 100), {0, 0, 255, 255}));

    // A frame can be changed after creation; the size follows it.
    ASSERT_TRUE(blue->SetFrameName("wide.png"));
    EXPECT_EQ(blue->GetContentSize(), Size(32, 8));
    // A failed change returns false and leaves the sprite with the frame it had, so the size stays
    // at wide.png's.
    EXPECT_FALSE(blue->SetFrameName("nothing.png"));
    EXPECT_EQ(blue->GetContentSize(), Size(32, 8));
    Step();
    // The wide frame spans x 84 to 116, red up to 100 and blue beyond. Both points lie outside the
    // 16-unit blue frame drawn before, which spanned 92 to 108, so they show that the new frame is
    // on screen.
    EXPECT_TRUE(Near(Pixel(90, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(110, 100), {0, 0, 255, 255}));
}

TEST_F(SpriteSheetTest, UnloadingForgetsTheFramesButSpritesKeepTheirPicture) {
    Write("ui.json", kGood);
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));
    auto scene = engine::Scene::Create();
    auto red = engine::Sprite::CreateWithFrameName("red.png");
    ASSERT_NE(red, nullptr);
    red->SetPosition(100, 100);
    scene->AddChild(red);
    // Unloaded before the first Show, so the sprite has to draw from the picture it holds itself,
    // with no help from the cache.
    SpriteFrameCache::Get().UnloadSheet("sheets/ui.json");
    EXPECT_FALSE(SpriteFrameCache::Get().IsSheetLoaded("sheets/ui.json"));
    EXPECT_EQ(SpriteFrameCache::Get().GetFrame("red.png"), nullptr);
    EXPECT_EQ(engine::Sprite::CreateWithFrameName("red.png"), nullptr);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(100, 100), {255, 0, 0, 255}));
    // Loaded again, the names come back.
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));
    EXPECT_NE(SpriteFrameCache::Get().GetFrame("red.png"), nullptr);
}

TEST_F(SpriteSheetTest, BadDescriptionsAreRefusedWholeAndLogged) {
    Write("other.json", R"({"format": "kalvexa-atlas", "image": "ui.png",
        "frames": {"taken.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    // This sheet gives neither version nor scale and still loads, so both are optional. It stays
    // loaded to own the name taken.png for the last case.
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/other.json"));
    // A valid frame placed ahead of the fault in the bad rectangle cases. If frames were
    // registered while reading, ok.png would stay behind after the refusal.
    const std::string ok = R"("ok.png": {"x": 0, "y": 0, "w": 8, "h": 8})";
    struct Case {
        const char* why;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"format\": \"kalvexa-atlas\", "},
        {"another format", R"({"format": "texturepacker", "image": "ui.png", "frames": {)" + ok + "}}"},
        {"unknown version",
         R"({"format": "kalvexa-atlas", "version": 2, "image": "ui.png", "frames": {)" + ok + "}}"},
        {"no picture named", R"({"format": "kalvexa-atlas", "frames": {)" + ok + "}}"},
        {"picture missing", R"({"format": "kalvexa-atlas", "image": "gone.png", "frames": {)" + ok + "}}"},
        {"frames not an object", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": [1]})"},
        {"rectangle past the right edge", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": {)" +
                                              ok + R"(, "bad.png": {"x": 40, "y": 0, "w": 32, "h": 8}}})"},
        {"negative origin", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": {)" + ok +
                                R"(, "bad.png": {"x": -1, "y": 0, "w": 8, "h": 8}}})"},
        {"empty rectangle", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": {)" + ok +
                                R"(, "bad.png": {"x": 0, "y": 0, "w": 0, "h": 8}}})"},
        {"rectangle given as text", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": {)" + ok +
                                        R"(, "bad.png": {"x": "0", "y": 0, "w": 8, "h": 8}}})"},
        {"zero scale",
         R"({"format": "kalvexa-atlas", "image": "ui.png", "scale": 0, "frames": {)" + ok + "}}"},
        {"a name another sheet has", R"({"format": "kalvexa-atlas", "image": "ui.png", "frames": {)" + ok +
                                         R"(, "taken.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})"},
    };
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it must be reset before this test returns.
    engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        lines.clear();
        // One file name serves all cases, which works because a refused sheet does not count as
        // loaded; a loaded one would return true without taking in the new text.
        Write("bad.json", c.text);
        EXPECT_FALSE(SpriteFrameCache::Get().LoadSheet("sheets/bad.json"));
        EXPECT_FALSE(SpriteFrameCache::Get().IsSheetLoaded("sheets/bad.json"));
        EXPECT_EQ(SpriteFrameCache::Get().GetFrame("ok.png"), nullptr);
        EXPECT_FALSE(lines.empty());
    }
    EXPECT_FALSE(SpriteFrameCache::Get().LoadSheet("sheets/absent.json"));
    engine::SetLogSink(nullptr);
    EXPECT_NE(SpriteFrameCache::Get().GetFrame("taken.png"), nullptr);  // the first sheet is untouched
}

TEST_F(SpriteSheetTest, ASheetTakesItsPictureReadAheadAndNamesItBeforehand) {
    Write("ui.json", kGood);
    Write("bad.json", "{\"format\": \"kalvexa-atlas\", ");
    // The path is worked out from the description alone, before the sheet is loaded, and comes
    // back relative to the content root. An unreadable or absent description gives an empty
    // string.
    EXPECT_EQ(SpriteFrameCache::PicturePath("sheets/ui.json"), "sheets/ui.png");
    EXPECT_EQ(SpriteFrameCache::PicturePath("sheets/bad.json"), "");
    EXPECT_EQ(SpriteFrameCache::PicturePath("sheets/absent.json"), "");

    // Loading the sheet uses up the picture read ahead here, so afterwards it is no longer waiting
    // under its path.
    engine::TextureCache::Get().Prefetch({SpriteFrameCache::PicturePath("sheets/ui.json")});
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));
    EXPECT_FALSE(engine::TextureCache::Get().IsPrefetched("sheets/ui.png"));
    // The picture stays the sheet's own, outside the cache.
    EXPECT_FALSE(engine::TextureCache::Get().Contains("sheets/ui.png"));
    auto scene = engine::Scene::Create();
    auto red = engine::Sprite::CreateWithFrameName("red.png");
    ASSERT_NE(red, nullptr);
    red->SetPosition(100, 100);
    scene->AddChild(red);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(100, 100), {255, 0, 0, 255}));
}

TEST_F(SpriteSheetTest, AnimationsStepThroughSheetFramesOrImageFiles) {
    Write("ui.json", kGood);
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("sheets/ui.json"));
    // One missing name or file voids the whole animation; the frames that do exist are not played
    // without it.
    EXPECT_EQ(engine::CreateFrameAnimation({"red.png", "nothing.png"}, 0.5f), nullptr);
    EXPECT_EQ(engine::CreateFileAnimation({"sheets/ui.png", "sheets/gone.png"}, 0.5f), nullptr);
    struct Case {
        const char* kind;
        std::shared_ptr<engine::Animate> animation;
        Size firstSize, secondSize;
    } cases[] = {
        {"frames", engine::CreateFrameAnimation({"red.png", "wide.png"}, 0.5f), {16, 16}, {32, 8}},
        {"files", engine::CreateFileAnimation({"sheets/ui.png", "sheets/ui.png"}, 0.5f), {32, 16}, {32, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.animation, nullptr);
        auto scene = engine::Scene::Create();
        // It starts as the blue 16 x 16 frame, so the first check sees a change in either case: to
        // red at the same size, or to the whole picture at 32 x 16.
        auto sprite = engine::Sprite::CreateWithFrameName("blue.png");
        sprite->SetPosition(100, 100);
        scene->AddChild(sprite);
        Show(scene);
        sprite->RunAction(c.animation);
        Step(0.1f);
        EXPECT_EQ(sprite->GetContentSize(), c.firstSize);
        // The whole picture spans x 84 to 116 with its colours meeting at 100, where the blue half
        // begins, so the files case expects blue. The first size tells the two cases apart.
        EXPECT_TRUE(Near(Pixel(100, 100), c.firstSize == Size(16, 16) ? engine::Color4B{255, 0, 0, 255}
                                                                      : engine::Color4B{0, 0, 255, 255}));
        // Each frame lasts 0.5 s: at 0.1 s the first is up, and at 0.1 + 0.5 = 0.6 s the second.
        Step(0.5f);
        EXPECT_EQ(sprite->GetContentSize(), c.secondSize);
    }
}

}  // namespace
