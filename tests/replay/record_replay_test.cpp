// A session recorded through the engine's real input paths replays to the same state,
// the same wall-clock readings and the same picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/app/clock.h"
#include "engine/app/content_digest.h"
#include "engine/app/input_player.h"
#include "engine/app/input_recorder.h"
#include "engine/core/director.h"
#include "engine/render/gallery.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/text_field.h"
#include "support/driver.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

engine::RecordingHeader HeaderFor(kalvexa_test::TestDriver& driver) {
    engine::RecordingHeader header;
    header.seed = header.shuffleSeed = 20240101;
    header.language = "KOR";
    header.contentDigest = engine::ContentDigest(KALVEXA_CONTENT_DIR);
    // The frames count on from this start, so the first reading a scene takes is one frame later
    // and not this value itself.
    header.clockStartMicros = 1700000000000000;
    header.frameSize = engine::Director::Get().GetFrameSize();
    return header;
}

// A screen with a counting button, a text field holding the keyboard, and a log of what
// the wall clock said at every frame.
struct LoggingScreen {
    // These members are built before the constructor's body runs, which hangs them into the scene.
    // The callbacks there capture `this`, so a screen must stay at one address for as long as its
    // scene can run.
    std::shared_ptr<engine::Scene> scene = engine::Scene::Create();
    std::shared_ptr<engine::TextField> field = engine::TextField::Create("name", 30);
    std::shared_ptr<engine::Label> count = engine::Label::Create("0", 30);
    std::vector<int64_t> clock;
    int presses = 0;
    int backs = 0;

    LoggingScreen() {
        auto button = engine::MenuItemLabel::Create(
            engine::Label::Create("press", 40),
            [this](engine::MenuItem*) { count->SetString(std::to_string(++presses)); });
        button->SetPosition(320, 500);
        scene->AddChild(engine::Menu::Create({button}));
        field->SetPosition(320, 800);
        scene->AddChild(field);
        count->SetPosition(320, 300);
        scene->AddChild(count);
        auto keys = std::make_shared<engine::KeyListener>();
        // The comparison adds 1 for the Back key and 0 for any other, so other keys do not disturb
        // the count.
        keys->onKeyReleased = [this](engine::KeyCode key) { backs += key == engine::KeyCode::Back; };
        scene->AddKeyListener(keys);
        // One reading is logged each time the scene is stepped, so the length of the log also
        // tells how many steps the scene had. Comparing two logs compares both.
        scene->Schedule([this](float) { clock.push_back(engine::WallClockMicros()); });
    }
};

class RecordReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-replay-test-XXXXXX";
        directory_ = mkdtemp(pattern);
        path_ = directory_ + "/session.jsonl";
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Plays the file back in a fresh engine on `scene`; returns the player's error.
    std::string Replay(kalvexa_test::TestDriver& driver, std::shared_ptr<engine::Scene> scene) {
        // The caller has already made the driver, and the scene after it. The player is attached
        // before the scene runs, so that it is in place from the first frame on, and its error is
        // fetched before it is detached.
        engine::Recording recording;
        std::string error;
        EXPECT_TRUE(engine::ReadRecording(path_, recording, error)) << error;
        engine::InputPlayer player(std::move(recording));
        player.Attach(driver.App());
        engine::Director::Get().RunWithScene(std::move(scene));
        player.Play();
        EXPECT_TRUE(player.IsFinished());
        std::string result = player.GetError();
        player.Detach();
        return result;
    }

    std::string directory_;
    std::string path_;
};

TEST_F(RecordReplayTest, TapsKeysTypingAndTheBackgroundReplayToTheSameStateAndClock) {
    // Made after each driver: booting resets the director the screen schedules on.
    std::unique_ptr<LoggingScreen> screen;
    {
        // The inner block ends this driver before the replay boots its own, so the two engines
        // never overlap. The screen is declared outside it because its counts are compared after
        // this driver is gone.
        kalvexa_test::TestDriver driver;
        screen = std::make_unique<LoggingScreen>();
        LoggingScreen& recorded = *screen;
        // Declared after the driver, the recorder is destroyed before it, while the App it is
        // attached to still exists.
        engine::InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(path_, HeaderFor(driver), error)) << error;
        recorder.Attach(&driver.App());
        driver.Run(recorded.scene);
        recorded.field->AttachWithKeyboard();
        driver.TapText("press");
        // A tap held for half a second, as the wall clock sees it.
        engine::Director::Get().QueueTouch(engine::TouchPhase::Began, {320, 500});
        // Time passes between the touch going down and coming up, so the replay has to put the two
        // on different frames. With the tap on "press" before it, this makes the two presses
        // expected below.
        driver.StepSeconds(0.5f);
        engine::Director::Get().QueueTouch(engine::TouchPhase::Ended, {320, 500});
        driver.Step();
        // The text is 46 bytes of UTF-8, nine of them in the three Korean letters, and reaches the
        // App as a list of events. A split inside a letter or a lost piece would show in the
        // field's string.
        for (const SDL_Event& event : engine::TextInputEvents("김철수 and a name longer than one SDL event"))
            driver.App().ProcessEvent(event);
        // This edit key takes off the last letter, which is why the field ends in "even" and not
        // in "event".
        driver.App().ProcessEvent(engine::EditKeyEvent(true));
        driver.Step(3);
        driver.Back();
        driver.App().EnterBackground();
        // These steps fall between background and foreground. If they moved the clock or stepped
        // the scene in only one of the two runs, the clock logs compared at the end would differ.
        driver.Step(5);
        driver.App().EnterForeground();
        driver.StepSeconds(0.25f);
        // The replay reads the file from disk, so it has to be finished here and its success
        // checked.
        ASSERT_TRUE(recorder.Finish());
    }
    const LoggingScreen& recorded = *screen;
    // The recorded side is checked against fixed values first. Otherwise a session in which no
    // input arrived would match an equally empty replay.
    ASSERT_EQ(recorded.presses, 2);
    ASSERT_EQ(recorded.backs, 1);
    ASSERT_EQ(recorded.field->GetString(), "김철수 and a name longer than one SDL even");

    kalvexa_test::TestDriver driver;
    LoggingScreen replayed;
    // The keyboard was given by the screen itself, not by an input: so it is here.
    replayed.scene->SetOnEnter([&replayed] { replayed.field->AttachWithKeyboard(); });
    EXPECT_EQ(Replay(driver, replayed.scene), "");
    EXPECT_EQ(replayed.presses, recorded.presses);
    EXPECT_EQ(replayed.backs, recorded.backs);
    EXPECT_EQ(replayed.field->GetString(), recorded.field->GetString());
    // The clock followed the frames from the recorded start, in both.
    ASSERT_FALSE(recorded.clock.empty());
    // A frame of 1/60 second is 16666.67 microseconds, which rounds to 16667.
    EXPECT_EQ(recorded.clock.front(), 1700000000000000 + 16667);
    EXPECT_EQ(replayed.clock, recorded.clock);
}

TEST_F(RecordReplayTest, AGallerySessionReplaysToTheSamePicture) {
    std::string recordedShot;
    {
        kalvexa_test::TestDriver driver;
        engine::InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(path_, HeaderFor(driver), error)) << error;
        recorder.Attach(&driver.App());
        driver.Run(engine::CreateEngineGalleryScene());
        ASSERT_TRUE(driver.TapText("Tap me"));
        driver.StepSeconds(0.3f);
        // The loop walks a list taken once, before its first tap, so buttons that appear or move
        // because of a tap do not change what is tapped.
        for (const auto& button : driver.TappableButtons()) driver.TapAt(button.centre.x, button.centre.y);
        engine::Director::Get().InjectDrag({100, 100}, {400, 700});
        driver.StepSeconds(0.7f);
        ASSERT_TRUE(recorder.Finish());
        // No step lies between the end of the recording and the picture, so the replay's last
        // frame is the one that must match it.
        ASSERT_TRUE(driver.Screenshot(directory_ + "/recorded.png"));
        recordedShot = ReadFile(directory_ + "/recorded.png");
        ASSERT_NE(driver.Find("taps: 4"), nullptr) << "the gallery's buttons were not all pressed";
    }
    kalvexa_test::TestDriver driver;
    EXPECT_EQ(Replay(driver, engine::CreateEngineGalleryScene()), "");
    // A count as text tells a lost tap apart from a drawing difference, which the picture alone
    // would not.
    EXPECT_NE(driver.Find("taps: 4"), nullptr);
    ASSERT_TRUE(driver.Screenshot(directory_ + "/replayed.png"));
    EXPECT_EQ(ReadFile(directory_ + "/replayed.png"), recordedShot) << "the replay's last frame differs";
}

TEST_F(RecordReplayTest, ARecordingOfADeadRunReplaysWhatItHolds) {
    {
        kalvexa_test::TestDriver driver;
        engine::InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(path_, HeaderFor(driver), error)) << error;
        // The file is read below while the recorder is still at work and only ten frames in, so
        // each frame must have reached the disk by then. Writing in larger portions would leave
        // some of them out.
        recorder.SetWriteEveryFrame(true);
        recorder.Attach(&driver.App());
        driver.Run(engine::CreateEngineGalleryScene());
        driver.TapText("Tap me");
        driver.Step(7);
        // The run dies here: the file holds every frame so far, without its end line.
        engine::Recording cut;
        // The recorder still has the file open here, so this reads what a dead process would have
        // left on disk.
        ASSERT_TRUE(engine::ParseRecording(ReadFile(path_), cut, error)) << error;
        EXPECT_FALSE(cut.complete);
        // Seven frames come from the step above and the other three from starting the scene and
        // tapping.
        EXPECT_EQ(cut.frameCount, 10u);
    }
    engine::Recording whole;
    std::string error;
    ASSERT_TRUE(engine::ReadRecording(path_, whole, error)) << error;
    EXPECT_TRUE(whole.complete);  // the recorder finished when it went
    // Finishing on destruction adds the end line and no frame, so the count is the same as in the
    // cut file.
    EXPECT_EQ(whole.frameCount, 10u);
}

}  // namespace
