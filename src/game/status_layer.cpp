/*
 * Lays out a panel of labels and two bars once, then rewrites their texts and widths from the
 * current game. Init creates the labels empty and the bars at zero width, settles how wide the
 * calendar may be, and ends with a first Refresh. Later changes appear only when Refresh is called
 * again; it reads everything anew and keeps no earlier values.
 */
#include "game/status_layer.h"

#include <algorithm>
#include <string>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

constexpr float kBarWidth = 400;
constexpr float kBarHeight = 40;
constexpr float kFontSize = 32;
constexpr float kCalendarWidth = 280;
constexpr float kGap = 6;
const engine::Color3B kExtraColour{251, 247, 130};
const engine::Color3B kHungryColour{255, 19, 24};

// A label placed by its left middle, as every line of the panel is.
std::shared_ptr<engine::Label> LeftLabel(engine::Node* parent, float x, float y, engine::Color3B colour) {
    auto label = CreateLabel(parent, "", x, y, kFontSize, colour, 1);
    if (label) label->SetAnchorPoint({0, 0.5f});
    return label;
}

// Sets the text and squeezes it to `width` (or lets it be its own width when it fits).
void ShowText(engine::Label* label, const std::string& text, float width) {
    if (label == nullptr) return;
    label->SetString(text);
    // The label is reused, so the squeeze of an earlier, longer text must be undone before the new
    // one is fitted.
    label->SetScaleX(1);
    FitLabel(label, width);
}

// Adds a black full-width back with a coloured fill inside it, and returns only the fill, whose
// width Refresh sets. The back stays with the parent.
std::shared_ptr<engine::LayerColor> Bar(engine::Node* parent, float y, engine::Color3B colour) {
    auto back = engine::LayerColor::Create({0, 0, 0, 255}, kBarWidth, kBarHeight);
    back->SetPosition(90, y);
    parent->AddChild(back, 0);
    auto bar = engine::LayerColor::Create({colour.r, colour.g, colour.b, 255}, 0, kBarHeight);
    back->AddChild(bar);
    return bar;
}

// Day 3, for example, reads the string "UNIT_DAY3".
std::string DayName(int dayOfWeek) {
    return GameState::getInstance().GetSystemString("UNIT_DAY" + std::to_string(dayOfWeek));
}

}  // namespace

std::shared_ptr<StatusLayer> StatusLayer::create() {
    auto layer = std::make_shared<StatusLayer>();
    return layer->Init() ? layer : nullptr;
}

// The early returns keep the division away from zero and the result between 0 and maxWidth.
float StatusLayer::BarWidth(int64_t value, int64_t maximum, float maxWidth) {
    if (maximum <= 0 || value <= 0) return 0;
    if (value >= maximum) return maxWidth;
    // Multiplying before dividing keeps the fraction: 30 of 120 at width 400 gives 12000 / 120 =
    // 100. The result is cut to a whole number, so 1 of 3 gives 133.
    return static_cast<float>(static_cast<int64_t>(maxWidth) * value / maximum);
}

bool StatusLayer::Init() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;
    calendarLabel = LeftLabel(this, 20, h - 30, engine::Color3B::Black());
    CreateSprite(this, state.GetResource("HEALTH_MARK"), 50, h - 90, 2);
    // The bar's y is 20, half its height, below the h - 90 shared by its icon and label.
    healthBar = Bar(this, h - 110, {255, 0, 0});
    healthLabel = LeftLabel(this, 500, h - 90, engine::Color3B::Black());
    CreateSprite(this, state.GetResource("EXTRA_MARK"), 50, h - 150, 2);
    extraBar = Bar(this, h - 170, kExtraColour);
    extraLabel = LeftLabel(this, 500, h - 150, engine::Color3B::Black());
    auto moneyMark = CreateSprite(this, state.GetResource("MONEY_MARK"), w / 2, h - 30, 2);
    // A long calendar line stops short of the money icon beside it.
    calendarWidth = kCalendarWidth;
    // The label starts at x 20, so that is taken off along with the gap: an icon whose left edge
    // is at 290 leaves 264 instead of 280.
    if (moneyMark) calendarWidth = std::min(calendarWidth, moneyMark->GetBoundingBox().MinX() - 20 - kGap);
    moneyLabel = LeftLabel(this, w / 2 + 30, h - 30, engine::Color3B::Black());
    hungryLabel = LeftLabel(this, 20, h - 210, kHungryColour);
    // Must come after the calendar width is set, since Refresh fits the text to it.
    Refresh();
    return true;
}

void StatusLayer::Refresh() {
    GameData* game = GameState::getGame();
    // Without a running game the panel keeps what it last showed, or stays empty after Init.
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    float w = engine::Director::Get().GetVisibleSize().width;

    std::string calendar = state.GetSystemString("CALENDAR");
    ReplaceString(calendar, "{WEEK}", game->GetWeek());
    ReplaceString(calendar, "{DAY}", DayName(game->GetDayOfWeek()));
    ShowText(calendarLabel.get(), calendar, calendarWidth);

    int health = game->GetPlayerAsset(GameData::ASSET_HEALTH);
    int healthMax = game->GetHealthMax();
    ShowText(healthLabel.get(), std::to_string(health) + "/" + std::to_string(healthMax), 120);
    if (healthBar) healthBar->SetContentSize({BarWidth(health, healthMax, kBarWidth), kBarHeight});

    int extra = game->GetPlayerAsset(GameData::ASSET_EXTRA);
    int next = game->GetNextSkillPoint();
    std::string points = std::to_string(extra);
    // A next price below 1 is left out of the text and fills the bar below; otherwise 7 points
    // towards 10 read "7/10" and fill 280 of 400.
    if (next >= 1) points += "/" + std::to_string(next);
    ShowText(extraLabel.get(), points, 120);
    float extraWidth = next < 1 ? kBarWidth : BarWidth(extra, next, kBarWidth);
    if (extraBar) extraBar->SetContentSize({extraWidth, kBarHeight});

    // The label starts at w / 2 + 30, so this width leaves 30 free at the right edge.
    ShowText(moneyLabel.get(),
             GameState::MoneyUnit(game->GetPlayerAsset(GameData::ASSET_MONEY), GameState::SIGN_MINUS),
             w - (w / 2 + 60));

    int hunger = game->GetPlayerAsset(GameData::ASSET_HUNGRY);
    std::string hungry;
    // At zero the text stays empty, which clears an earlier warning. Otherwise the count is what
    // remains: a maximum of 5 and a hunger of 2 show 3.
    if (hunger != 0) {
        hungry = state.GetSystemString("HUNGRY_COUNT");
        ReplaceString(hungry, "{COUNT}", game->GetHungryMax() - hunger);
    }
    ShowText(hungryLabel.get(), hungry, w - 40);
}
