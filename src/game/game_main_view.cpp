/*
 * Draws the main screen from the run: sky, stage and floating changes, and opens the ability,
 * skill, item and system layers. RefreshState recolours the sky, rebuilds the stage only when
 * redraw is set, and then shows or hides the boss without needing a rebuild. playerPicture and
 * bossPicture are plain pointers to children of stageNode, so they last only until the next
 * rebuild. PointEffect and MoneyEffect format a change and hand it to TextEffect, which measures
 * the clock to keep clear of it.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/sprite.h"
#include "game/digital_clock.h"
#include "game/game_main.h"
#include "game/menu_bar_layer.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/ability_layer.h"
#include "ui/creation.h"
#include "ui/item_layer.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

constexpr float kStageY = 400;
// Room kept between a floating change and the clock.
constexpr float kEffectGap = 8;
constexpr float kEffectRise = 100;
const engine::Color4B kEveningSky{249, 198, 153, 255};
const engine::Color4B kNightSky{164, 170, 175, 255};

// Pairs a skill id, as GetTopSkill gives it, with the two resource ids that
// CreateTwoFrameAnimation alternates for the worker.
struct WorkingPictures {
    const char* topSkill;
    const char* first;
    const char* second;
};

// The worker at the desk shows the branch he has grown most in.
const WorkingPictures kWorking[] = {
    {"S_LIFE", "MY_WORKING1_L", "MY_WORKING2_L"},      {"S_MONEY", "MY_WORKING1_M", "MY_WORKING2_M"},
    {"S_Z_CRIME", "MY_WORKING1_C", "MY_WORKING2_C"},   {"S_PSYCHIC", "MY_WORKING1_E", "MY_WORKING2_E"},
    {"S_MEDICAL", "MY_WORKING1_MD", "MY_WORKING2_MD"}, {"S_PHYSICAL", "MY_WORKING1_P", "MY_WORKING2_P"},
    {"S_KNOWLEDGE", "MY_WORKING1_K", "MY_WORKING2_K"},
};

}  // namespace

// Without a run or a clock the screen stays as it was. The desk rules come before the redraw test,
// so a redraw they ask for is done in the same pass.
void GameMain::RefreshState() {
    GameData* game = GameState::getGame();
    if (game == nullptr || !clock) return;
    if (noticeLabel) noticeLabel->SetString("");
    if (state == STATE_DESK) ApplyDeskRules();
    RefreshSky(clock->GetHour());
    if (redraw) RebuildStage();
    // Comes after the rebuild, which replaces bossPicture, or leaves it null in any state but the
    // desk.
    if (bossPicture != nullptr) bossPicture->SetVisible(IsExistBoss());
}

void GameMain::RefreshSky(int h) {
    float w = engine::Director::Get().GetVisibleSize().width;
    float y = engine::Director::Get().GetVisibleSize().height / 2 + 250;
    bool day = h >= 6 && h <= 18;
    if (sun) {
        sun->SetVisible(day);
        // Crosses the screen in twelve hourly steps: x is 0 at 6, w/2 at 12 and w at 18.
        if (day) sun->SetPosition(w / 12 * static_cast<float>(h - 6), y);
    }
    if (moon) {
        moon->SetVisible(!day);
        // Night wraps past midnight, so its hours are counted from 19: 23 gives step 4, 0 gives 5,
        // and 5 gives 10, which is x = w.
        if (!day) moon->SetPosition(w / 10 * static_cast<float>(h >= 19 ? h - 19 : h + 5), y);
    }
    if (!day) {
        SetFillColor(kNightSky);
    } else if (h >= 17) {
        SetFillColor(kEveningSky);
    } else {
        // Brightest at noon, and 5 darker in each channel per hour away. The largest distance is
        // 6, at hour 6, giving 184, 210 and 221, so the casts cannot wrap.
        int d = std::abs(h - 12);
        SetFillColor({static_cast<uint8_t>(214 - 5 * d), static_cast<uint8_t>(240 - 5 * d),
                      static_cast<uint8_t>(251 - 5 * d), 255});
    }
}

// Needs a run, which RefreshState has checked. The picture pointers are cleared along with the
// children they point to, or they would dangle in states that create no worker or boss.
void GameMain::RebuildStage() {
    if (!stageNode) return;
    GameData* game = GameState::getGame();
    stageNode->RemoveAllChildren();
    redraw = false;
    playerPicture = nullptr;
    bossPicture = nullptr;
    GameState& content = GameState::getInstance();
    float w = engine::Director::Get().GetVisibleSize().width;
    // Each picture is named after its resource, so what the stage shows can be read back.
    auto picture = [&](const char* id, float x) {
        auto sprite = CreateSprite(stageNode.get(), content.GetResource(id), x, kStageY);
        if (sprite) sprite->SetName(id);
        return sprite;
    };
    switch (state) {
        case STATE_SLEEP: {
            picture("MY_SLEEP", w / 2);
            auto zzz = CreateSprite(stageNode.get(), content.GetResource("ZZZ"), w / 2 - 150, 450);
            if (zzz) {
                zzz->SetName("ZZZ");
                zzz->SetActionRunner(animationClock->GetActionRunner());
                zzz->RunAction(engine::RepeatForever::Create(
                    engine::Sequence::Create({engine::Show::Create(), engine::DelayTime::Create(1.0f),
                                              engine::Hide::Create(), engine::DelayTime::Create(0.5f)})));
            }
            break;
        }
        case STATE_WALK:
            if (game->GetPlayerAsset(GameData::ASSET_MONEY) < 1) ShowTutorialTip5();
            picture("MY_WALK", w / 2);
            break;
        case STATE_SUBWAY:
            picture("MY_SUBWAY", w / 2);
            break;
        case STATE_TAXI:
            picture("MY_TAXI", w / 2);
            break;
        case STATE_DESK: {
            picture("MY_DESK", w / 4);
            if (auto mirrored = picture("MY_DESK", 3 * w / 4)) mirrored->SetFlippedX(true);
            CreateWorkerAtDesk(w / 4);
            // Only the raw pointer is kept, so the sprite lives as long as the stage node holds
            // it.
            bossPicture = CreateTwoFrameAnimation("BOSS_WORKING1", "BOSS_WORKING2", 3 * w / 4, kStageY).get();
            break;
        }
        case STATE_MEAL:
            picture("MY_MEAL", w / 2);
            break;
        case STATE_NO_MEAL:
            ShowTutorialTip5();
            picture("MY_MEAL_NO", w / 2);
            break;
        case STATE_REST:
            picture("MY_REST", w / 2);
            break;
        case STATE_DINNER:
            CreateTwoFrameAnimation("COMPANY_DINNER1", "COMPANY_DINNER2", w / 2, kStageY);
            break;
    }
}

// A worker about to leave gets one still picture, whatever his top skill.
void GameMain::CreateWorkerAtDesk(float x) {
    if (prepareToLeave) {
        auto leaving = CreateSprite(stageNode.get(), GameState::getInstance().GetResource("PREPARE_TO_LEAVE"),
                                    x, kStageY);
        if (leaving) leaving->SetName("PREPARE_TO_LEAVE");
        playerPicture = leaving.get();
        return;
    }
    const std::string top = GameState::getGame()->GetTopSkill();
    // These stay when the top skill matches no row of kWorking.
    const char* first = "MY_WORKING1";
    const char* second = "MY_WORKING2";
    for (const WorkingPictures& pictures : kWorking) {
        if (top == pictures.topSkill) {
            first = pictures.first;
            second = pictures.second;
        }
    }
    playerPicture = CreateTwoFrameAnimation(first, second, x, kStageY).get();
}

// The first walk without money or skipped meal explains why, once.
void GameMain::ShowTutorialTip5() {
    GameData* game = GameState::getGame();
    if (game->IsTutorialDone(4)) return;
    AddEvent(ToInt(EventType::TutorialTip5), -1);
    // Marked as soon as the tip is queued, so later rebuilds in the same states do not queue it
    // again.
    game->TutorialDone(4);
}

// Returns null when the sprite cannot be made. If only the animation fails, the sprite still comes
// back, showing the first picture without moving.
std::shared_ptr<engine::Sprite> GameMain::CreateTwoFrameAnimation(const std::string& first,
                                                                  const std::string& second, float x,
                                                                  float y) {
    GameState& content = GameState::getInstance();
    const ResourceData& one = content.GetResource(first);
    const ResourceData& two = content.GetResource(second);
    auto sprite = CreateSprite(stageNode.get(), one, x, y);
    if (!sprite) return nullptr;
    sprite->SetName(first);
    sprite->SetActionRunner(animationClock->GetActionRunner());
    auto frames = one.isFrame && two.isFrame ? engine::CreateFrameAnimation({one.path, two.path}, 0.1f)
                                             : engine::CreateFileAnimation({one.path, two.path}, 0.1f);
    if (frames) sprite->RunAction(engine::RepeatForever::Create(frames));
    return sprite;
}

void GameMain::TextEffect(int asset, const std::string& text, engine::Vec2 point, engine::Color3B colour) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    auto icon = CreateSprite(this, GameState::getInstance().GetResource(game->GetPlayerAssetImage(asset)),
                             point.x - 5, point.y, 5);
    if (!icon) return;
    icon->SetName("FloatingChange");
    float rise = kEffectRise;
    if (auto label = CreateLabel(icon.get(), text, 55, 25, 32, colour)) {
        // Anchored at its left middle, so the label's position is the left end of the text, and
        // the room is measured from there.
        label->SetAnchorPoint({0, 0.5f});
        // The change rises into the clock's row: a long one ("-5000원") is set smaller to end
        // short of the clock's first digit; one that cannot, at a readable size, rises less
        // and stays under the clock instead of running into it.
        float start = icon->ConvertToWorldSpace(label->GetPosition()).x;
        float room = ClockLeftEdge() - kEffectGap - start;
        if (room <= 0 || !FitLabel(label.get(), room)) {
            float top = icon->ConvertToWorldSpace({0, label->GetBoundingBox().MaxY()}).y;
            // With the clock's bottom at 700 and the text's top at 650 it rises 42. Text already
            // level with the clock does not rise, and text far below gets the full 100.
            rise = std::clamp(ClockBottomEdge() - kEffectGap - top, 0.0f, kEffectRise);
        }
        // Waits out the icon's 0.5 move, then fades over the same 0.3, so both vanish together.
        label->RunAction(
            engine::Sequence::Create({engine::DelayTime::Create(0.5f), engine::FadeOut::Create(0.3f)}));
    }
    // Removing the icon takes its label along. The callback holds a raw pointer because it belongs
    // to an action on the icon itself; a shared one could keep the icon alive through its own
    // action.
    icon->RunAction(engine::Sequence::Create(
        {engine::MoveBy::Create(0.5f, {0, rise}), engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([raw = icon.get()] { raw->RemoveFromParent(); })}));
}

// The digit's box is in the clock's coordinates, so the clock converts it. Without a clock or a
// first digit, the screen's right edge is the limit.
float GameMain::ClockLeftEdge() const {
    engine::Sprite* first = clock ? clock->GetDigit(0) : nullptr;
    if (first == nullptr) return engine::Director::Get().GetVisibleSize().width;
    engine::Rect box = first->GetBoundingBox();
    return clock->ConvertToWorldSpace({box.MinX(), box.MinY()}).x;
}

float GameMain::ClockBottomEdge() const {
    engine::Sprite* first = clock ? clock->GetDigit(0) : nullptr;
    if (first == nullptr) return engine::Director::Get().GetVisibleSize().height;
    engine::Rect box = first->GetBoundingBox();
    return clock->ConvertToWorldSpace({box.MinX(), box.MinY()}).y;
}

// to_string writes the minus itself, so only the plus is added: 5 gives "+5" and -5 gives "-5".
void GameMain::PointEffect(int asset, int n, engine::Vec2 point) {
    if (n == 0) return;
    if (n > 0) {
        TextEffect(asset, "+" + std::to_string(n), point, engine::Color3B::Black());
    } else {
        TextEffect(asset, std::to_string(n), point, {255, 0, 0});
    }
}

void GameMain::MoneyEffect(int asset, int n, engine::Vec2 point) {
    if (n == 0) return;
    TextEffect(asset, GameState::MoneyUnit(n, GameState::SIGN_ALWAYS), point,
               n < 0 ? engine::Color3B{255, 0, 0} : engine::Color3B::Black());
}

void GameMain::PlayMainBGM() {
    GameSound::getInstance().PlayMusic("BGM_MAIN", true);
}

void GameMain::ShowAbility() {
    if (!abilityLayer) return;
    abilityLayer->Refresh();
    abilityLayer->SetVisible(true);
}

void GameMain::ShowSkill() {
    if (!skillLayer) return;
    skillLayer->Refresh();
    skillLayer->SetVisible(true);
}

// The type goes back to 0 on each opening, so one set earlier does not carry over.
void GameMain::ShowItem() {
    if (!itemLayer) return;
    itemLayer->Refresh();
    itemLayer->SetVisible(true);
    itemLayer->SetType(0);
}

// Refreshed first, so the volumes shown are those set since it was last open.
void GameMain::System() {
    if (!systemLayer) return;
    systemLayer->Refresh();
    systemLayer->SetVisible(true);
}

// A button's position is relative to its menu, so the parent converts it. An index out of range
// comes back null from GetCommandItem and gives {0, 0}, as a missing button does.
engine::Vec2 GameMain::GetCommandPos(int index) const {
    engine::MenuItemImage* button = menuBar ? menuBar->GetCommandItem(index) : nullptr;
    if (button == nullptr || button->GetParent() == nullptr) return {0, 0};
    return button->GetParent()->ConvertToWorldSpace(button->GetPosition());
}
