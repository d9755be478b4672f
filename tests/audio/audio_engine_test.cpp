/*
 * Plays short sound files through the process-wide AudioEngine and checks ids, states, volumes and
 * finish notices, with a working driver, with none, and with one that writes the mix to disk.
 * Finish callbacks run from Update(), so a test that waits for one must keep calling it, which
 * UpdateUntil does. The driver is chosen through environment variables that must be set before the
 * engine opens, and ScopedEnv confines them to a block. Because the engine is shared, the fixture
 * shuts it down after each test, letting the next one open it afresh.
 */
#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/files.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;
using engine::kInvalidAudioId;

// Sets an environment variable for the life of a test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        // Kept apart from the text because a variable set to an empty string is not the same as an
        // unset one.
        hadOld_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (hadOld_) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    bool hadOld_ = false;
    std::string old_;
};

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::FileSystem::Get().SetContentRoot(KALVEXA_TEST_FIXTURES "/audio"); }
    void TearDown() override {
        // Shutting down comes before the file system reset, so no playback is left when the
        // content root goes.
        audio().Shutdown();
        engine::FileSystem::Get().Reset();
    }
    static AudioEngine& audio() { return AudioEngine::Get(); }

    // Runs frames the way the app loop does until `done` or a generous deadline.
    template <typename Done>
    static bool UpdateUntil(Done done, int timeoutMs = 3000) {
        // Counts delays, not elapsed time: 3000 ms gives 300 rounds of at least 10 ms each. The
        // condition is tested right after each Update(), so one that already holds costs no delay.
        for (int waited = 0; waited < timeoutMs; waited += 10) {
            audio().Update();
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(AudioEngineTest, PlaybacksKeepTheirOwnStates) {
    ASSERT_TRUE(audio().Init());
    int effect = audio().Play("blip.ogg");
    // Looped, so it cannot run out by itself while the states below are compared.
    int music = audio().Play("tone.ogg", true, 0.5f);
    ASSERT_NE(effect, kInvalidAudioId);
    ASSERT_NE(music, kInvalidAudioId);
    EXPECT_NE(effect, music);
    EXPECT_EQ(audio().GetState(music), AudioState::Playing);

    audio().Pause(music);
    EXPECT_EQ(audio().GetState(music), AudioState::Paused);
    audio().Update();
    EXPECT_EQ(audio().GetState(music), AudioState::Paused);
    audio().Resume(music);
    EXPECT_EQ(audio().GetState(music), AudioState::Playing);
    audio().Stop(music);
    EXPECT_EQ(audio().GetState(music), AudioState::Stopped);
    // An id that was never handed out reads as Stopped, just like a playback that has ended.
    EXPECT_EQ(audio().GetState(12345), AudioState::Stopped);

    // Nothing to play: a missing file, an empty name, a file that is not a sound.
    EXPECT_EQ(audio().Play("missing.ogg"), kInvalidAudioId);
    EXPECT_EQ(audio().Play(""), kInvalidAudioId);
    EXPECT_EQ(audio().Play("broken.ogg"), kInvalidAudioId);
    EXPECT_EQ(audio().PlayMusic("broken.ogg", true, 1), kInvalidAudioId);
}

TEST_F(AudioEngineTest, FinishNoticeComesOnceOnTheMainThreadAndNeverAfterStop) {
    ASSERT_TRUE(audio().Init());
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, std::string>> finished;
    std::vector<bool> onMainThread;
    auto record = [&](int id, const std::string& path) {
        finished.emplace_back(id, path);
        onMainThread.push_back(std::this_thread::get_id() == mainThread);
    };
    int stopped = audio().PlayEffect("tone.ogg", false, 1);
    audio().SetFinishCallback(stopped, record);
    // Stopped with its callback already registered, so a notice for this id would show up in
    // finished.
    audio().Stop(stopped);
    int blip = audio().PlayEffect("blip.ogg", false, 1);
    audio().SetFinishCallback(blip, record);
    int music = audio().PlayMusic("blip.ogg", false, 1);
    audio().SetFinishCallback(music, record);

    ASSERT_TRUE(UpdateUntil([&] { return finished.size() >= 2; }));
    // The wait above ends at the second notice; this pause and one more Update() give a repeated
    // or unwanted third one time to arrive.
    SDL_Delay(100);
    audio().Update();
    std::set<int> ids;
    for (auto& entry : finished) ids.insert(entry.first);
    EXPECT_EQ(finished.size(), 2u);
    // Two entries and two different ids together mean one notice each: blip twice would leave only
    // one id in the set.
    EXPECT_EQ(ids, (std::set<int>{blip, music}));
    // The callback gets the name as it was passed to PlayEffect, not a path under the content
    // root.
    EXPECT_EQ(finished[0].second, "blip.ogg");
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));
    EXPECT_EQ(audio().GetState(blip), AudioState::Stopped);
    EXPECT_EQ(audio().GetState(music), AudioState::Stopped);
}

TEST_F(AudioEngineTest, NewMusicStopsTheOldPieceWithoutNotice) {
    ASSERT_TRUE(audio().Init());
    bool oldFinished = false;
    int first = audio().PlayMusic("tone.ogg", true, 1);
    // Registered before the second piece starts, so a notice caused by the replacement would be
    // caught.
    audio().SetFinishCallback(first, [&](int, const std::string&) { oldFinished = true; });
    int second = audio().PlayMusic("tone.ogg", true, 1);
    int effect = audio().PlayEffect("tone.ogg", true, 1);
    SDL_Delay(50);
    audio().Update();
    EXPECT_EQ(audio().GetState(first), AudioState::Stopped);
    EXPECT_EQ(audio().GetState(second), AudioState::Playing);
    EXPECT_EQ(audio().GetState(effect), AudioState::Playing);  // effects are not the stream
    EXPECT_FALSE(oldFinished);
}

TEST_F(AudioEngineTest, VolumeFactorsAreClampedToWhatTheMixerCanPlay) {
    ASSERT_TRUE(audio().Init());
    int id = audio().PlayEffect("tone.ogg", true, 2.0f);
    // The factor given at the start is clamped as well, not only one set later through SetVolume.
    EXPECT_FLOAT_EQ(audio().GetVolume(id), 1.0f);
    struct Case {
        float given, kept;
    } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) {
        audio().SetVolume(id, c.given);
        EXPECT_FLOAT_EQ(audio().GetVolume(id), c.kept) << c.given;
    }
    EXPECT_FLOAT_EQ(audio().GetVolume(kInvalidAudioId), 0.0f);
}

TEST_F(AudioEngineTest, ManyEffectsAtOnceAllPlay) {
    ASSERT_TRUE(audio().Init());
    std::set<int> ids;
    // The effects loop, so none ends to make room for another: all 40 have to sound together.
    for (int i = 0; i < 40; ++i) {
        int id = audio().PlayEffect("tone.ogg", true, 0.1f);
        ASSERT_NE(id, kInvalidAudioId) << i;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 40u);
    // Checked only after the last start, so an early effect cut off by a later one would be found
    // here.
    for (int id : ids) EXPECT_EQ(audio().GetState(id), AudioState::Playing);
}

TEST_F(AudioEngineTest, UncacheStopsWhatPlaysTheFile) {
    ASSERT_TRUE(audio().Init());
    EXPECT_FALSE(audio().Preload("missing.ogg"));
    ASSERT_TRUE(audio().Preload("tone.ogg"));
    EXPECT_TRUE(audio().IsCached("tone.ogg"));
    int looping = audio().PlayEffect("tone.ogg", true, 1);
    int other = audio().PlayEffect("blip.ogg", true, 1);
    audio().Uncache("tone.ogg");
    EXPECT_FALSE(audio().IsCached("tone.ogg"));
    // Uncache ends playbacks of that file, even looping ones, and leaves those of other files
    // alone.
    EXPECT_EQ(audio().GetState(looping), AudioState::Stopped);
    EXPECT_EQ(audio().GetState(other), AudioState::Playing);
    // Played again after the uncache, the file is simply loaded again.
    EXPECT_EQ(audio().GetState(audio().PlayEffect("tone.ogg", false, 1)), AudioState::Playing);
}

TEST_F(AudioEngineTest, WithoutADeviceItStaysSilentAndKeepsWorking) {
    {
        // The variable is needed only while Init() chooses a driver; the engine stays silent after
        // it is restored.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_FALSE(audio().Init());
    }
    EXPECT_TRUE(audio().IsSilent());
    std::vector<int> finished;
    auto record = [&](int id, const std::string&) { finished.push_back(id); };
    int once = audio().Play("blip.ogg");
    int paused = audio().Play("blip.ogg");
    int looping = audio().Play("tone.ogg", true);
    ASSERT_NE(once, kInvalidAudioId);
    // Silence does not hide a bad name: the file must still exist for Play to give a valid id.
    EXPECT_EQ(audio().Play("missing.ogg"), kInvalidAudioId);
    EXPECT_TRUE(audio().Preload("blip.ogg"));
    for (int id : {once, paused, looping}) audio().SetFinishCallback(id, record);
    audio().Pause(paused);
    audio().SetVolume(looping, 0.25f);

    // Without a device a playback that does not loop ends at the next Update(), with no waiting.
    // The paused one is held back until it is resumed, and the looping one goes on.
    audio().Update();
    EXPECT_EQ(finished, std::vector<int>{once});
    EXPECT_EQ(audio().GetState(paused), AudioState::Paused);
    EXPECT_EQ(audio().GetState(looping), AudioState::Playing);
    EXPECT_FLOAT_EQ(audio().GetVolume(looping), 0.25f);
    audio().Resume(paused);
    audio().Update();
    EXPECT_EQ(finished, (std::vector<int>{once, paused}));
}

// A window opens its sound on the side: the first call that needs the mixer waits for it,
// with or without a device, and going away while it opens leaves nothing half open.
TEST_F(AudioEngineTest, OpenedInTheBackgroundTheFirstSoundWaitsForTheMixer) {
    struct Case {
        const char* driver;
        bool opens;
    };
    for (const Case& c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        {
            // Stays in force until the sound has finished, because the background opening may read
            // the variable at any point before PlayEffect returns.
            ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
            audio().OpenInBackground();
            audio().OpenInBackground();  // once is enough
            audio().Update();            // never waits, whether or not it is open yet
            bool done = false;
            int id = audio().PlayEffect("blip.ogg", false, 1);
            ASSERT_NE(id, kInvalidAudioId);
            audio().SetFinishCallback(id, [&](int, const std::string&) { done = true; });
            // Asked only after PlayEffect, which has waited for the opening, so the answer is
            // settled. Without a device it is false, yet the id is valid and the finish notice
            // still comes.
            EXPECT_EQ(audio().IsOpen(), c.opens);
            EXPECT_TRUE(UpdateUntil([&] { return done; }));
        }
        audio().Shutdown();
        EXPECT_FALSE(audio().IsOpen());
    }
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        audio().OpenInBackground();
        // Comes straight after the opening starts, so it may meet it half done; Init() below shows
        // that the engine can still be opened normally.
        audio().Shutdown();
        EXPECT_FALSE(audio().IsOpen());
        EXPECT_TRUE(audio().Init());
    }
}

// The disk driver writes the real mix to a file: the volume must reach the samples.
TEST_F(AudioEngineTest, VolumeReachesTheMix) {
    bool haveDisk = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        haveDisk |= std::string(SDL_GetAudioDriver(i)) == "disk";
    if (!haveDisk) GTEST_SKIP() << "SDL was built without the disk audio driver";
    // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
    char pattern[] = "/tmp/kalvexa-mix-XXXXXX";
    std::string directory = mkdtemp(pattern);
    auto peakOfMix = [&](float volume) {
        std::string file = directory + "/mix.raw";
        // Removes the previous round's mix, so that its peak cannot be taken for this one's.
        std::remove(file.c_str());
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv output("SDL_DISKAUDIOFILE", file);
            EXPECT_TRUE(audio().Init());
        }
        bool done = false;
        int id = audio().PlayEffect("blip.ogg", false, volume);
        audio().SetFinishCallback(id, [&](int, const std::string&) { done = true; });
        EXPECT_TRUE(UpdateUntil([&] { return done; }));
        // Closes the device before the file is read, so the whole mix has been written.
        audio().Shutdown();
        int peak = 0;
        if (std::FILE* raw = std::fopen(file.c_str(), "rb")) {
            // Reads the file as signed 16-bit samples. Each is widened to int before abs, so
            // -32768 becomes 32768 without overflow.
            int16_t sample;
            while (std::fread(&sample, sizeof sample, 1, raw) == 1)
                peak = std::max(peak, std::abs(int{sample}));
            std::fclose(raw);
        }
        return peak;
    };
    int loud = peakOfMix(1.0f);
    int quiet = peakOfMix(0.25f);
    int silent = peakOfMix(0.0f);
    std::system(("rm -rf " + directory).c_str());
    // A floor for the loud peak gives the next check meaning: with a silent mix, 0 would pass as a
    // quarter of 0.
    EXPECT_GT(loud, 8000);
    // A loud peak of 20000, for example, asks for 5000 within 2000, so an unscaled mix fails
    // clearly.
    EXPECT_NEAR(quiet, loud / 4, loud / 10);
    EXPECT_EQ(silent, 0);
}

}  // namespace
