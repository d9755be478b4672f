// Sharing a screenshot and a text, and pausing. On the phone a share reaches the app's
// Java side ("JavaJniShare" with the screenshot, "JavaJniShareTitle" without); on the
// desktop the engine's share puts the text on the clipboard and logs what was shared.
#include "platform/share_and_pause.h"

#include <cstdio>

#include "content/game_state.h"
#include "engine/app/share.h"
#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/render/render_texture.h"
#include "platform/share_notice.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/game_main_host.h"
#include "ui/touch_block_layer.h"

#ifndef KALVEXA_STORE_LINK
#error "KALVEXA_STORE_LINK comes from the build (the CMake cache value of that name)"
#endif

namespace {

constexpr const char* kScreenshotFile = "screenshot.jpg";
constexpr int kShareBlockerZOrder = 1000;

ShareTexts CurrentShareTexts() {
    return MakeShareTexts(GameState::getInstance().GetSystemString("GAME_TITLE"), StoreLink());
}

// The share, then the blocker goes and the notice says what happened. `picturePath` is
// empty for a share without a picture.
void FinishShare(const std::weak_ptr<engine::Node>& parent, const std::string& picturePath) {
    ShareTexts texts = CurrentShareTexts();
    bool copied = engine::Share(texts.subject, texts.body, picturePath);
    GameState::getInstance().RemoveBlock();
    if (auto shown = parent.lock()) ShowShareNotice(shown.get(), copied, picturePath);
}

}  // namespace

ShareTexts MakeShareTexts(const std::string& gameTitle, const std::string& storeLink) {
    return {"[" + gameTitle + "]", gameTitle + " " + storeLink};
}

const char* StoreLink() {
    return KALVEXA_STORE_LINK;
}

void GameState::ShareChooser(engine::Node* parent, bool withScreenshot) {
    // A second request while one is being prepared would share twice.
    if (parent == nullptr || IsSharing()) return;
    auto blocker = TouchBlockLayer::create({0, 0, 0, 0});
    if (blocker) {
        blocker->SetPosition(0, 0);
        parent->AddChild(blocker, kShareBlockerZOrder);
        shareBlocker = blocker;
    }
    std::weak_ptr<engine::Node> weakParent = parent->shared_from_this();
    if (withScreenshot) {
        bool capturing = TakeScreenShot([weakParent](const std::string& path, bool saved) {
            // A picture that could not be written is not shared, and neither is an older one.
            FinishShare(weakParent, saved ? path : std::string());
        });
        if (capturing) return;
    }
    FinishShare(weakParent, std::string());
}

bool GameState::TakeScreenShot(std::function<void(const std::string& path, bool saved)> completion) {
    GameMainHost* host = game ? game->GetGameMain() : nullptr;
    engine::Node* screen = host ? host->GetScreenNode() : nullptr;
    if (screen == nullptr) return false;
    engine::Director& director = engine::Director::Get();
    engine::Size visible = director.GetVisibleSize();
    auto target =
        engine::RenderTexture::Create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (!target) return false;
    // The picture of an earlier share must never go out with this one.
    std::remove((engine::FileSystem::Get().GetWritablePath() + kScreenshotFile).c_str());
    engine::Vec2 origin{(director.GetDesignSize().width - visible.width) / 2, 0};
    if (!target->Render(*screen, origin)) return false;
    // The completion comes on a later frame whether or not the file could be written.
    target->SaveToFile(kScreenshotFile,
                       [completion](engine::RenderTexture&, const std::string& path, bool saved) {
                           if (completion) completion(path, saved);
                       });
    return true;
}

void GameState::RemoveBlock() {
    if (auto blocker = shareBlocker.lock()) blocker->RemoveFromParent();
    shareBlocker.reset();
}

void GameState::PauseGame() {
    paused = true;
    GameSound::getInstance().PauseMusic();
    engine::Director::Get().StopAnimation();
}

void GameState::ResumeGame() {
    paused = false;
    engine::Director::Get().StartAnimation();
    GameSound::getInstance().ResumeMusic();
}

void GameEnterBackground() {
    if (GameState::getInstance().IsPaused()) return;
    engine::Director::Get().StopAnimation();
    GameSound::getInstance().PauseMusic();
}

void GameEnterForeground() {
    if (GameState::getInstance().IsPaused()) return;
    engine::Director::Get().StartAnimation();
    GameSound::getInstance().ResumeMusic();
}
