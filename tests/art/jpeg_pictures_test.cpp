// Opaque pictures shipped as JPEG: the build's converter keeps their pixels and refuses a
// picture with transparency instead of flattening it; the pictures the content names as
// JPEG are opaque and decode.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = KALVEXA_CONTENT_DIR;
// The build puts the converter beside the content it makes.
const fs::path kConverter = kContent.parent_path() / "art" / "png_to_jpeg";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Load(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return Surface(argb, SDL_FreeSurface);
}

Uint32& PixelAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// A 64 x 48 picture in two flat colours, left and right; `holeAlpha` is the alpha of one pixel.
void WritePicture(const fs::path& path, Uint8 holeAlpha) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_TRUE(picture);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            PixelAt(picture.get(), x, y) = x < 32 ? 0xffffd9a8u : 0xff8b95b8u;
        }
    }
    PixelAt(picture.get(), 10, 10) = (Uint32{holeAlpha} << 24) | 0x00ffd9a8u;
    ASSERT_EQ(IMG_SavePNG(picture.get(), path.string().c_str()), 0);
}

int Convert(const fs::path& in, const fs::path& out) {
    std::string command = kConverter.string() + " " + in.string() + " " + out.string() + " 95 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class JpegPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-jpeg-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(JpegPictures, TheConverterKeepsAnOpaquePictureAndRefusesATransparentOne) {
    ASSERT_TRUE(fs::exists(kConverter)) << kConverter;
    struct Case {
        Uint8 holeAlpha;
        bool converted;
    };
    for (const Case& c : {Case{255, true}, Case{254, false}, Case{0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.holeAlpha));
        const fs::path png = dir_ / "in.png", jpg = dir_ / "out.jpg";
        fs::remove(jpg);
        WritePicture(png, c.holeAlpha);
        EXPECT_EQ(Convert(png, jpg) == 0, c.converted);
        EXPECT_EQ(fs::exists(jpg), c.converted);
        if (!c.converted) continue;
        Surface back = Load(jpg);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->w, 64);
        ASSERT_EQ(back->h, 48);
        // Away from the edge between the two colours, each colour comes back within a few levels.
        for (auto [x, y, expected] : {std::tuple{4, 4, 0xffffd9a8u}, std::tuple{60, 40, 0xff8b95b8u}}) {
            Uint32 got = PixelAt(back.get(), x, y);
            for (int shift : {0, 8, 16}) {
                int difference =
                    static_cast<int>((got >> shift) & 0xff) - static_cast<int>((expected >> shift) & 0xff);
                EXPECT_LE(std::abs(difference), 6) << x << "," << y;
            }
            EXPECT_EQ(got >> 24, 0xffu);
        }
    }
}

TEST_F(JpegPictures, ShippedJpegPicturesDecode) {
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "images")) {
        if (entry.path().extension() != ".jpg") continue;
        Surface picture = Load(entry.path());
        ASSERT_TRUE(picture) << entry.path();
        EXPECT_GT(picture->w, 0);
    }
    // The title's backdrop is one of them: it is on the way to the first screen.
    EXPECT_TRUE(fs::exists(kContent / "images" / "title_back.jpg"));
}

}  // namespace
