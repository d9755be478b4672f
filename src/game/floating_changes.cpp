#include "game/floating_changes.h"

#include <algorithm>
#include <string>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "game/digital_clock.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

// Room kept between a floating change and the clock, and how far a change rises.
constexpr float kEffectGap = 8;
constexpr float kEffectRise = 100;

// Where the clock's first digit begins and where it stands, in the screen's space.
engine::Vec2 ClockCorner(const DigitalClock* clock) {
    engine::Sprite* first = clock ? clock->GetDigit(0) : nullptr;
    if (first == nullptr) {
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        return {screen.width, screen.height};
    }
    engine::Rect box = first->GetBoundingBox();
    return clock->ConvertToWorldSpace({box.MinX(), box.MinY()});
}

float ClockLeftEdge(const DigitalClock* clock) {
    return ClockCorner(clock).x;
}

float ClockBottomEdge(const DigitalClock* clock) {
    return ClockCorner(clock).y;
}

void ShowChange(engine::Node& screen, const DigitalClock* clock, int asset, const std::string& text,
                engine::Vec2 point, engine::Color3B colour) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    auto icon = CreateSprite(&screen, GameState::getInstance().GetResource(game->GetPlayerAssetImage(asset)),
                             point.x - 5, point.y, 5);
    if (!icon) return;
    icon->SetName("FloatingChange");
    float rise = kEffectRise;
    if (auto label = CreateLabel(icon.get(), text, 55, 25, 32, colour)) {
        label->SetAnchorPoint({0, 0.5f});
        // The change rises into the clock's row: a long one ("-5000원") is set smaller to end
        // short of the clock's first digit; one that cannot, at a readable size, rises less
        // and stays under the clock instead of running into it.
        float start = icon->ConvertToWorldSpace(label->GetPosition()).x;
        float room = ClockLeftEdge(clock) - kEffectGap - start;
        if (room <= 0 || !FitLabel(label.get(), room)) {
            float top = icon->ConvertToWorldSpace({0, label->GetBoundingBox().MaxY()}).y;
            rise = std::clamp(ClockBottomEdge(clock) - kEffectGap - top, 0.0f, kEffectRise);
        }
        label->RunAction(
            engine::Sequence::Create({engine::DelayTime::Create(0.5f), engine::FadeOut::Create(0.3f)}));
    }
    icon->RunAction(engine::Sequence::Create(
        {engine::MoveBy::Create(0.5f, {0, rise}), engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([raw = icon.get()] { raw->RemoveFromParent(); })}));
}

}  // namespace

void ShowPointChange(engine::Node& screen, const DigitalClock* clock, int asset, int n, engine::Vec2 at) {
    if (n == 0) return;
    if (n > 0) {
        ShowChange(screen, clock, asset, "+" + std::to_string(n), at, engine::Color3B::Black());
    } else {
        ShowChange(screen, clock, asset, std::to_string(n), at, {255, 0, 0});
    }
}

void ShowMoneyChange(engine::Node& screen, const DigitalClock* clock, int asset, int n, engine::Vec2 at) {
    if (n == 0) return;
    ShowChange(screen, clock, asset, GameState::MoneyUnit(n, GameState::SIGN_ALWAYS), at,
               n < 0 ? engine::Color3B{255, 0, 0} : engine::Color3B::Black());
}
