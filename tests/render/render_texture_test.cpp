/*
 * Draws nodes into off-screen pictures and checks their pixels, their files and the callbacks of
 * saving. A picture is cleared, rendered into and then read back as a surface that the test frees,
 * shown as a node, or saved. Saving answers twice: through its return value at once and through
 * the callback in the next Step(). Files go into a temporary directory made anew for each test.
 * Content drawing is a static switch, so it has to be turned back on after use.
 */
#include "engine/render/render_texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/render_fixture.h"

namespace {

using engine::Color4B;
using engine::RenderTexture;
using render_test::Near;

class RenderTextureTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        char pattern[] = "/tmp/kalvexa-writable-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array and
        // not a pointer to a literal.
        writable_ = mkdtemp(pattern);
        engine::FileSystem::Get().SetWritablePath(writable_);
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::system(("rm -rf " + writable_).c_str());
    }
    std::string writable_;
};

TEST_F(RenderTextureTest, DrawsANodeWhereItStandsFromTheGivenOrigin) {
    auto scene = engine::Scene::Create();
    auto parent = engine::Node::Create();
    parent->SetPosition(100, 100);
    auto red = engine::LayerColor::Create({255, 0, 0, 255}, 50, 50);  // design (150..200, 150..200)
    red->SetPosition(50, 50);
    parent->AddChild(red);
    scene->AddChild(parent);
    Show(scene);

    auto target = RenderTexture::Create(200, 100);
    ASSERT_NE(target, nullptr);
    target->Clear({0, 0, 255, 255});
    // The square keeps its place in the scene, parent included: 100 + 50 = 150. From the origin
    // (100, 120) it starts 50 across and 30 up, covering 30..80 from the bottom. Surface rows
    // count from the top, which gives 100 - 80 = 20 to 100 - 30 = 70.
    ASSERT_TRUE(target->Render(*red, {100, 120}));  // the picture covers design (100..300, 120..220)
    SDL_Surface* pixels = target->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 200);
    EXPECT_EQ(pixels->h, 100);
    // The red square spans picture x 50..100 and, from the top, y 20..70.
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 75, 45), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 120, 45), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 75, 80), {0, 0, 255, 255}));
    SDL_FreeSurface(pixels);

    // Shown as a node, the picture is drawn like a sprite; the window is untouched by
    // the off-screen drawing.
    target->SetAnchorPoint({0, 0});
    target->SetPosition(300, 600);
    scene->AddChild(target);
    Step();
    // Pixel() counts upwards, so (375, 655) is 75 across and 55 up in the picture. That is row 45
    // from the top, the red spot checked in the surface.
    EXPECT_TRUE(Near(Pixel(375, 655), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(310, 610), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(175, 175), {255, 0, 0, 255}));
}

TEST_F(RenderTextureTest, SavingReportsOnTheNextFrameWithThePath) {
    auto target = RenderTexture::Create(64, 32);
    ASSERT_NE(target, nullptr);
    target->Clear({20, 200, 60, 128});  // half transparent: flattened over black
    struct Case {
        const char* path;
        bool saved;
    } cases[] = {{"screenshot.jpg", true}, {"shot.png", true}, {"missing/screenshot.jpg", false}};
    Show(engine::Scene::Create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        std::string reported;
        // Starts as the wrong answer, so a callback that never sets it fails the check below.
        bool reportedSaved = !c.saved;
        // A missing directory is not created: the call returns false and the callback still comes,
        // also with false. It captures locals by reference, so it has to run within this pass of
        // the loop.
        EXPECT_EQ(target->SaveToFile(c.path,
                                     [&](RenderTexture& t, const std::string& path, bool saved) {
                                         EXPECT_EQ(&t, target.get());
                                         ++calls, reported = path, reportedSaved = saved;
                                     }),
                  c.saved);
        EXPECT_EQ(calls, 0);  // never inside the call that asked
        Step();
        EXPECT_EQ(calls, 1);
        Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reportedSaved, c.saved);
        // The full path is reported even when the save failed. GetWritablePath() ends with its own
        // slash, so the name is appended directly.
        EXPECT_EQ(reported, engine::FileSystem::Get().GetWritablePath() + c.path);
        if (!c.saved) continue;
        SDL_Surface* loaded = IMG_Load(reported.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        EXPECT_EQ(rgba->w, 64);
        // Alpha 128 over black halves the colour: 200 * 128 / 255 is about 100. The tolerance of 6
        // leaves room for JPEG loss.
        EXPECT_TRUE(Near(render_test::PixelOf(rgba, 30, 15), {10, 100, 30, 255}, 6));
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
}

TEST_F(RenderTextureTest, KeepsItselfAliveUntilItsCallbackRan) {
    bool called = false;
    Show(engine::Scene::Create());
    {
        // The block drops the test's only reference before the callback is due, so the pending
        // save has to hold the picture. Reading the width in the callback uses the object after
        // that point.
        auto target = RenderTexture::Create(16, 16);
        ASSERT_NE(target, nullptr);
        target->SaveToFile("alone.png", [&](RenderTexture& t, const std::string&, bool saved) {
            called = saved && t.GetPixelWidth() == 16;
        });
    }
    Step();
    EXPECT_TRUE(called);
}

TEST_F(RenderTextureTest, WithContentDrawingOffThePictureStaysAsClearedAndStillSaves) {
    auto scene = engine::Scene::Create();
    auto red = engine::LayerColor::Create({255, 0, 0, 255}, 50, 50);
    scene->AddChild(red);
    Show(scene);
    auto target = RenderTexture::Create(50, 50);
    ASSERT_NE(target, nullptr);
    target->Clear({0, 0, 255, 255});
    RenderTexture::SetContentDrawing(false);
    // With drawing off, Render still reports success but leaves the pixels alone. The result is
    // kept and checked once drawing is back on.
    bool rendered = target->Render(*red);
    bool saved = false;
    target->SaveToFile("blank.png", [&](RenderTexture&, const std::string&, bool ok) { saved = ok; });
    RenderTexture::SetContentDrawing(true);
    EXPECT_TRUE(rendered);
    SDL_Surface* pixels = target->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 25, 25), {0, 0, 255, 255}));
    SDL_FreeSurface(pixels);
    // The save was asked for while drawing was off, but its callback arrives in this frame, after
    // the switch is on again.
    Step();
    EXPECT_TRUE(saved);
    // A second plain picture of that size and colour is the same file, written again.
    const std::string first = writable_ + "/blank.png", second = writable_ + "/blank2.png";
    auto other = RenderTexture::Create(50, 50);
    ASSERT_NE(other, nullptr);
    other->Clear({0, 0, 255, 255});
    // The earlier save left this file behind. Removing it makes the comparison depend on the one
    // written next.
    std::remove(first.c_str());
    EXPECT_TRUE(target->SaveToFile("blank.png"));
    EXPECT_TRUE(other->SaveToFile("blank2.png"));
    std::vector<char> firstBytes, secondBytes;
    ASSERT_TRUE(engine::FileSystem::Get().ReadBytes(first, firstBytes, engine::FileKind::Picture));
    ASSERT_TRUE(engine::FileSystem::Get().ReadBytes(second, secondBytes, engine::FileKind::Picture));
    EXPECT_FALSE(firstBytes.empty());
    EXPECT_EQ(firstBytes, secondBytes);
    SDL_Surface* loaded = IMG_Load(second.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(Near(render_test::PixelOf(rgba, 25, 25), {0, 0, 255, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // The same call left the centre blue while drawing was off; now it must turn it red.
    ASSERT_TRUE(target->Render(*red));  // drawing is back
    pixels = target->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 25, 25), {255, 0, 0, 255}));
    SDL_FreeSurface(pixels);
    // Made while drawing is off, a picture gets its pixels, in its cleared colour, when read.
    RenderTexture::SetContentDrawing(false);
    auto lazy = RenderTexture::Create(20, 20);
    ASSERT_NE(lazy, nullptr);
    lazy->Clear({0, 255, 0, 255});
    // This drawing is dropped, not put off: read after the switch is on again, the picture shows
    // the cleared green and no red.
    EXPECT_TRUE(lazy->Render(*red));
    RenderTexture::SetContentDrawing(true);
    pixels = lazy->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Near(render_test::PixelOf(pixels, 10, 10), {0, 255, 0, 255}));
    SDL_FreeSurface(pixels);
    // Drawn into, the picture is saved from its pixels again, never from the plain one.
    ASSERT_TRUE(target->SaveToFile("blank.png"));
    loaded = IMG_Load(first.c_str());
    ASSERT_NE(loaded, nullptr);
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(Near(render_test::PixelOf(rgba, 25, 25), {255, 0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

}  // namespace
