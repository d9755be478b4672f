// The peak resident memory (VmHWM) of a session through every scene, in megabytes (goal
// 150): the game launched as `kalvexa --headless` launches it (the logo first), then played
// with a finger through the real buttons: the title, the settings, the tombs, the gallery
// replaying two endings, a new worker's name and contract, eight days on the main screen at
// triple speed with the skill tree, items, abilities and settings opened and every event
// (the weekend and its shop, the week's account) answered, and back to the title by the
// quit question. Every frame is drawn (one in four on the main screen), so every picture
// shown is decoded and uploaded as on a player's screen.
//
// Run alone it prints the resident and peak memory after each step on stderr:
//     SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/bench/memory_session_bench
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/tappable.h"
#include "engine/render/label.h"
#include "engine/render/texture_cache.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "game/menu_bar_layer.h"
#include "platform/game_launch.h"
#include "scenes/ending_scene.h"
#include "scenes/scene_manager.h"
#include "scenes/title_scene.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/ability_layer.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

constexpr double kGoalMegabytes = 150;
constexpr float kFrame = 1.0f / 60;
// Eight days at triple speed are 3840 frames; events and screens hold the clock meanwhile,
// and a run that stands still this long is stuck.
constexpr int kMainScreenFrames = 60 * 60 * 12;
// On the main screen one frame in four is drawn: every picture still comes up within a
// few frames of being shown (and uploaded as on a player's screen), and the eight days
// take a minute instead of several.
constexpr int kDrawnMainScreenFrames = 4;
// A day at triple speed is 480 frames; one that has not ended after this many is stuck.
constexpr int kLongestDayFrames = 60 * 60 * 2;

// A line of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double StatusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    }
    return -1;
}

std::string ContentRoot() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "content").string();  // bench/ sits beside it
}

// The running scene's layer of type T, or null.
template <class T>
T* Active() {
    engine::Scene* scene = engine::Director::Get().GetActiveScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->GetChildren()) {
        if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    }
    return nullptr;
}

bool ShowsText(engine::Node* node, const std::string& text) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->GetString() == text) return true;
    for (const auto& child : node->GetChildren()) {
        if (ShowsText(child.get(), text)) return true;
    }
    return false;
}

bool HasCaption(engine::Node* node) {
    return !engine::CaptionOf(node).empty();
}

// Draws one frame in `every` through the real renderer.
class SometimesDrawn : public engine::FrameRenderer {
  public:
    SometimesDrawn(engine::FrameRenderer* real, int every) : real_(real), every_(every) {}
    void RenderFrame(engine::Scene& scene) override {
        if (real_ != nullptr && frame_++ % every_ == 0) real_->RenderFrame(scene);
    }

  private:
    engine::FrameRenderer* real_;
    int every_;
    int frame_ = 0;
};

// The player's hands on the launched game, and the script of the session.
class Session {
  public:
    bool Launch() {
        char pattern[] = "/tmp/kalvexa-memory-XXXXXX";
        writable_ = std::string(mkdtemp(pattern)) + "/";
        engine::LaunchOptions options;
        options.headless = true;
        options.hasSeed = true;
        options.seed = 17;
        options.contentRoot = ContentRoot();
        options.saveDirectory = writable_;
        options.language = "KOR";
        PrepareLaunch(options);
        engine::TextureCache::Get().Prefetch(StartupPictures());
        engine::ApplicationConfig config;
        config.headless = true;
        if (!app_.Init(config)) return Fail("the engine did not start");
        StartGame(app_);
        app_.Run(1);
        return WaitFor([] { return Active<Title>() != nullptr; }, 600, "the title");
    }

    void Close() {
        app_.Shutdown();
        std::filesystem::remove_all(writable_);
    }

    // Every scene, and what each one shows.
    bool Play() {
        Note("title");
        // Progress a player would have by now: every ending reached once, a row of tombs.
        GameState& state = GameState::getInstance();
        for (int ending = 0; ending < 11; ++ending) state.AddClear(ending);
        for (int i = 0; i < 12; ++i) state.AddTomb("김철수" + std::to_string(i), 10 + i, 100000 * i, i % 8);
        state.SetDefaultName("김철수");
        return Settings() && Tombs() && Gallery() && NewWorker() && MainScreen() && BackToTitle();
    }

    double Peak() const { return peak_; }
    const std::string& Error() const { return error_; }

  private:
    bool Settings() {
        return Tap(Text("SYSTEM")) && Frames(60) && Note("settings") && Back() &&
               WaitFor([] { return Active<Title>() != nullptr; }, 300, "the title after the settings");
    }

    bool Tombs() {
        return Tap(Text("TOMB_SCENE")) && Frames(60) && Note("tombs") && Tap(Text("BACK_TO_TITLE")) &&
               WaitFor([] { return Active<Title>() != nullptr; }, 300, "the title after the tombs");
    }

    // Two endings of four pages each, every page shown to its end.
    bool Gallery() {
        if (!Tap(Text("SHOW_ENDING")) ||
            !WaitFor([] { return Active<Ending>() != nullptr; }, 300, "the gallery"))
            return false;
        Note("gallery");
        for (int ending : {0, 10}) {
            std::string name = Text("ENDING_NAME" + std::to_string(ending));
            if (!Tap(name)) return false;
            bool over = WaitFor(
                [this] {
                    Ending* gallery = Active<Ending>();
                    return gallery != nullptr && ShowsTappable(Text("OK")) &&
                           gallery->GetEventLayer()->IsVisible();
                },
                60 * 60, "the end of the ending");
            if (!over || !Tap(Text("OK"))) return false;
            Note(("ending " + std::to_string(ending)).c_str());
        }
        return Tap(Text("BACK_TO_TITLE")) &&
               WaitFor([] { return Active<Title>() != nullptr; }, 300, "the title after the gallery");
    }

    bool NewWorker() {
        if (!Tap(Text("START")) || !Frames(30)) return false;
        Note("name");
        if (!Tap(Text("OK")) || !Frames(30)) return false;
        Note("contract");
        return Tap(Text("PUSH_STAMP")) &&
               WaitFor([] { return Active<GameMain>() != nullptr; }, 60 * 10, "the main screen");
    }

    // Eight days at triple speed, every event answered (the tips' arrows followed); the command screens and
    // the settings opened on the way, each closed by the back key half a second later, as is any screen an
    // event opens.
    bool MainScreen() {
        GameMain* main = Active<GameMain>();
        main->RunCommand(MenuBarLayer::COMMAND_SPEED);
        main->RunCommand(MenuBarLayer::COMMAND_SPEED);
        Note("main screen");
        engine::Director& director = engine::Director::Get();
        engine::FrameRenderer* renderer = director.GetFrameRenderer();
        SometimesDrawn sometimes(renderer, kDrawnMainScreenFrames);
        director.SetFrameRenderer(&sometimes);
        bool played = PlayDays();
        director.SetFrameRenderer(renderer);
        return played;
    }

    bool PlayDays() {
        const int screens[] = {MenuBarLayer::COMMAND_SKILL, MenuBarLayer::COMMAND_ITEM,
                               MenuBarLayer::COMMAND_ABILITY, MenuBarLayer::COMMAND_SYSTEM};
        size_t opened = 0;
        int nextScreenFrame = 300, openFor = 0;
        const int firstDay = GameState::getGame()->GetDay();
        int day = firstDay, dayBegan = 0;
        for (int frame = 0; frame < kMainScreenFrames && frame - dayBegan < kLongestDayFrames; ++frame) {
            GameMain* screen = Active<GameMain>();
            GameData* game = GameState::getGame();
            // The worker may die on the way: the session goes on from the title.
            if (screen == nullptr || game == nullptr || game->GetDay() >= firstDay + 8) break;
            if (game->GetDay() != day) {
                day = game->GetDay();
                dayBegan = frame;
            }
            if (screen->GetScreen<EventLayer>()->IsVisible() ||
                screen->GetScreen<ResultLayer>()->IsVisible()) {
                Answer();
            } else if (const char* open = OpenScreen(*screen)) {
                if (++openFor >= 30) {
                    Note(open);
                    Back();
                    openFor = 0;
                }
            } else if (frame >= nextScreenFrame && opened < std::size(screens)) {
                nextScreenFrame = frame + 600;
                screen->RunCommand(screens[opened++]);
            }
            Frames(1);
        }
        if (GameState::getGame() != nullptr && GameState::getGame()->GetDay() < firstDay + 8 &&
            Active<GameMain>() != nullptr)
            return Fail("the main screen stood still on day " +
                        std::to_string(GameState::getGame()->GetDay()) + ", event " +
                        std::to_string(Active<GameMain>()->GetScreen<EventLayer>()->GetEventType()) +
                        ", buttons: " + DescribeButtons());
        Note("eight days");
        return true;
    }

    // The name of the command screen open on the main screen, or null.
    static const char* OpenScreen(const GameMain& screen) {
        const std::pair<const engine::Node*, const char*> layers[] = {
            {screen.GetScreen<SkillLayer>(), "skill tree"},
            {screen.GetScreen<ItemLayer>(), "items"},
            {screen.GetScreen<AbilityLayer>(), "abilities"},
            {screen.GetScreen<SystemLayer>(), "main settings"}};
        for (const auto& [layer, name] : layers) {
            if (layer != nullptr && layer->IsVisible()) return name;
        }
        return nullptr;
    }

    bool BackToTitle() {
        // The back key closes what is open, then asks whether to quit; an event on the
        // screen is answered first, since the back key leaves it alone.
        for (int i = 0; i < 60 && Active<GameMain>() != nullptr && !ShowsTappable(Text("YES")); ++i) {
            if (Active<GameMain>()->GetScreen<EventLayer>()->IsVisible()) {
                Answer();
            } else {
                Back();
            }
            Frames(10);
        }
        if (Active<GameMain>() != nullptr && !Tap(Text("YES"))) return false;
        bool back = WaitFor([] { return Active<Title>() != nullptr; }, 600, "the title at the end");
        Frames(60);
        Note("title again");
        return back;
    }

    // ---- hands

    // An answer that reads as one, each call the next in turn (the first alone can lead back
    // to the same screen: the weekend's shop closes onto the weekend); else, in turn too, the
    // pictures that can be pressed (the weekend's choices, a tip's arrow), else the screen.
    void Answer() {
        const std::vector<engine::TappableButton> buttons = engine::TappableButtons();
        std::vector<engine::Vec2> answers;
        for (const engine::TappableButton& button : buttons) {
            if (HasCaption(button.node)) answers.push_back(button.centre);
        }
        if (!answers.empty()) {
            TapAt(answers[answered_++ % answers.size()]);
        } else if (!buttons.empty()) {
            TapAt(buttons[answered_++ % buttons.size()].centre);
        } else {
            engine::Size screen = engine::Director::Get().GetVisibleSize();
            TapAt(engine::Director::Get().GetVisibleOrigin() +
                  engine::Vec2{screen.width / 2, screen.height / 2});
        }
    }

    // What a finger could press now, for a session that got stuck.
    static std::string DescribeButtons() {
        std::string out;
        for (const engine::TappableButton& button : engine::TappableButtons()) {
            out += "[" + engine::CaptionOf(button.node) + " at " +
                   std::to_string(static_cast<int>(button.centre.x)) + "," +
                   std::to_string(static_cast<int>(button.centre.y)) + "] ";
        }
        return out;
    }

    bool ShowsTappable(const std::string& text) {
        for (const engine::TappableButton& button : engine::TappableButtons())
            if (ShowsText(button.node, text)) return true;
        return false;
    }

    bool Tap(const std::string& text) {
        WaitFor([this, &text] { return ShowsTappable(text); }, 300, "");
        for (const engine::TappableButton& button : engine::TappableButtons()) {
            if (!ShowsText(button.node, text)) continue;
            TapAt(button.centre);
            return true;
        }
        return Fail("no button reads \"" + text + "\"");
    }

    void TapAt(engine::Vec2 at) {
        engine::Director::Get().QueueTouch(engine::TouchPhase::Began, at);
        Frames(1);
        engine::Director::Get().QueueTouch(engine::TouchPhase::Ended, at);
        Frames(1);
    }

    bool Back() {
        engine::Director::Get().InjectBack();
        return Frames(1);
    }

    bool Frames(int n) {
        for (int i = 0; i < n; ++i) app_.RunFrame(kFrame);
        peak_ = std::max(peak_, StatusMegabytes("VmHWM"));
        return true;
    }

    bool WaitFor(const std::function<bool()>& done, int frames, const std::string& what) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done() || what.empty() || Fail("never reached " + what);
    }

    bool Note(const char* step) {
        peak_ = std::max(peak_, StatusMegabytes("VmHWM"));
        std::fprintf(stderr, "%-16s resident %6.1f MB   peak %6.1f MB\n", step, StatusMegabytes("VmRSS"),
                     peak_);
        return true;
    }

    bool Fail(const std::string& error) {
        if (error_.empty()) error_ = error;
        return false;
    }

    static std::string Text(const std::string& key) { return GameState::getInstance().GetSystemString(key); }

    engine::Application app_;
    std::string writable_;
    double peak_ = 0;
    size_t answered_ = 0;
    std::string error_;
};

void BM_MemorySessionPeak(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        bool played = session.Launch() && session.Play();
        double peak = session.Peak();
        std::string error = session.Error();
        session.Close();
        if (!played) {
            state.SkipWithError(("the session stopped: " + error).c_str());
            return;
        }
        state.counters["value"] = peak;
        state.counters["ratio"] = peak / kGoalMegabytes;
        state.SetLabel("MB");
    }
}
BENCHMARK(BM_MemorySessionPeak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
