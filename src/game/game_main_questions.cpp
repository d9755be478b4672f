#include <string>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/save_slots.h"
#include "ui/ability_layer.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/scene_navigator.h"
#include "ui/skill_layer.h"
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

void GameMain::AnswerSuicide(const std::string& answer) {
    if (answer == "OK") {
        if (systemLayer) systemLayer->SetVisible(false);
        AddEvent(ToInt(EventType::Death), 5);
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
    // A card, an excuse list or a roll is answered by tapping.
    if (eventLayer && eventLayer->IsVisible()) return;
    // Front to back: the item and skill screens, the account and abilities, the system menu.
    if (skillLayer && skillLayer->IsVisible()) {
        skillLayer->Close();
    } else if (itemLayer && itemLayer->IsVisible()) {
        itemLayer->Close();
    } else if (resultLayer && resultLayer->IsVisible()) {
        resultLayer->Close();
    } else if (abilityLayer && abilityLayer->IsVisible()) {
        abilityLayer->Close();
    } else if (systemLayer && systemLayer->IsVisible()) {
        systemLayer->Close();
    } else {
        BackToTitle();
    }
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
        // Only a save still on disk may be promised as kept.
        GameState& content = GameState::getInstance();
        content.Warning(
            this, content.GetSystemString(save_file::HasKeptSave() ? "SAVE_FAILED" : "SAVE_FAILED_FIRST"));
    }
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
