/*
 * Builds a white full-screen page that sets two skill levels side by side above the odds, and lets
 * the player go on or go back. The factory stores the cause and the chance before it builds,
 * because the layout reads both from the object, while the two levels are only passed through. A
 * small table turns the cause into text keys and pictures; a cause outside it gives a page with
 * the odds and the buttons alone. OK hides the page and queues the stored callback, while Cancel
 * takes the page out of its parent.
 */
#include "ui/vs_layer.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "ui/creation.h"
#include "ui/odds_text.h"

namespace {

// How each contest looks: the names of the two abilities and the two pictures.
struct ContestLook {
    int cause;
    const char* bossSkillKey;
    const char* workerKey;
    const char* workerPicture;
    const char* bossPicture;
};

// There is no row for cause 6, so a row is found by its cause number and not by its position.
const ContestLook kLooks[] = {
    {2, "BOSS_SKILL1", "YOUR_ACTING", "ACT_VS_ME", "ACT_VS_BOSS"},
    {3, "BOSS_SKILL2", "YOUR_COIN_SKILL", "COIN_VS_ME", "COIN_VS_BOSS"},
    {4, "BOSS_SKILL3", "YOUR_TELEPORT_SKILL", "TELEPORT_VS_ME", "TELEPORT_VS_BOSS"},
    {5, "BOSS_SKILL4", "YOUR_AFTER_SKILL", "AFTER_VS_ME", "AFTER_VS_BOSS"},
    {7, "BOSS_SKILL5", "YOUR_FEAR", "THREAT_VS_ME", "THREAT_VS_BOSS"},
    {8, "TOLERANCE", "ART_OF_MEDICINE", "MEDICAL_VS_ME", "MEDICAL_VS_BOSS"},
};

const ContestLook* FindLook(int cause) {
    for (const ContestLook& look : kLooks) {
        if (look.cause == cause) return &look;
    }
    return nullptr;
}

// Slides a picture in from `offset` further out to where it stands.
void SlideIn(engine::Node* picture, float offset) {
    if (picture == nullptr) return;
    engine::Vec2 place = picture->GetPosition();
    // The resting place is read before the shift because the move needs it as its target. On a
    // screen 640 wide the worker's picture starts at 160 - 500 = -340 and ends at 160, and the
    // boss's goes from 980 to 480.
    picture->SetPosition(place.x + offset, place.y);
    picture->RunAction(engine::MoveTo::Create(0.5f, place));
}

}  // namespace

std::shared_ptr<VsLayer> VsLayer::create(int cause, int workerLevel, int bossLevel, int chance) {
    auto layer = std::make_shared<VsLayer>();
    layer->cause = cause;
    layer->chance = chance;
    return layer->Build(workerLevel, bossLevel) ? layer : nullptr;
}

bool VsLayer::Build(int workerLevel, int bossLevel) {
    if (!init({255, 255, 255, 255})) return false;
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;

    std::string bossLine, workerLine;
    if (const ContestLook* look = FindLook(cause)) {
        bossLine = state.GetSystemString("BOSS_VS_LEVEL");
        ReplaceString(bossLine, "{SKILL}", state.GetSystemString(look->bossSkillKey));
        bossLine += "\n" + Number2String(bossLevel);
        workerLine = std::string(state.GetSystemString(look->workerKey)) + "\n" + Number2String(workerLevel);
        auto me = CreateSprite(this, state.GetResource(look->workerPicture), w / 4, h / 2 + 300);
        auto boss = CreateSprite(this, state.GetResource(look->bossPicture), 3 * w / 4, h / 2 + 300);
        SlideIn(me.get(), -500);
        SlideIn(boss.get(), 500);
    }
    std::string rateLine = OddsText(chance);

    auto worker = CreateLabel(this, workerLine, w / 4, h / 2, 32, engine::Color3B::Black());
    // The limit is half the width less 20, which is 300 on a screen 640 wide, to keep each text in
    // its own half.
    FitLabel(worker.get(), w / 2 - 20);
    auto bossLabel = CreateLabel(this, bossLine, 3 * w / 4, h / 2, 32, engine::Color3B::Black());
    FitLabel(bossLabel.get(), w / 2 - 20);
    CreateLabel(this, rateLine, w / 2, h / 2 - 100, 32, engine::Color3B::Black());

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 10);
    auto cancel =
        CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"), state.GetSystemString("CANCEL"),
                           w / 4, 100, 32, engine::Color3B::Black());
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"),
                                 3 * w / 4, 100, 32, engine::Color3B::Black());
    // Without both buttons the build fails, and the factory then returns null.
    if (!cancel || !ok) return false;
    cancel->SetCallback([this](engine::MenuItem* pressed) { Cancel(pressed); });
    ok->SetCallback([this](engine::MenuItem* pressed) { OK(pressed); });
    return true;
}

void VsLayer::OK(engine::MenuItem*) {
    // The queued action belongs to this layer, so the layer stays in the tree and is only hidden.
    // The lambda reads okCallback when it runs, not at the press, and passes over an empty one.
    RunAction(engine::CallFunc::Create([this] {
        if (okCallback) okCallback();
    }));
    SetVisible(false);
}

void VsLayer::Cancel(engine::MenuItem*) {
    RemoveFromParent();
}
