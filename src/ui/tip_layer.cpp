/*
 * Puts a white panel on a dimmed modal layer and fills it with a picture, a text and a button.
 * Build initialises the base layer first, since that sets the size and the dimming colour, then
 * makes the panel, because everything after it is placed in the panel's own coordinates. Pressing
 * the button ends in OK, which takes the layer off its parent.
 */
#include "ui/tip_layer.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "engine/render/draw_node.h"
#include "ui/creation.h"

namespace {
constexpr float kPanelWidth = 600;
constexpr float kPanelHeight = 400;
// The text hangs from y = 300 and must stay clear of the button at the panel's foot.
constexpr float kTextTop = 300;
constexpr float kTextBottom = 90;
}  // namespace

std::shared_ptr<TipLayer> TipLayer::create(int number) {
    auto layer = std::make_shared<TipLayer>();
    return layer->Build(number) ? layer : nullptr;
}

bool TipLayer::Build(int number) {
    if (!init({0, 0, 0, 192})) return false;
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();

    auto panel = engine::LayerColor::Create({255, 255, 255, 255}, kPanelWidth, kPanelHeight);
    panel->SetPosition((screen.width - kPanelWidth) / 2, (screen.height - kPanelHeight) / 2);
    AddChild(panel);
    auto outline = engine::DrawNode::Create();
    outline->DrawRect({0, 0}, {kPanelWidth, kPanelHeight}, {0, 0, 0, 255}, 2);
    panel->AddChild(outline);

    CreateSprite(panel.get(), state.GetResource("MINI_TUTORIAL"), kPanelWidth / 2, 350);
    auto text = CreateLabel(panel.get(), state.GetSystemString("TUTORIAL" + Number2String(number)),
                            kPanelWidth / 2, kTextTop, 32);
    if (text) {
        // Anchored at its top centre, the text grows downwards from 300. That leaves it 210 of
        // height before it reaches 90, and 580 of width, 10 free on either side.
        text->SetAnchorPoint({0.5f, 1.0f});
        FitLabel(text.get(), kPanelWidth - 20, kTextTop - kTextBottom);
    }

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    panel->AddChild(menu);
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"),
                                 kPanelWidth / 2, 50, 32, engine::Color3B::Black());
    if (ok) ok->SetCallback([this](engine::MenuItem* pressed) { OK(pressed); });
    return true;
}

void TipLayer::OK(engine::MenuItem*) {
    RemoveFromParent();
}
