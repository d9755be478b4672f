// The peak resident memory of a session through every scene, in megabytes (goal 150): the
// game launched as `kalvexa --headless` launches it, then played with a finger through the
// real buttons: the title, the settings, the tombs, the gallery replaying two endings, a new
// worker's name and contract, eight days on the main screen at triple speed with every
// command screen opened and every event answered, and back to the title. Every frame is
// drawn, so every picture shown is loaded and uploaded as on a player's screen.
//
// Run alone it prints the resident and peak memory after each step on stderr:
//     build/bench/memory_session_bench
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/application.h"
#include "engine/app/files.h"
#include "engine/app/launch_options.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/tappable.h"
#include "engine/render/label.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "platform/engine_bindings.h"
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
// Eight days at triple speed are 3840 frames; events and screens hold the clock meanwhile.
constexpr int kMainScreenFrames = 60 * 60 * 4;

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
    if (auto* label = dynamic_cast<engine::Label*>(node)) return !label->GetString().empty();
    for (const auto& child : node->GetChildren()) {
        if (HasCaption(child.get())) return true;
    }
    return false;
}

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
        engine::SetLaunchOptions(options);
        BindGameToEngine(options);
        engine::FileSystem::Get().SetContentRoot(options.contentRoot);
        engine::FileSystem::Get().SetWritablePath(writable_);
        PrepareGameLaunch(options);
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

    // Eight days at triple speed, every event answered by its first answer; the command
    // screens opened and closed on the way.
    bool MainScreen() {
        GameMain* main = Active<GameMain>();
        main->ChangeSpeed();
        main->ChangeSpeed();
        Note("main screen");
        const std::function<void()> screens[] = {[] { Active<GameMain>()->ShowSkill(); },
                                                 [] { Active<GameMain>()->ShowItem(); },
                                                 [] { Active<GameMain>()->ShowAbility(); }};
        int opened = 0, nextScreenFrame = 450;
        const int firstDay = GameState::getGame()->GetDay();
        for (int frame = 0; frame < kMainScreenFrames; ++frame) {
            GameMain* screen = Active<GameMain>();
            if (screen == nullptr) break;  // the worker died: the session goes on from the title
            GameData* game = GameState::getGame();
            if (game == nullptr || game->GetDay() >= firstDay + 8) break;
            if (screen->GetEventLayer()->IsVisible() || screen->GetResultLayer()->IsVisible()) {
                AnswerFirst();
            } else if (frame >= nextScreenFrame && opened < 3) {
                nextScreenFrame = frame + 900;
                screens[opened++]();
                Frames(30);
                Note("command screen");
                Back();
            }
            Frames(1);
        }
        Note("eight days");
        return true;
    }

    bool BackToTitle() {
        // The back key closes what is open, then asks whether to quit; an event on the
        // screen is answered first, since the back key leaves it alone.
        for (int i = 0; i < 60 && Active<GameMain>() != nullptr && !ShowsTappable(Text("YES")); ++i) {
            if (Active<GameMain>()->GetEventLayer()->IsVisible()) {
                AnswerFirst();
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

    void AnswerFirst() {
        for (const engine::TappableButton& button : engine::TappableButtons()) {
            if (!HasCaption(button.node)) continue;
            TapAt(button.centre);
            return;
        }
        Frames(1);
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
