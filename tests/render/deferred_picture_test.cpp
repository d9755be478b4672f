// Pictures measured from their headers and decoded when first drawn: a PNG or a JPEG has
// the size its pixels have at once, its file is read when it is drawn (a file changed in
// between draws its new pixels), and a file that is not a picture is refused when loaded.
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/render_fixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::Near;

std::vector<char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr engine::Color4B kOrange{240, 120, 20, 255}, kBlue{20, 60, 230, 255};

// A 60 x 40 picture of one colour, in the given kind.
void WritePicture(const fs::path& path, bool jpeg, engine::Color4B colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
    if (jpeg) {
        IMG_SaveJPG(surface, path.c_str(), 95);
    } else {
        IMG_SavePNG(surface, path.c_str());
    }
    SDL_FreeSurface(surface);
}

struct Case {
    const char* name;
    bool jpeg;
    // Edits the written file's bytes.
    void (*edit)(std::vector<char>& bytes);
    bool picture;  // still a picture after the edit
};

void Unchanged(std::vector<char>&) {}

// A comment segment and fill bytes between the start of the image and its frame header.
void CommentBeforeTheFrame(std::vector<char>& bytes) {
    const char comment[] = {'\xFF', '\xFF', '\xFE', 0, 7, 'h', 'e', 'l', 'l', 'o'};
    bytes.insert(bytes.begin() + 2, std::begin(comment), std::end(comment));
}

// The start of a JPEG, then nothing that is one.
void NotAJpeg(std::vector<char>& bytes) {
    bytes.resize(2);
    bytes.insert(bytes.end(), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
}

class DeferredPictureTest : public render_test::RenderTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        render_test::RenderTest::SetUp();
        char pattern[] = "/tmp/kalvexa-deferred-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override {
        engine::Texture::SetDeferredDecoding(false);
        render_test::RenderTest::TearDown();
        fs::remove_all(directory_);
    }
    fs::path directory_;
};

TEST_P(DeferredPictureTest, HasItsSizeAtOnceAndItsPixelsWhenDrawn) {
    const Case& c = GetParam();
    fs::path path = directory_ / (c.jpeg ? "picture.jpg" : "picture.png");
    auto write = [&](engine::Color4B colour) {
        WritePicture(path, c.jpeg, colour);
        std::vector<char> bytes = ReadAll(path);
        c.edit(bytes);
        WriteAll(path, bytes);
    };
    write(kOrange);

    engine::Texture::SetDeferredDecoding(true);
    std::shared_ptr<engine::Texture> deferred = engine::Texture::FromFile(path.string());
    engine::Texture::SetDeferredDecoding(false);
    if (!c.picture) {
        EXPECT_EQ(deferred, nullptr);
        return;
    }
    ASSERT_NE(deferred, nullptr);
    EXPECT_EQ(deferred->GetPixelWidth(), 60);
    EXPECT_EQ(deferred->GetPixelHeight(), 40);
    write(kBlue);

    auto scene = engine::Scene::Create();
    auto sprite = engine::Sprite::CreateWithTexture(deferred);
    ASSERT_NE(sprite, nullptr);
    sprite->SetPosition(320, 568);
    scene->AddChild(sprite);
    Show(scene);
    EXPECT_TRUE(Near(Pixel(320, 568), kBlue));
    EXPECT_TRUE(Near(Pixel(320 + 40, 568), {0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeferredPictureTest,
                         ::testing::Values(Case{"png", false, Unchanged, true},
                                           Case{"jpeg", true, Unchanged, true},
                                           Case{"jpegWithACommentFirst", true, CommentBeforeTheFrame, true},
                                           Case{"notAJpeg", true, NotAJpeg, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
