/*
 * Looks up a confrontation's cause in a fixed table, shows the worker's and the boss's levels with
 * the odds that GetRate works out from them, and reports the choice. OK leaves the result in the
 * node's tag and passes the layer to the callback through an action, while Cancel just removes the
 * layer. The levels are read from the current game and not kept here.
 */
#include "ui/vs_layer.h"

#include <algorithm>
#include <cstdint>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

struct Contest {
    int cause;
    const char* skill;  // the worker's
    int bossAsset;      // the boss's level that meets it
    const char* bossSkillKey;
    const char* workerKey;
    const char* workerPicture;
    const char* bossPicture;
};

// Each cause has one row at most. A cause without a row, such as 1 or 6, gives a null contest and
// so a rate of 0.
const Contest kContests[] = {
    {2, "S_ACTING", GameData::ASSET_BOSS_SKILL1, "BOSS_SKILL1", "YOUR_ACTING", "ACT_VS_ME", "ACT_VS_BOSS"},
    {3, "S_THROW_COIN", GameData::ASSET_BOSS_SKILL2, "BOSS_SKILL2", "YOUR_COIN_SKILL", "COIN_VS_ME",
     "COIN_VS_BOSS"},
    {4, "S_TELEPORT", GameData::ASSET_BOSS_SKILL3, "BOSS_SKILL3", "YOUR_TELEPORT_SKILL", "TELEPORT_VS_ME",
     "TELEPORT_VS_BOSS"},
    {5, "S_AFTER_IMAGE", GameData::ASSET_BOSS_SKILL4, "BOSS_SKILL4", "YOUR_AFTER_SKILL", "AFTER_VS_ME",
     "AFTER_VS_BOSS"},
    {7, "S_THREAT", GameData::ASSET_BOSS_SKILL5, "BOSS_SKILL5", "YOUR_FEAR", "THREAT_VS_ME",
     "THREAT_VS_BOSS"},
    {8, "S_ANESTHESIA", GameData::ASSET_TOLERANCE, "TOLERANCE", "ART_OF_MEDICINE", "MEDICAL_VS_ME",
     "MEDICAL_VS_BOSS"},
};

const Contest* FindContest(int cause) {
    for (const Contest& contest : kContests) {
        if (contest.cause == cause) return &contest;
    }
    return nullptr;
}

// Slides a picture in from `offset` further out to where it stands.
void SlideIn(engine::Node* picture, float offset) {
    if (picture == nullptr) return;
    engine::Vec2 place = picture->GetPosition();
    // The resting place is read before the shift because MoveTo needs it as its target. With an
    // offset of -500 the worker's picture starts 500 left of w / 4 and moves right.
    picture->SetPosition(place.x + offset, place.y);
    picture->RunAction(engine::MoveTo::Create(0.5f, place));
}

}  // namespace

std::shared_ptr<VsLayer> VsLayer::create(int cause) {
    auto layer = std::make_shared<VsLayer>();
    return layer->Build(cause) ? layer : nullptr;
}

int VsLayer::GetRate(int cause) {
    const Contest* contest = FindContest(cause);
    GameData* game = GameState::getGame();
    if (contest == nullptr || game == nullptr) return 0;
    // Equal levels give 3, and worker 2 against boss 4 gives 2 - 4 + 3 = 1. A lead of 3 or more
    // ends at 6, a lag of 3 or more at 0. The 64-bit sum keeps extreme levels from overflowing
    // before the clamp.
    int64_t rate =
        int64_t{game->GetSkillLevel(contest->skill)} - game->GetPlayerAsset(contest->bossAsset) + 3;
    return static_cast<int>(std::clamp<int64_t>(rate, 0, 6));
}

bool VsLayer::Build(int chosen) {
    // Set before the rate line is made, because GetRate() without an argument reads this member.
    cause = chosen;
    if (!init({255, 255, 255, 255})) return false;
    GameState& state = GameState::getInstance();
    GameData* game = GameState::getGame();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;

    std::string bossLine, workerLine;
    // Without a contest or a running game both level lines stay empty and no pictures are added;
    // the rate line then reads 0/6.
    if (const Contest* contest = FindContest(cause); contest != nullptr && game != nullptr) {
        bossLine = state.GetSystemString("BOSS_VS_LEVEL");
        ReplaceString(bossLine, "{SKILL}", state.GetSystemString(contest->bossSkillKey));
        bossLine += "\n" + Number2String(game->GetPlayerAsset(contest->bossAsset));
        workerLine = std::string(state.GetSystemString(contest->workerKey)) + "\n" +
                     Number2String(game->GetSkillLevel(contest->skill));
        auto me = CreateSprite(this, state.GetResource(contest->workerPicture), w / 4, h / 2 + 300);
        auto boss = CreateSprite(this, state.GetResource(contest->bossPicture), 3 * w / 4, h / 2 + 300);
        SlideIn(me.get(), -500);
        SlideIn(boss.get(), 500);
    }
    std::string rateLine =
        std::string(state.GetSystemString("SUCCESS_RATE")) + "\n" + Number2String(GetRate()) + "/6";

    auto worker = CreateLabel(this, workerLine, w / 4, h / 2, 32, engine::Color3B::Black());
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
    // The layer swallows touches, so it is not shown unless both ways out of it exist.
    if (!cancel || !ok) return false;
    cancel->SetCallback([this](engine::MenuItem* pressed) { Cancel(pressed); });
    ok->SetCallback([this](engine::MenuItem* pressed) { OK(pressed); });
    return true;
}

void VsLayer::OK(engine::MenuItem*) {
    // The tag is the lowest face that wins: a rate of 2 gives 5, so 5 and 6 win; 6 gives 1, and 0
    // gives 7, which no die shows. It is set first because the callback receives this layer.
    SetTag(7 - GetRate());
    RunAction(engine::CallFunc::Create([this] {
        if (okCallback) okCallback(this);
    }));
    // Hidden rather than removed: the layer stops claiming touches but is still there for the
    // callback.
    SetVisible(false);
}

void VsLayer::Cancel(engine::MenuItem*) {
    RemoveFromParent();
}
