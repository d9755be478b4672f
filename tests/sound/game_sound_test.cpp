#include "sound/game_sound.h"

#include <string>

#include "engine/audio/audio_engine.h"
#include "support/catalogue_fixture.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;

// The engine without a device: files that exist get ids and keep their state and volume,
// and a playback that does not loop finishes at the next Update.
class GameSoundTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        AudioEngine::Get().Shutdown();
        GameSound::Reset();
        UseContentWith("sound.json", R"([
          {"ID": "BGM_MAIN", "PATH": "sounds/old_main"},
          {"ID": "BGM_MAIN", "PATH": "sounds/main"},
          {"ID": "BGM_TITLE", "PATH": "sounds/title"},
          {"ID": "ITEM", "PATH": "sounds/item"},
          {"ID": "SELL", "PATH": "sounds/sell"},
          {"ID": "GHOST", "PATH": "sounds/not_shipped"}
        ])");
        std::system(("mkdir -p '" + root_ + "/content/sounds'").c_str());
        for (const char* file : {"main", "title", "item", "sell"}) {
            WriteFile(root_ + "/content/sounds/" + file + ".ogg", "sound");
        }
        Setting().musicVolume = 5;
        Setting().effectVolume = 5;
        Sound().Init();
    }
    void TearDown() override {
        GameSound::Reset();
        AudioEngine::Get().Shutdown();
        CatalogueTest::TearDown();
    }
    static GameSound& Sound() { return GameSound::getInstance(); }
    static GameSetting& Setting() { return GameSetting::getInstance(); }
    static AudioState State(int id) { return AudioEngine::Get().GetState(id); }
};

TEST_F(GameSoundTest, NamesMapToOggFilesAndUnknownNamesPlayNothing) {
    EXPECT_EQ(Sound().GetSoundName("BGM_MAIN"), "sounds/main.ogg");  // the later entry wins
    EXPECT_EQ(Sound().GetSoundName("NO_SUCH"), ".ogg");
    Sound().PlayEffect("NO_SUCH");
    Sound().PlayEffect("GHOST");  // in the table, but its file is missing
    EXPECT_TRUE(Sound().GetPlayingEffects().empty());

    Sound().PlayMusic("BGM_MAIN", true);
    int main = Sound().GetMusicId();
    Sound().PlayMusic("GHOST", true);
    EXPECT_EQ(Sound().GetCurrentMusic(), "GHOST");  // a failed start still names the music
    EXPECT_EQ(Sound().GetMusicId(), main);
    EXPECT_EQ(State(main), AudioState::Stopped);
    EXPECT_FALSE(Sound().IsPlaying());
}

TEST_F(GameSoundTest, MusicRestartsOnlyWhenNotPlaying) {
    Sound().PlayMusic("BGM_MAIN", true);
    int first = Sound().GetMusicId();
    ASSERT_GE(first, 0);
    EXPECT_TRUE(Sound().IsMusicLoop());
    Sound().PlayMusic("BGM_MAIN", true);
    EXPECT_EQ(Sound().GetMusicId(), first);  // started once
    AudioEngine::Get().Update();             // a looping piece does not end by itself
    EXPECT_TRUE(Sound().IsPlaying());

    Sound().PauseMusic();
    EXPECT_FALSE(Sound().IsPlaying());
    Sound().ResumeMusic();  // continues the same playback
    EXPECT_EQ(Sound().GetMusicId(), first);
    EXPECT_EQ(State(first), AudioState::Playing);

    Sound().PauseMusic();
    Sound().PlayMusic("BGM_MAIN", true);  // a paused piece starts over
    int second = Sound().GetMusicId();
    EXPECT_NE(second, first);
    EXPECT_EQ(State(first), AudioState::Stopped);
    EXPECT_EQ(State(second), AudioState::Playing);

    Sound().PlayMusic("BGM_TITLE", false);
    AudioEngine::Get().Update();  // the piece ends by itself
    EXPECT_FALSE(Sound().IsPlaying());
    int ended = Sound().GetMusicId();
    Sound().PlayMusic("BGM_TITLE", false);  // a finished piece starts over
    EXPECT_NE(Sound().GetMusicId(), ended);

    Sound().StopMusic();
    EXPECT_EQ(Sound().GetMusicId(), -1);
    EXPECT_EQ(Sound().GetCurrentMusic(), "");
    Sound().ResumeMusic();
    EXPECT_FALSE(Sound().IsPlaying());
}

TEST_F(GameSoundTest, VolumesAreLevelsOverFive) {
    Sound().SetMusicVolume(2);  // no music yet: nothing to change
    Setting().musicVolume = 2;
    Sound().PlayMusic("BGM_MAIN", true);
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(Sound().GetMusicId()), 0.4f);
    Sound().SetMusicVolume(3);
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(Sound().GetMusicId()), 0.6f);

    Setting().effectVolume = 1;
    Sound().PlayEffect("ITEM");
    int effect = Sound().GetPlayingEffects().at(0);
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(effect), 0.2f);
    Sound().SetEffectVolume(4);
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(effect), 0.8f);

    Setting().musicVolume = 4;  // Init applies the settings to what is playing
    Sound().Init();
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(Sound().GetMusicId()), 0.8f);
}

TEST_F(GameSoundTest, EffectsAreTrackedUntilTheyFinishOrStop) {
    Setting().effectVolume = 0;
    Sound().PlayEffect("ITEM");  // level 0 still starts, silently
    Sound().PlayEffect("SELL");
    ASSERT_EQ(Sound().GetPlayingEffects().size(), 2u);
    int item = Sound().GetPlayingEffects()[0];
    EXPECT_EQ(State(item), AudioState::Playing);
    EXPECT_FLOAT_EQ(AudioEngine::Get().GetVolume(item), 0.0f);

    Sound().EffectOff();
    EXPECT_EQ(Setting().effectVolume, 0);
    EXPECT_TRUE(Sound().GetPlayingEffects().empty());
    EXPECT_EQ(State(item), AudioState::Stopped);
    Sound().EffectOn();
    EXPECT_EQ(Setting().effectVolume, 10);

    Sound().PlayEffect("ITEM");
    Sound().PlayEffect("SELL");
    AudioEngine::Get().Update();  // both end by themselves
    EXPECT_TRUE(Sound().GetPlayingEffects().empty());
    Sound().PlayEffect("ITEM");
    int fresh = Sound().GetPlayingEffects().at(0);
    Sound().FinishEffect(12345, "");  // an id that is not ours changes nothing
    EXPECT_EQ(Sound().GetPlayingEffects().size(), 1u);
    Sound().StopAllEffect();
    EXPECT_EQ(State(fresh), AudioState::Stopped);
    EXPECT_TRUE(Sound().GetPlayingEffects().empty());
}

TEST_F(GameSoundTest, AnEffectUnloadedWhilePlayingIsNotCutShort) {
    Sound().PlayEffect("ITEM");
    int item = Sound().GetPlayingEffects().at(0);
    Sound().UnloadEffectWhenDone("ITEM");
    EXPECT_EQ(State(item), AudioState::Playing);  // an unload now would have stopped it
    AudioEngine::Get().Update();                  // it ends by itself; then it is dropped
    EXPECT_TRUE(Sound().GetPlayingEffects().empty());

    Sound().PlayEffect("SELL");
    int sell = Sound().GetPlayingEffects().at(0);
    Sound().UnloadEffectWhenDone("ITEM");  // nothing of it plays: dropped at once, SELL untouched
    EXPECT_EQ(State(sell), AudioState::Playing);
}

TEST_F(GameSoundTest, PreloadListKeepsWhatWasPreloadedUntilTheBulkUnload) {
    Sound().PreloadEffect("SELL");
    Sound().PreloadEffect("GHOST");  // no file: not preloaded
    Sound().PreloadEffect("ITEM");
    EXPECT_EQ(Sound().GetPreloadedEffects(), (std::vector<std::string>{"SELL", "ITEM"}));
    Sound().UnloadEffect("SELL");
    EXPECT_EQ(Sound().GetPreloadedEffects().size(), 2u);
    Sound().UnloadAllEffect();
    EXPECT_TRUE(Sound().GetPreloadedEffects().empty());
}

}  // namespace
