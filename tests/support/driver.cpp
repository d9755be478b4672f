/*
 * Boots the engine headless and plays it by queuing input with the director and then running fixed
 * frames, so what a tap or drag causes has begun by the time the call returns. Booting clears the
 * process-wide singletons, prepares the directory, launch options, seed and language, and starts
 * the application last. The lookups walk the active scene's tree and let no time pass. The node
 * pointers they return are plain ones that keep nothing alive, so look nodes up again after
 * stepping.
 */
#include "support/driver.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "content/kept_files.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/tappable.h"
#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/text_field.h"
#include "engine/render/texture_cache.h"
#include "scenes/scene_manager.h"
#include "state/random.h"

namespace kalvexa_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs before booting as well as after shutdown, so state left by a test that used these
// singletons without a driver does not leak in.
void ResetSingletons() {
    engine::Director::Reset();
    engine::NotificationCenter::Get().Reset();
    engine::SpriteFrameCache::Get().Clear();
    engine::TextureCache::Get().Clear();
    engine::FileSystem::Get().Reset();
    engine::SetLaunchOptions({});
    kept_file::TakeNotices();
}

// Visits a parent before its children and siblings in list order; Find's choice of the first match
// rests on this. A null node, such as a missing active scene, visits nothing.
void ForEachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node) return;
    visit(node);
    for (const auto& child : node->GetChildren()) ForEachNode(child.get(), visit);
}

// The text a node shows, when it shows one.
bool ShowsText(engine::Node* node, const std::string& text) {
    // The whole text must be equal: "OK" does not match "OK!".
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->GetString() == text;
    if (auto* field = dynamic_cast<engine::TextField*>(node)) return field->GetString() == text;
    return false;
}

}  // namespace

TestDriver::TestDriver() {
    Boot(Options());
}

TestDriver::TestDriver(const Options& options) {
    Boot(options);
}

void TestDriver::Boot(const Options& options) {
    ResetSingletons();
    char pattern[] = "/tmp/kalvexa-test-XXXXXX";
    // mkdtemp fills in the X's in place and returns null on failure. `writable_` then stays empty,
    // which the destructor takes as nothing to remove.
    if (char* made = mkdtemp(pattern)) writable_ = std::string(made) + "/";
    engine::FileSystem::Get().SetContentRoot(options.contentRoot);
    engine::FileSystem::Get().SetWritablePath(writable_);
    engine::LaunchOptions launch;
    launch.headless = true;
    launch.hasSeed = true;
    launch.seed = options.seed;
    launch.contentRoot = options.contentRoot;
    launch.saveDirectory = writable_;
    launch.language = options.language;
    engine::SetLaunchOptions(launch);
    // Seeded before Init, so a draw made during start-up would follow the seed too.
    SeedRandom(options.seed);
    InstallSceneNavigator();
    engine::FontProvider::SetLanguage(options.language);
    engine::ApplicationConfig config;
    config.headless = true;
    // Records a failure without stopping the test, so the constructor still completes; callers
    // check IsReady before going on.
    if (!app_.Init(config)) ADD_FAILURE() << "the engine did not start headless";
}

TestDriver::~TestDriver() {
    // Shut down by hand because the `app_` member is destroyed only after this body, when the
    // singletons have already been reset.
    app_.Shutdown();
    ResetSingletons();
    ResetRandom();
    if (!writable_.empty()) {
        // The overload taking an error code does not throw when removal fails, as an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
    }
}

// ---- time

void TestDriver::Run(std::shared_ptr<engine::Scene> scene) {
    engine::Director::Get().RunWithScene(std::move(scene));
    Step(1);
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_.RunFrame(kFrame);
}

void TestDriver::StepSeconds(float seconds) {
    // Rounds to the nearest frame, since 1.5 s divided by a float 1/60 may fall just short of 90
    // and would be cut to 89. 0.04 s is 2.4 frames and runs 2; 0 s still runs 1.
    Step(std::max(1, static_cast<int>(std::lround(seconds / kFrame))));
}

// ---- hands

void TestDriver::TapAt(float x, float y) {
    engine::Director& director = engine::Director::Get();
    director.QueueTouch(engine::TouchPhase::Began, {x, y});
    // The press gets a frame of its own, so it is handled before the release is queued.
    Step(1);
    director.QueueTouch(engine::TouchPhase::Ended, {x, y});
    Step(1);
}

bool TestDriver::TapNode(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "TapNode: no node";
        return false;
    }
    // Visibility says nothing about nodes lying in front. True from this method means the tap was
    // sent, not that this node received it.
    if (!Visible(node)) {
        ADD_FAILURE() << "TapNode: '" << node->GetName() << "' is not visible";
        return false;
    }
    engine::Size size = node->GetContentSize();
    // The centre is taken in the node's own coordinates and then converted, so the position and
    // scale of its ancestors count.
    engine::Vec2 centre = node->ConvertToWorldSpace({size.width / 2, size.height / 2});
    TapAt(centre.x, centre.y);
    return true;
}

std::vector<TestDriver::Button> TestDriver::TappableButtons() const {
    std::vector<Button> buttons;
    for (const engine::TappableButton& found : engine::TappableButtons()) {
        // A button that is not a MenuItem gets an empty caption.
        auto* item = dynamic_cast<engine::MenuItem*>(found.node);
        buttons.push_back({found.node, found.centre, item ? engine::CaptionOf(item) : std::string()});
    }
    return buttons;
}

bool TestDriver::TapText(const std::string& text) {
    std::vector<Button> buttons = TappableButtons();
    for (const Button& button : buttons) {
        bool matches = false;
        // Searches the whole subtree, so a button with several labels matches on any of them, not
        // just on its caption.
        ForEachNode(button.node, [&](engine::Node* inner) { matches |= ShowsText(inner, text); });
        if (!matches) continue;
        TapAt(button.centre.x, button.centre.y);
        // Returns at once, because the frames run by the tap may have changed the scene and left
        // the other pointers in `buttons` stale.
        return true;
    }
    // Every button shown, and why those that cannot be pressed cannot.
    std::string seen;
    ForEachNode(engine::Director::Get().GetActiveScene(), [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        if (!item || !Visible(item)) return;
        auto* menu = dynamic_cast<engine::Menu*>(item->GetParent());
        bool pressable = std::any_of(buttons.begin(), buttons.end(),
                                     [item](const Button& button) { return button.node == item; });
        // "(covered)" is what remains, not something tested: a visible, enabled item that is
        // missing from the pressable list gets it. Only the direct parent is checked for a
        // disabled menu.
        const char* why = pressable                                            ? ""
                          : !item->IsEnabled() || (menu && !menu->IsEnabled()) ? " (disabled)"
                                                                               : " (covered)";
        // Builds a list such as "OK", "Buy" (disabled).
        seen += (seen.empty() ? "\"" : ", \"") + engine::CaptionOf(item) + "\"" + why;
    });
    ADD_FAILURE() << "TapText: no enabled, visible button reads \"" << text
                  << "\" where a finger could press it; buttons shown: " << (seen.empty() ? "none" : seen);
    return false;
}

void TestDriver::Drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    engine::Director& director = engine::Director::Get();
    // At least one move, which also keeps the division below from dividing by zero.
    moves = std::max(moves, 1);
    director.QueueTouch(engine::TouchPhase::Began, from);
    Step(1);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves t is 0.25, 0.5, 0.75 and 1, so the finger reaches `to` before it is lifted
        // there. Such a drag takes 6 frames.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        director.QueueTouch(engine::TouchPhase::Moved, from + (to - from) * t);
        Step(1);
    }
    director.QueueTouch(engine::TouchPhase::Ended, to);
    Step(1);
}

void TestDriver::Back() {
    engine::Director::Get().InjectBack();
    Step(1);
}

// ---- looking

std::vector<engine::Node*> TestDriver::FindAll(const std::string& nameOrText) const {
    std::vector<engine::Node*> found;
    ForEachNode(engine::Director::Get().GetActiveScene(), [&](engine::Node* node) {
        // Hidden nodes are found too, so a test that needs the node shown must also ask Visible. A
        // node matching by both name and text is listed once.
        if (node->GetName() == nameOrText || ShowsText(node, nameOrText)) found.push_back(node);
    });
    return found;
}

engine::Node* TestDriver::Find(const std::string& nameOrText) const {
    std::vector<engine::Node*> found = FindAll(nameOrText);
    return found.empty() ? nullptr : found.front();
}

bool TestDriver::Visible(const engine::Node* node) const {
    if (!node || !node->IsVisibleInTree()) return false;
    // Climbs to the topmost parent, so a node in a detached tree or a replaced scene does not
    // count, even if its own flags say visible.
    const engine::Node* root = node;
    while (root->GetParent()) root = root->GetParent();
    return root == engine::Director::Get().GetActiveScene();
}

bool TestDriver::Screenshot(const std::string& path) {
    // An empty path is passed on as it is, not turned into the directory's own name.
    std::string full = path.empty() || path[0] == '/' ? path : writable_ + path;
    return app_.SaveLastFrame(full);
}

}  // namespace kalvexa_test
