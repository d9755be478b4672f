/*
 * Builds the card of an event: a half-transparent black layer with a white panel in the middle,
 * holding the picture, title, text and an empty menu, laid out from the top down. The answers come
 * afterwards, one CreateBalloonSelection call each, and tagMax must hold their number by then
 * because it picks the layout. Each balloon has its caption fitted, and then the card's text is
 * fitted to the room above it.
 */
#include "events/event_card.h"

#include <algorithm>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "engine/render/draw_node.h"
#include "ui/creation.h"

namespace {

constexpr float P = EventCard::kPanelWidth;
constexpr float Q = EventCard::kPanelHeight;
const engine::Color4B kOutline{0, 0, 0, 255};

}  // namespace

std::shared_ptr<EventCard> EventCard::create(const char* picture, const char* title, const char* text) {
    auto card = std::make_shared<EventCard>();
    return card->Build(picture, title, text) ? card : nullptr;
}

bool EventCard::Build(const char* picture, const char* title, const char* text) {
    if (!init({0, 0, 0, 128})) return false;
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    panel = engine::LayerColor::Create({255, 255, 255, 255}, P, Q);
    panel->SetPosition(screen.width / 2 - P / 2, screen.height / 2 - Q / 2);
    AddChild(panel);

    auto lines = engine::DrawNode::Create();
    panel->AddChild(lines);
    lines->DrawRect({0, 0}, {P, Q}, kOutline, 4);

    float pictureHeight = 0;
    auto sprite =
        CreateSprite(panel.get(), GameState::getInstance().GetResource(picture ? picture : ""), P / 2, 0);
    // Without a picture the height stays 0 and the title moves up into its place.
    if (sprite) {
        engine::Size size = sprite->GetContentSize();
        pictureHeight = size.height;
        // Leaves 40 above the picture and 60 between it and the title's position: a height of 200
        // puts its centre at Q - 140, its lower edge at Q - 240 and the title at Q - 300.
        sprite->SetPositionY(Q - (pictureHeight / 2 + 40));
        engine::Rect box = sprite->GetBoundingBox();
        lines->DrawRect({box.MinX(), box.MinY()}, {box.MaxX(), box.MaxY()}, kOutline, 4);
    }

    float r = Q - (pictureHeight + 100);
    auto titleNode = CreateLabel(panel.get(), title ? title : "", P / 2, r, 48);
    FitLabel(titleNode.get(), P - 20);
    titleLabel = titleNode.get();

    auto textNode = CreateLabel(panel.get(), text ? text : "", P / 2, r - 50, 32);
    if (textNode) {
        textNode->SetAnchorPoint({0.5f, 1.0f});
        FitLabel(textNode.get(), P - 20);
        textLabel = textNode.get();
    }

    menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    panel->AddChild(menu);
    return true;
}

engine::MenuItem* EventCard::CreateBalloonSelection(const char* text,
                                                    const engine::MenuItem::Callback& callback) {
    int n = balloonCount;
    float x = 0, y = 0;
    if (tagMax == 1) {
        x = P / 2, y = 100;
    } else if (tagMax == 2) {
        x = P / 2 - 120 + 240 * n, y = 100;
    } else if (tagMax == 3) {
        // The first two stand side by side, 240 apart, and the third is centred below them.
        x = n < 2 ? P / 2 - 120 + 240 * n : P / 2;
        y = n < 2 ? 250 : 100;
    }
    auto balloon = CreateTextMenuItem(menu.get(), GameState::getInstance().GetResource("BALLOON_BUTTON"),
                                      text ? text : "", x, y, 32, engine::Color3B::Black(), 10, n);
    // Counted even when the balloon could not be made, so the next one keeps its own place.
    balloonCount = n + 1;
    if (!balloon) return nullptr;
    balloon->SetCallback(callback);
    FitCaption(balloon.get());
    balloon->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::ScaleTo::Create(0.3f, 0.9f), engine::ScaleTo::Create(0.3f, 1.0f)})));
    KeepTextAbove(balloon->GetBoundingBox().MaxY());
    return balloon.get();
}

engine::Rect EventCard::BalloonTextArea(engine::Size balloon) {
    // The bubble fills the picture from 19 % above its bottom (the tail is below) to 6 %
    // below its top.
    float bottom = balloon.height * 0.19f, top = balloon.height * 0.94f;
    // A balloon of 200 by 100 has its bubble from 19 to 94, and the area starts at 5, 23 and is
    // 190 wide and 67 high.
    return {5, bottom + 4, balloon.width - 10, top - bottom - 8};
}

void EventCard::FitCaption(engine::MenuItem* balloon) {
    auto* caption = dynamic_cast<engine::Label*>(balloon->GetChildByName("Text"));
    if (caption == nullptr) return;
    engine::Rect area = BalloonTextArea(balloon->GetContentSize());
    // Centred on the bubble and not on the whole picture, where the tail would leave the caption
    // too low.
    caption->SetPositionY(area.MidY());
    // A two-line answer ("{MONEY}\nplease") is set smaller rather than leaving its bubble.
    FitLabel(caption, area.size.width, area.size.height);
}

void EventCard::KeepTextAbove(float balloonTop) {
    if (textLabel == nullptr) return;
    // The text hangs from its top; a long one would run into the balloons.
    float room = textLabel->GetPositionY() - balloonTop - 10;
    // Where no room is left the text keeps its size.
    if (room > 0) FitLabel(textLabel, kPanelWidth - 20, room);
}
