#include "engine/render/texture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "support/render_fixture.h"

namespace {

using engine::TextureCache;
using render_test::Near;

constexpr size_t kFileBytes = 100 * 100 * 4;

// Five 100 x 100 pictures, a.png to e.png, and a cache that keeps two unshown ones.
class TextureCacheTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        char pattern[] = "/tmp/kalvexa-textures-XXXXXX";
        root_ = mkdtemp(pattern);
        for (char name = 'a'; name <= 'e'; ++name) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
            IMG_SavePNG(s, (root_ + "/" + name + ".png").c_str());
            SDL_FreeSurface(s);
        }
        engine::FileSystem::Get().SetContentRoot(root_);
        TextureCache::Get().SetByteBudget(2 * kFileBytes);
    }
    void TearDown() override {
        TextureCache::Get().SetByteBudget(TextureCache::kDefaultByteBudget);
        std::system(("rm -rf " + root_).c_str());
        RenderTest::TearDown();
    }
    std::string Cached() const {
        std::string names;
        for (char name = 'a'; name <= 'e'; ++name) {
            if (TextureCache::Get().Contains(std::string(1, name) + ".png")) names += name;
        }
        return names;
    }
    std::string root_;
};

TEST_F(TextureCacheTest, FilesNobodyShowsStayOnlyUpToTheBudgetOldestFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> loads;
        std::string held;  // kept by a "sprite" while the rest load
        std::string cached;
    } cases[] = {
        {"in turn", {"a", "b", "c", "d", "e"}, "", "de"},
        {"one still shown", {"a", "b", "c", "d", "e"}, "a", "ade"},
        {"asked for again", {"a", "b", "a", "c"}, "", "ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureCache::Get().Clear();
        std::shared_ptr<engine::Texture> shown;
        for (const std::string& name : c.loads) {
            auto texture = TextureCache::Get().Load(name + ".png");
            ASSERT_NE(texture, nullptr);
            if (name == c.held) shown = texture;
        }
        EXPECT_EQ(Cached(), c.cached);
        EXPECT_LE(TextureCache::Get().GetCachedBytes(), (shown ? 3 : 2) * kFileBytes);
    }
    // A file that was let go is read again when next asked for.
    auto again = TextureCache::Get().Load("b.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPixelWidth(), 100);
}

TEST_F(TextureCacheTest, ReleasingTheUnshownKeepsWhatIsShown) {
    TextureCache::Get().Clear();
    auto shown = TextureCache::Get().Load("a.png");
    TextureCache::Get().Load("b.png");
    TextureCache::Get().Load("c.png");
    TextureCache::Get().ReleaseUnshown();
    EXPECT_EQ(Cached(), "a");
    // The shown one is still the cache's: asked for again, it is the same texture.
    EXPECT_EQ(TextureCache::Get().Load("a.png"), shown);
    shown.reset();
    TextureCache::Get().ReleaseUnshown();
    EXPECT_EQ(Cached(), "");
}

// Read ahead on threads of their own, files come out as Load reads them, are read once,
// and leave nothing behind; what cannot be read is read again by Load, which says why.
TEST_F(TextureCacheTest, PicturesReadAheadAreTheFilesAndWhatCannotBeReadIsSaidWhenAskedFor) {
    // Red on the left half, blue on the right, 40 x 20; a file that is no picture.
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
    SDL_FillRect(halves, &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
    SDL_FillRect(halves, &right, SDL_MapRGBA(halves->format, 0, 0, 255, 255));
    IMG_SavePNG(halves, (root_ + "/halves.png").c_str());
    IMG_SaveJPG(halves, (root_ + "/halves.jpg").c_str(), 95);
    SDL_FreeSurface(halves);
    std::system(("echo 'no picture' > " + root_ + "/broken.png").c_str());

    struct Case {
        const char* path;
        bool read;
        const char* logged;  // the start of the one line Load logs, or "" for none
    } cases[] = {
        {"halves.png", true, ""},
        {"halves.jpg", true, ""},
        {"missing.png", false, "Cannot open file : missing.png"},
        {"broken.png", false, "Cannot read picture broken.png"},
    };
    std::vector<std::string> paths;
    for (const Case& c : cases) paths.push_back(c.path);
    TextureCache::Get().Clear();
    TextureCache::Get().Prefetch(paths);
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        lines.clear();
        EXPECT_TRUE(TextureCache::Get().IsPrefetched(c.path));
        auto texture = TextureCache::Get().Load(c.path);
        EXPECT_FALSE(TextureCache::Get().IsPrefetched(c.path));
        EXPECT_EQ(TextureCache::Get().Contains(c.path), c.read);
        if (std::string(c.logged).empty()) {
            EXPECT_TRUE(lines.empty()) << lines[0];
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind(c.logged, 0), 0u) << lines[0];
        }
        if (!c.read) {
            EXPECT_EQ(texture, nullptr);
            continue;
        }
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetPixelWidth(), 40);
        EXPECT_EQ(texture->GetPixelHeight(), 20);
        // Drawn at the content scale of 2: 20 x 10 units about the centre.
        auto scene = engine::Scene::Create();
        auto sprite = engine::Sprite::CreateWithTexture(texture);
        sprite->SetPosition(100, 100);
        scene->AddChild(sprite);
        Show(scene);
        EXPECT_TRUE(Near(Pixel(94, 100), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(Pixel(106, 100), {0, 0, 255, 255}));
        // Asked for again, it is the cache's.
        EXPECT_EQ(TextureCache::Get().Load(c.path), texture);
    }
    engine::SetLogSink(nullptr);
}

TEST_F(TextureCacheTest, ClearingLetsGoOfPicturesReadAheadAndLoadReadsTheFileItself) {
    TextureCache::Get().Clear();
    TextureCache::Get().Prefetch({"a.png", "b.png", ""});
    EXPECT_FALSE(TextureCache::Get().IsPrefetched(""));
    TextureCache::Get().Clear();
    EXPECT_FALSE(TextureCache::Get().IsPrefetched("a.png"));
    EXPECT_FALSE(TextureCache::Get().IsPrefetched("b.png"));
    EXPECT_EQ(TextureCache::Get().GetCachedBytes(), 0u);
    ASSERT_NE(TextureCache::Get().Load("a.png"), nullptr);
    // A file already cached is not read again.
    TextureCache::Get().Prefetch({"a.png"});
    EXPECT_FALSE(TextureCache::Get().IsPrefetched("a.png"));

    // Runs that read a picture only when drawing it read nothing ahead.
    engine::Texture::SetDeferredDecoding(true);
    TextureCache::Get().Prefetch({"c.png"});
    engine::Texture::SetDeferredDecoding(false);
    EXPECT_FALSE(TextureCache::Get().IsPrefetched("c.png"));
}

}  // namespace
