#include "engine/render/texture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace {

using engine::TextureCache;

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

}  // namespace
