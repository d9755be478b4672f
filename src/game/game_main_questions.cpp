#include <string>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "game/game_main.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/save_slots.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"
#include "ui/scene_navigator.h"
#include "ui/system_layer.h"

namespace {

constexpr int kZQuestion = 1000;
constexpr int kZSaveBanner = 200;
constexpr float kBannerHeight = 40;

// The message box drawn in front of everything else on the scene, if one is showing.
CustomMessageBox* FrontMessageBox(engine::Node* root) {
    CustomMessageBox* front = nullptr;
    root->ForEachInDrawOrder([&](engine::Node& node) {
        if (auto* box = dynamic_cast<CustomMessageBox*>(&node)) front = box;
    });
    return front;
}

}  // namespace

void GameMain::Ask(const char* textKey, const char* notice) {
    inputBlocked = true;
    auto box =
        CustomMessageBox::create(BOX_YES_NO, GameState::getInstance().GetSystemString(textKey), notice);
    if (!box) {
        // A question that cannot be shown must not hold the clock for ever.
        inputBlocked = false;
        return;
    }
    box->SetPosition(0, 0);
    AddChild(box, kZQuestion);
}

void GameMain::Suicide() {
    if (inputBlocked) return;
    Ask("GAME_END_MSG", kSuicideNotice);
}

void GameMain::BackToTitle() {
    if (inputBlocked) return;
    Ask("QUIT", kQuitNotice);
}

// The close button answers even over another question, which gives way to this one.
void GameMain::AskToQuitGame() {
    engine::Node* root = GetScene() != nullptr ? static_cast<engine::Node*>(GetScene()) : this;
    if (CustomMessageBox* box = FrontMessageBox(root)) box->Cancel(nullptr);
    if (inputBlocked) return;
    KeepTheDay();
    Ask("END_APP", kCloseNotice);
}

void GameMain::AnswerClose(const std::string& answer) {
    if (answer == "OK") {
        engine::Director::Get().End();
    } else if (answer == "CANCEL") {
        inputBlocked = false;
    }
}

void GameMain::KeepTheDay() {
    GameData* game = GameState::getGame();
    if (game == nullptr || !dayStart || game->IsGameOver() || game->IsCleared()) return;
    if (game->Save(*dayStart)) {
        ShowSaveBanner();
    } else {
        WarnSaveFailed();
    }
}

void GameMain::AnswerSuicide(const std::string& answer) {
    if (answer == "OK") {
        if (SystemLayer* settings = screens.Get<SystemLayer>()) settings->SetVisible(false);
        queue.Add(ToInt(EventType::Death), DEATH_SUICIDE);
        inputBlocked = false;
    } else if (answer == "CANCEL") {
        inputBlocked = false;
    }
}

void GameMain::AnswerQuit(const std::string& answer) {
    if (answer == "OK") {
        GoToTitle();
    } else if (answer == "CANCEL") {
        inputBlocked = false;
    }
}

void GameMain::OnBackKey() {
    engine::Node* root = GetScene() != nullptr ? static_cast<engine::Node*>(GetScene()) : this;
    if (CustomMessageBox* box = FrontMessageBox(root)) {
        box->Cancel(nullptr);
        return;
    }
    // What closes without a choice closes; anything else asks whether to quit, so the key
    // never makes a choice the player has not seen.
    if (screens.OnBackKey() != ModalScreens::Back::Closed) BackToTitle();
}

void GameMain::SucceedEnd() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    game->SetPlayerAsset(GameData::ASSET_EXTRA, game->GetSucceedPoint());
    game->SucceedEnd();
    RefreshStatusLayer();
    SaveGame();
    GameSound::getInstance().ResumeMusic();
}

void GameMain::SaveGame() {
    if (WriteSave()) {
        ShowSaveBanner();
    } else {
        WarnSaveFailed();
    }
}

void GameMain::WarnSaveFailed() {
    // Only a save still on disk may be promised as kept.
    GameState& content = GameState::getInstance();
    content.Warning(this,
                    content.GetSystemString(save_file::HasKeptSave() ? "SAVE_FAILED" : "SAVE_FAILED_FIRST"));
}

bool GameMain::WriteSave() {
    GameData* game = GameState::getGame();
    return game != nullptr && game->Save();
}

void GameMain::ShowSaveBanner() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    auto strip = engine::LayerColor::Create({128, 128, 255, 192}, screen.width, kBannerHeight);
    strip->SetName("SaveBanner");
    strip->SetPosition(0, -kBannerHeight);
    AddChild(strip, kZSaveBanner);
    CreateLabel(strip.get(), GameState::getInstance().GetSystemString("AUTO_SAVED"), screen.width / 2,
                kBannerHeight / 2, 32);
    strip->RunAction(engine::Sequence::Create(
        {engine::MoveBy::Create(0.5f, {0, kBannerHeight}), engine::DelayTime::Create(1.0f),
         engine::MoveBy::Create(0.5f, {0, -kBannerHeight}),
         engine::CallFunc::Create([raw = strip.get()] { raw->RemoveFromParent(); })}));
}

// Not saved: the next game goes on from the last auto-save. The question stays answered
// (input blocked) until the switch, so the screen does nothing more with the run.
void GameMain::GoToTitle() {
    if (!SceneNavigator::Get().ToTitle()) inputBlocked = false;
}
