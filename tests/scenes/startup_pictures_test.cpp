// The pictures read while the window opens are the ones the logo and the title show: each
// is taken by them, none is left waiting in memory, and the title looks as it does when
// nothing was read ahead.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "content/game_setting.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "platform/game_launch.h"
#include "scenes/logo_scene.h"
#include "scenes/title_scene.h"
#include "support/scene_fixture.h"

namespace {

class StartupPicturesTest : public SceneTest {
  protected:
    // As Launch, reading the startup pictures ahead when asked; the title's first frames
    // written to `shot`.
    std::vector<std::string> LaunchTo(const std::string& language, bool readAhead, const std::string& shot) {
        Boot(language);
        engine::LaunchOptions options = engine::GetLaunchOptions();
        options.language = language;
        PrepareGameLaunch(options);
        std::vector<std::string> pictures = StartupPictures();
        if (readAhead) engine::TextureCache::Get().Prefetch(pictures);
        StartGame(Driver().App());
        Driver().Run(Logo::scene());
        Driver().StepSeconds(0.2f);
        EXPECT_NE(Active<Title>(), nullptr);
        EXPECT_TRUE(Driver().Screenshot(shot));
        return pictures;
    }
};

TEST_F(StartupPicturesTest, TheLogoAndTheTitleTakeEveryPictureReadAheadAndTheTitleLooksTheSame) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        SCOPED_TRACE(language);
        char pattern[] = "/tmp/kalvexa-startup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string folder = pattern, plain = folder + "/plain.png", ahead = folder + "/ahead.png";
        LaunchTo(language, false, plain);
        std::vector<std::string> pictures = LaunchTo(language, true, ahead);

        for (const std::string& picture : pictures)
            EXPECT_FALSE(engine::TextureCache::Get().IsPrefetched(picture)) << picture;
        GameState& state = GameState::getInstance();
        const std::string expected[] = {
            Logo::kPicture,
            engine::SpriteFrameCache::PicturePath(state.GetUIPlistPath()),
            engine::SpriteFrameCache::PicturePath(state.GetResourcePath("UI_PLIST")),
            state.GetResourcePath("TITLE_BACK"),
        };
        for (const std::string& picture : expected) {
            EXPECT_FALSE(picture.empty());
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end()) << picture;
        }
        const std::string plainBytes = ReadFile(plain), aheadBytes = ReadFile(ahead);
        EXPECT_FALSE(plainBytes.empty());
        EXPECT_TRUE(plainBytes == aheadBytes) << "the title drawn from pictures read ahead differs";
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
