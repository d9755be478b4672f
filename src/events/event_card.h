#pragma once
// One event as a card: a white panel over the darkened screen with a picture, a title, a
// text and up to three answer balloons. The card blocks everything behind it.
#include <memory>
#include <string>

#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class EventCard : public TouchBlockLayer {
  public:
    static constexpr float kPanelWidth = 500;
    static constexpr float kPanelHeight = 900;

    // The card of a picture (resource ID), a title and a text. A missing picture leaves its
    // place empty; the texts and answers still show.
    static std::shared_ptr<EventCard> create(const char* picture, const char* title, const char* text);

    // The number of balloons the card is laid out for (1 to 3); before the first balloon.
    void SetTagMax(int n) { tagMax = n; }
    // Adds an answer balloon, tagged with its place (0 first); it pulses for ever.
    engine::MenuItem* CreateBalloonSelection(const char* text, const engine::MenuItem::Callback& callback);
    engine::Menu* GetMenu() const { return menu.get(); }
    // Where a balloon's caption must stay, in the balloon's own space: its bubble, above the
    // tail, less a margin.
    static engine::Rect BalloonTextArea(engine::Size balloon);
    engine::Node* GetPanel() const { return panel.get(); }
    engine::Label* GetTitleLabel() const { return titleLabel; }
    engine::Label* GetTextLabel() const { return textLabel; }
    int GetBalloonCount() const { return balloonCount; }

  private:
    bool Build(const char* picture, const char* title, const char* text);
    // Keeps a balloon's caption inside its bubble.
    static void FitCaption(engine::MenuItem* balloon);
    // Squeezes the text upwards so it ends above the balloon tops.
    void KeepTextAbove(float balloonTop);

    std::shared_ptr<engine::LayerColor> panel;
    std::shared_ptr<engine::Menu> menu;
    int balloonCount = 0;
    int tagMax = 1;
    engine::Label* titleLabel = nullptr;
    engine::Label* textLabel = nullptr;
};
