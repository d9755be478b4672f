/*
 * Lets the player dial a count on four digit wheels and shows its price and the number owned. A
 * tap on an arrow changes the wheel's digit and redraws it, then an action calls the dialog's
 * OnChange, which redraws the totals. The count is not stored apart: GetCount reads it off the
 * wheels and SetCount writes it to them. SetCost and SetItemCount just store their values, so a
 * Refresh or SetCount must follow for them to show. The raw pointers to labels and wheels rely on
 * the node tree owning what they point to.
 */
#include "ui/input_number_layer.h"

#include <algorithm>
#include <climits>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "ui/creation.h"

namespace {

// The wheel's digit box, and how far its arrows stand from its centre.
constexpr float kBoxWidth = 40, kBoxHeight = 60;
constexpr float kArrowOffset = 65;
// OK and CANCEL stand this far either side of the dialog's centre: at 85 the two 168-wide
// buttons touched rim to rim.
constexpr float kButtonOffset = 95;

}  // namespace

// ---- one digit

std::shared_ptr<InputOneNumberLayer> InputOneNumberLayer::create() {
    auto layer = std::make_shared<InputOneNumberLayer>();
    return layer->Init() ? layer : nullptr;
}

bool InputOneNumberLayer::Init() {
    GameState& state = GameState::getInstance();
    auto box = engine::LayerColor::Create({255, 255, 255, 255}, kBoxWidth, kBoxHeight);
    // A colour layer is placed by its lower left corner, so half the size is taken off to centre
    // the box on the wheel's origin, where the digit stands.
    box->SetPosition(-kBoxWidth / 2, -kBoxHeight / 2);
    AddChild(box);
    auto digit = CreateLabel(this, "0", 0, 0, 50, engine::Color3B::Black(), 1);
    if (!digit) return false;
    label = digit.get();

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 2);
    // The sheet's arrows point left and right; turned a quarter they point down and up.
    auto lower = CreateMenuItem(menu.get(), state.GetResource("PREVIOUS_BUTTON"), 0, -kArrowOffset);
    if (lower) {
        lower->SetRotation(-90);
        lower->SetCallback([this](engine::MenuItem* item) { Up(item); });
    }
    auto upper = CreateMenuItem(menu.get(), state.GetResource("NEXT_BUTTON"), 0, kArrowOffset);
    if (upper) {
        upper->SetRotation(-90);
        upper->SetCallback([this](engine::MenuItem* item) { Down(item); });
    }
    return true;
}

void InputOneNumberLayer::SetNumber(int n) {
    number = std::clamp(n, 0, 9);
    Refresh();
}

void InputOneNumberLayer::Refresh() {
    if (label != nullptr) label->SetString(Number2String(number));
}

void InputOneNumberLayer::Up(engine::MenuItem*) {
    number = number == 0 ? 9 : number - 1;
    Changed();
}

void InputOneNumberLayer::Down(engine::MenuItem*) {
    number = number == 9 ? 0 : number + 1;
    Changed();
}

void InputOneNumberLayer::Changed() {
    Refresh();
    // The owner hears of it after the tap's handler has returned.
    std::function<void()> callback = changeCallback;
    // The action holds its own copy of the callback and not the wheel, so setting another callback
    // before it runs does not change this report.
    RunAction(engine::CallFunc::Create([callback] {
        if (callback) callback();
    }));
}

// ---- the dialog

std::shared_ptr<InputNumberLayer> InputNumberLayer::create() {
    auto layer = std::make_shared<InputNumberLayer>();
    return layer->Build() ? layer : nullptr;
}

bool InputNumberLayer::Build() {
    if (!init({0, 0, 0, 64})) return false;
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    auto panel = CreateSprite(this, state.GetResource("INPUT_NUMBER"), screen.width / 2, screen.height / 2);
    if (!panel) return false;
    engine::Size size = panel->GetContentSize();
    float pw = size.width, ph = size.height;

    auto title = CreateLabel(panel.get(), state.GetSystemString("INPUT_NUMBER"), pw / 2, ph / 2 + 210, 32,
                             engine::Color3B::Black());
    FitLabel(title.get(), 150);
    // Name and figure are anchored at opposite edges, so a longer amount grows to the left,
    // towards the name. A value label that fails gives null here, which Refresh allows for.
    auto line = [&](const char* key, float y) {
        auto name = CreateLabel(panel.get(), state.GetSystemString(key), 50, y, 24, engine::Color3B::Black());
        if (name) name->SetAnchorPoint({0, 0.5f});
        auto value = CreateLabel(panel.get(), "0", pw - 50, y, 24, engine::Color3B::Black());
        if (value) value->SetAnchorPoint({1, 0.5f});
        return value.get();
    };
    costLabel = line("TOTAL_COST", 160);
    countLabel = line("TOTAL_ITEM", 120);

    for (int k = 0; k < kWheelCount; ++k) {
        auto wheel = InputOneNumberLayer::create();
        if (!wheel) return false;
        // Offsets of -120, -40, 40 and 120 centre the four wheels on the panel, thousands at the
        // left.
        wheel->SetPosition(pw / 2 - 120 + 80 * k, ph / 2 + 50);
        wheel->SetChangeCallback([this] { OnChange(); });
        panel->AddChild(wheel, 1);
        wheels[k] = wheel.get();
    }

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    panel->AddChild(menu, 2);
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"),
                                 pw / 2 - kButtonOffset, 50, 32, engine::Color3B::Black());
    if (ok) ok->SetCallback([this](engine::MenuItem* item) { OK(item); });
    auto cancel =
        CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"), state.GetSystemString("CANCEL"),
                           pw / 2 + kButtonOffset, 50, 32, engine::Color3B::Black());
    if (cancel) cancel->SetCallback([this](engine::MenuItem* item) { Cancel(item); });
    Refresh();
    return true;
}

void InputNumberLayer::SetCount(int count) {
    int value = std::clamp(count, 0, kMaxCount);
    for (int k = kWheelCount - 1; k >= 0; --k) {
        // The last digit goes to the rightmost wheel first: 305 is dealt out as 5, 0, 3, 0 and
        // reads 0305, while 12000 has already been cut to 9999.
        if (wheels[k] != nullptr) wheels[k]->SetNumber(value % 10);
        value /= 10;
    }
    // SetNumber does not call back, so the totals are redrawn here, once for all wheels.
    Refresh();
}

int InputNumberLayer::GetCount() const {
    int count = 0;
    // Wheels showing 0305 build up the count as 0, 3, 30, 305.
    for (InputOneNumberLayer* wheel : wheels)
        count = count * 10 + (wheel != nullptr ? wheel->GetNumber() : 0);
    return count;
}

void InputNumberLayer::Refresh() {
    // A total past what a money text can hold shows the largest it can.
    int64_t total = std::clamp<int64_t>(GetTotalCost(), INT32_MIN, INT32_MAX);
    // At a unit price of 300000, 9999 pieces come to 2999700000 and show as 2147483647;
    // GetTotalCost still gives the full sum.
    if (costLabel != nullptr)
        costLabel->SetString(GameState::MoneyUnit(static_cast<int>(total), GameState::SIGN_NONE));
    if (countLabel != nullptr) countLabel->SetString(Number2String(ownedCount));
}

void InputNumberLayer::OK(engine::MenuItem*) {
    std::function<void()> callback = okCallback;
    RunAction(engine::CallFunc::Create([callback] {
        if (callback) callback();
    }));
}

void InputNumberLayer::Cancel(engine::MenuItem*) {
    // The digits stay on the wheels and nothing is reported.
    SetVisible(false);
}
