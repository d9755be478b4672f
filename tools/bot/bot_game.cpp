/*
 * Plays one game headless in this process, or plays a recording of one back. PlayGame builds a
 * BotGame, whose Play boots the engine through Start and then loops: look at the screen, let the
 * tracker and the soft-lock detector judge it, ask the policy for an action and carry it out with
 * Perform. Input and waiting go through StepFrame, where a bot game's frames advance, so the frame
 * count, screenshots and tracker stay in step. ReplayGame boots with options built the same way
 * but lets the recorded input drive the frames.
 */
#include "bot_game.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/content_digest.h"
#include "engine/app/input_player.h"
#include "engine/app/input_recorder.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"
#include "game_boot.h"
#include "game_view.h"
#include "policy.h"
#include "run_tracker.h"

namespace bot {
namespace {

namespace fs = std::filesystem;

// The recording's clock starts here for every bot game, so a game's saves and tap lengths
// depend on its seed alone.
constexpr int64_t kBotClockStart = 1767225600000000;  // 2026-01-01 00:00 UTC

// The game's writable directory is scratch, thrown away with the game: under the
// `GameSpec::scratchRoot` a test gives, or in memory (/dev/shm) where the machine has it,
// since a game saves, writes its settings and shares a picture many times, and otherwise in
// the temporary directory. Its name carries the process's id, so a process that dies can be
// cleaned up after (RemoveScratchOf).
std::string MakeWritableDirectory(const std::string& root) {
    for (const std::string& parent : ScratchRoots(root)) {
        std::error_code failure;
        if (parent.empty() || !fs::is_directory(parent, failure)) continue;
        // mkdtemp overwrites the six X characters in place, so the pattern string itself ends up
        // as the path.
        std::string pattern = (fs::path(parent) / (ScratchPrefix(getpid()) + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) return pattern + "/";
    }
    return std::string();
}

// Draws the scene as it stands, without a frame passing, and writes the picture.
void WriteLastFrame(engine::Application& app, const std::string& path) {
    // Has to run while the app and its scene are still up, so both callers do it before
    // ShutDownGame.
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (path.empty() || !scene || !app.GetRenderer()) return;
    app.GetRenderer()->RenderFrame(*scene);
    if (!app.SaveLastFrame(path)) engine::Log("Bot: cannot write %s", path.c_str());
}

// "abort" and "segv" bring down the whole process, while "throw" climbs out through Play into
// PlayGame's catch. Other names do nothing here.
void InjectFault(const std::string& fault) {
    if (fault == "abort") std::abort();
    if (fault == "segv") std::raise(SIGSEGV);
    if (fault == "throw") throw std::runtime_error("a fault injected at the bot's request");
}

// Shared by Start and ReplayGame: a replay can only follow its recording if both boot with the
// same options.
BootOptions BootOptionsFor(const GameSpec& spec, const std::string& writable) {
    BootOptions boot;
    boot.seed = spec.seed;
    boot.language = spec.language;
    boot.contentRoot = spec.contentRoot;
    boot.writableDirectory = writable;
    boot.firstScene = spec.firstScene;
    return boot;
}

// The game in progress: the engine, the recorder, the bot's hands and eyes.
class BotGame {
  public:
    // The policy's random numbers depend on the seed alone. The 32-bit product wraps: seed 1 gives
    // 2654435762 and seed 2 gives 1013904227, so neighbouring games start from far-apart values.
    explicit BotGame(const GameSpec& spec) : spec_(spec), random_(spec.seed * 2654435761u + 1) {}
    // Covers a game that throws halfway. After a normal Play this is a second Close, which finds
    // started_ false and no scratch directory left to remove.
    ~BotGame() { Close(); }

    GameResult Play();

  private:
    bool Start(std::string& error);
    void Close();
    void StepFrame();
    void Perform(const BotAction& action);
    void Fail(const std::string& kind, const std::string& detail);
    void Trace(const GameView& view, const BotAction& action) const;
    bool IsOver(const GameView& view);

    GameSpec spec_;
    std::mt19937 random_;
    std::string writable_;
    engine::Application app_;
    // Attached to app_, so it is declared after it and destroyed before it.
    engine::InputRecorder recorder_;
    RunTracker tracker_;
    GameResult result_;
    int64_t frames_ = 0;
    // True from a successful boot until Close, which shuts the engine down only in that case.
    bool started_ = false;
};

// A false return may leave the engine booted, as when the recording cannot be opened; the Close in
// Play then undoes whatever was reached.
bool BotGame::Start(std::string& error) {
    writable_ =
        spec_.writableDirectory.empty() ? MakeWritableDirectory(spec_.scratchRoot) : spec_.writableDirectory;
    if (writable_.empty()) {
        error = "cannot make a writable directory";
        return false;
    }
    BootOptions boot = BootOptionsFor(spec_, writable_);
    if (!BootGame(app_, boot)) {
        error = "the engine did not start headless";
        return false;
    }
    started_ = true;
    if (!spec_.recording.empty()) {
        engine::RecordingHeader header;
        header.seed = header.shuffleSeed = spec_.seed;
        header.language = spec_.language;
        header.contentDigest =
            spec_.contentDigest.empty() ? engine::ContentDigest(spec_.contentRoot) : spec_.contentDigest;
        header.clockStartMicros = kBotClockStart;
        header.frameSize = engine::Director::Get().GetFrameSize();
        if (!recorder_.Open(spec_.recording, header, error)) return false;
        recorder_.SetWriteEveryFrame(spec_.writeEveryFrame);
        // Attached before the first scene starts, at the same point where ReplayGame attaches its
        // player, so both cover the same stretch of the game.
        recorder_.Attach(&app_);
    }
    StartFirstScene(app_, boot);
    // Drawing is most of a frame's cost and decides nothing.
    engine::Director::Get().SetFrameRenderer(nullptr);
    return true;
}

// The order matters: the last picture needs a live engine, and the directory goes only after the
// game that writes into it is shut down.
void BotGame::Close() {
    recorder_.Finish();
    if (started_) {
        WriteLastFrame(app_, spec_.lastFrame);
        ShutDownGame(app_);
    }
    started_ = false;
    if (!writable_.empty() && spec_.writableDirectory.empty()) {
        std::error_code ignored;
        fs::remove_all(writable_, ignored);
        writable_.clear();
    }
}

void BotGame::StepFrame() {
    // The player said yes to quitting: the game takes no frame after that one, so the
    // recording ends where the game did.
    if (app_.IsQuitRequested()) return;
    if (frames_ == spec_.faultFrame) InjectFault(spec_.fault);
    // With screenshotEvery at 300, frames 0, 300 and 600 are drawn; the renderer is put back for
    // that one frame and then taken away again.
    bool draw =
        !spec_.screenshots.empty() && spec_.screenshotEvery > 0 && frames_ % spec_.screenshotEvery == 0;
    if (draw) engine::Director::Get().SetFrameRenderer(app_.GetRenderer());
    app_.RunFrame(spec_.frameSeconds);
    if (draw) {
        char name[64];
        // Zero padding keeps a game's pictures in frame order when sorted by name: seed 7 at frame
        // 300 gives 7-0000300.png.
        std::snprintf(name, sizeof name, "%u-%07lld.png", spec_.seed, static_cast<long long>(frames_));
        app_.SaveLastFrame((fs::path(spec_.screenshots) / name).string());
        engine::Director::Get().SetFrameRenderer(nullptr);
    }
    // Raised before the tracker is told, so the tracker works on the same count that IsOver
    // compares its end frame with.
    ++frames_;
    tracker_.SetFrame(frames_);
    tracker_.ObserveFrame();
}

void BotGame::Perform(const BotAction& action) {
    engine::Director& director = engine::Director::Get();
    switch (action.kind) {
        case BotAction::Kind::Wait:
            break;
        case BotAction::Kind::Tap:
            ++result_.taps;
            // Press and lift go into separate frames, so a tap takes two, and three with the
            // default wait of one.
            director.QueueTouch(engine::TouchPhase::Began, action.at);
            StepFrame();
            director.QueueTouch(engine::TouchPhase::Ended, action.at);
            StepFrame();
            break;
        case BotAction::Kind::Drag: {
            constexpr int kMoves = 4;
            director.QueueTouch(engine::TouchPhase::Began, action.at);
            StepFrame();
            // The moves land at a quarter, half, three quarters and the full way; with the press
            // and the lift the drag takes 6 frames before its wait.
            for (int i = 1; i <= kMoves; ++i) {
                float t = static_cast<float>(i) / kMoves;
                director.QueueTouch(engine::TouchPhase::Moved, action.at + (action.to - action.at) * t);
                StepFrame();
            }
            director.QueueTouch(engine::TouchPhase::Ended, action.to);
            StepFrame();
            break;
        }
        case BotAction::Kind::Back:
            director.QueueKeyPressed(engine::KeyCode::Back);
            director.QueueKeyReleased(engine::KeyCode::Back);
            StepFrame();
            break;
        case BotAction::Kind::Type:
            for (const SDL_Event& event : engine::TextInputEvents(action.text)) app_.ProcessEvent(event);
            app_.ProcessEvent(engine::EditKeyEvent(false));
            StepFrame();
            break;
        case BotAction::Kind::Backspace:
            app_.ProcessEvent(engine::EditKeyEvent(true));
            StepFrame();
            break;
        case BotAction::Kind::Background:
            app_.EnterBackground();
            for (int i = 0; i < action.frames; ++i) StepFrame();
            app_.EnterForeground();
            StepFrame();
            // Skips the wait below, as action.frames has already been spent in the background.
            return;
    }
    for (int i = 0; i < action.frames; ++i) StepFrame();
}

void BotGame::Trace(const GameView& view, const BotAction& action) const {
    std::string buttons;
    for (const Button& button : view.buttons) {
        char at[48];
        std::snprintf(at, sizeof at, "@%.0f,%.0f", button.centre.x, button.centre.y);
        buttons +=
            (buttons.empty() ? "" : " ") + (button.caption.empty() ? std::string("[]") : button.caption) + at;
    }
    // Days count from 0 in the view and from 1 in the log; clockMinutes 605 prints as 10:05.
    engine::Log("Bot: frame %lld day %d %02d:%02d, %s%s, buttons {%s}: %s, then %d frames",
                static_cast<long long>(frames_), view.day + 1, view.clockMinutes / 60, view.clockMinutes % 60,
                view.front.c_str(), view.animating ? ", moving" : "", buttons.c_str(), action.what.c_str(),
                action.frames);
}

void BotGame::Fail(const std::string& kind, const std::string& detail) {
    result_.outcome = GameResult::Outcome::Failure;
    result_.failureKind = kind;
    result_.failureDetail = detail;
    result_.replay = spec_.recording;
}

// The run is over once it ended and the game has moved on from the main screen (to the
// title or the ending pages' end), or the screens after the end have had their time.
bool BotGame::IsOver(const GameView& view) {
    if (!tracker_.HasEnded()) return false;
    // At 0.1 seconds a frame, the default 120 seconds are about 1200 frames after the end.
    double since = static_cast<double>(frames_ - tracker_.EndedAtFrame()) * spec_.frameSeconds;
    return view.main == nullptr || since >= spec_.afterEndSeconds;
}

// A missing policy or a failed start is recorded with Fail and falls through to the same closing
// steps as a played game, so the result is filled in and the engine closed in one place.
GameResult BotGame::Play() {
    result_.seed = spec_.seed;
    result_.policy = spec_.policy;
    result_.difficulty = spec_.difficulty;
    result_.target = spec_.target;
    std::clock_t cpuStart = std::clock();
    std::unique_ptr<Policy> policy = MakePolicy(spec_.policy, PolicyOptionsOf(spec_));
    std::string error;
    bool quit = false;
    if (!policy) {
        Fail("exception", "no policy is called \"" + spec_.policy + "\"");
    } else if (!Start(error)) {
        Fail("exception", error);
    } else {
        SoftLockDetector detector(spec_.limits);
        // 21600 seconds at 0.1 make 216000 frames. The limit is tested between actions, so the
        // last action may run past it.
        const int64_t lastFrame = static_cast<int64_t>(std::ceil(spec_.maxSeconds / spec_.frameSeconds));
        const int yearDays = 53 * 7;
        int64_t before = frames_;
        bool tapped = false;
        while (true) {
            GameView view = LookAtGame();
            tracker_.ObserveView(view);
            // Asked before the detector, so a run that is over is not judged as stuck.
            if (IsOver(view)) break;
            double seconds = static_cast<double>(frames_ - before) * spec_.frameSeconds;
            if (detector.Observe(view, seconds, tapped)) {
                Fail("soft-lock", detector.Describe());
                break;
            }
            // 53 weeks are 371 days; with a week's grace, a day index of 379 is the first to fail.
            if (view.hasRun && view.day > yearDays + 7 && !tracker_.HasEnded()) {
                Fail("soft-lock", "the year went by without an ending: day " + std::to_string(view.day + 1));
                break;
            }
            if (frames_ >= lastFrame) break;  // unfinished
            BotAction action = policy->Choose(view, random_);
            if (spec_.trace) Trace(view, action);
            // Noted before Perform, so the next pass gives the detector the game time this action
            // took.
            before = frames_;
            tapped = action.kind == BotAction::Kind::Tap;
            if (tapped) ++result_.tapsByScreen[view.front];
            Perform(action);
            // StepFrame takes no more frames once quitting is asked for, so without this exit the
            // count would stand still and the frame limit might never be met.
            if (app_.IsQuitRequested()) {
                quit = true;
                break;
            }
        }
    }
    tracker_.Fill(result_);
    // Comes after Fill, so the tracker cannot overwrite the quit.
    if (quit && result_.outcome != GameResult::Outcome::Failure) result_.outcome = GameResult::Outcome::Quit;
    result_.frames = frames_;
    Close();
    // Read after Close, so the last picture and the shutdown are part of the figure.
    result_.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return result_;
}

}  // namespace

std::vector<std::string> ScratchRoots(const std::string& root) {
    if (!root.empty()) return {root};
    std::error_code failure;
    // A failed lookup yields an empty path, which the callers skip.
    return {"/dev/shm", fs::temp_directory_path(failure).string()};
}

std::string ScratchPrefix(long pid) {
    // The closing dash keeps process 12 from matching the directories of process 123.
    return "kalvexa-bot-" + std::to_string(pid) + "-";
}

// Call it only for a process that has ended: a live one would lose the directory its game writes
// to.
void RemoveScratchOf(const std::string& root, long pid) {
    const std::string prefix = ScratchPrefix(pid);
    for (const std::string& parent : ScratchRoots(root)) {
        std::error_code failure;
        if (parent.empty() || !fs::is_directory(parent, failure)) continue;
        // Collected first and deleted afterwards, because it is unspecified whether an iterator
        // still walking the directory notices entries being removed.
        std::vector<fs::path> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(parent, failure)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) left.push_back(entry.path());
        }
        for (const fs::path& path : left) fs::remove_all(path, failure);
    }
}

GameResult PlayGame(const GameSpec& spec) {
    try {
        BotGame game(spec);
        return game.Play();
    } catch (const std::exception& thrown) {
        // Unwinding has already destroyed the game, and so run Close, by the time this result is
        // built. What the game had counted is lost; only the spec's values and the message remain.
        GameResult result;
        result.seed = spec.seed;
        result.policy = spec.policy;
        result.difficulty = spec.difficulty;
        result.target = spec.target;
        result.outcome = GameResult::Outcome::Failure;
        result.failureKind = "exception";
        result.failureDetail = thrown.what();
        result.replay = spec.recording;
        return result;
    }
}

bool ReplayGame(const std::string& recording, const GameSpec& spec, const std::function<void()>& inspect,
                std::string& error) {
    engine::Recording loaded;
    if (!engine::ReadRecording(recording, loaded, error)) return false;
    // Recorded input only fits the content it was made on, so a mismatch is refused before
    // anything boots.
    if (loaded.header.contentDigest != engine::ContentDigest(spec.contentRoot)) {
        error = "the recording " + recording + " was made on other content";
        return false;
    }
    GameSpec replayed = spec;
    replayed.seed = loaded.header.seed;
    replayed.language = loaded.header.language;
    std::string writable =
        spec.writableDirectory.empty() ? MakeWritableDirectory(spec.scratchRoot) : spec.writableDirectory;
    engine::Application app;
    BootOptions boot = BootOptionsFor(replayed, writable);
    bool played = BootGame(app, boot);
    if (!played) error = "the engine did not start headless";
    if (played) {
        // The recording is moved away here, which is why its header is read above.
        engine::InputPlayer player(std::move(loaded));
        player.Attach(app);
        StartFirstScene(app, boot);
        engine::Director::Get().SetFrameRenderer(nullptr);
        player.Play();
        played = player.GetError().empty() && player.IsFinished();
        if (!played) error = player.GetError().empty() ? "the replay stopped early" : player.GetError();
        // The renderer is back before inspect and the last picture, and both also run after a
        // replay that went wrong, as long as the engine booted.
        engine::Director::Get().SetFrameRenderer(app.GetRenderer());
        if (inspect) inspect();
        WriteLastFrame(app, spec.lastFrame);
        player.Detach();
    }
    ShutDownGame(app);
    std::error_code ignored;
    if (spec.writableDirectory.empty()) fs::remove_all(writable, ignored);
    return played;
}

}  // namespace bot
