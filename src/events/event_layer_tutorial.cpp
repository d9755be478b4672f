// The guided tour: eight full-screen pages, each a picture of the main screen, a text and
// an arrow at the part being explained, paged with "OK"; the eighth "OK" ends the event.
#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/scene.h"
#include "events/event_layer.h"
#include "ui/creation.h"

namespace {

constexpr int kPageCount = 8;

struct TourPage {
    const char* picture;
    const char* text;
    bool arrowShown;
    // The arrow's place, from the screen's centre line and its foot, and its turn.
    float arrowFromCentreX, arrowY, arrowRotation;
};

// Pages 4 to 8 point at the command bar of the pictured screen, left to right; page 2
// points up at the status panel.
const TourPage kTourPages[kPageCount] = {
    {"TUTORIAL1", "TUTORIAL1_1", false, 0, 0, 0},    {"TUTORIAL1", "TUTORIAL1_2", true, -135, 910, 180},
    {"TUTORIAL2", "TUTORIAL1_3", false, 0, 0, 0},    {"TUTORIAL1", "TUTORIAL1_4", true, -130, 500, 0},
    {"TUTORIAL1", "TUTORIAL1_5", true, -65, 500, 0}, {"TUTORIAL1", "TUTORIAL1_6", true, 0, 500, 0},
    {"TUTORIAL1", "TUTORIAL1_7", true, 65, 500, 0},  {"TUTORIAL1", "TUTORIAL1_8", true, 130, 500, 0},
};

// The page text hangs from y = 350 and stays clear of "OK" at the foot of the screen.
constexpr float kTextTop = 350;
constexpr float kTextBottom = 140;

}  // namespace

void EventLayer::Tutorial(int page) {
    GameState& state = GameState::getInstance();
    engine::Size screen = Visible();
    float w = screen.width, h = screen.height;
    content->RemoveAllChildren();
    auto sheet = engine::LayerColor::Create({255, 255, 255, 255}, w, h);
    sheet->SetPosition(0, 0);
    content->AddChild(sheet);

    // Without its picture the page still has its "OK", so the tour can go on.
    auto arrow = CreateSprite(sheet.get(), state.GetResource("TUTORIAL_ARROW"), 0, 0, 10);
    if (arrow) {
        arrow->SetName("TUTORIAL_ARROW");
        arrow->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
            {engine::MoveBy::Create(0.4f, {0, 10}), engine::MoveBy::Create(0.4f, {0, -10})})));
    }
    if (page >= 1 && page <= kPageCount) {
        const TourPage& tour = kTourPages[page - 1];
        CreateSprite(sheet.get(), state.GetResource(tour.picture), w / 2, h / 2 + 150);
        auto text = CreateLabel(sheet.get(), state.GetSystemString(tour.text), w / 2, kTextTop, 32);
        if (text) {
            text->SetAnchorPoint({0.5f, 1.0f});
            FitLabel(text.get(), w - 20, kTextTop - kTextBottom);
        }
        if (arrow) {
            arrow->SetVisible(tour.arrowShown);
            arrow->SetPosition(w / 2 + tour.arrowFromCentreX, tour.arrowY);
            arrow->SetRotation(tour.arrowRotation);
        }
    }

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    sheet->AddChild(menu);
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"),
                                 w / 2, 100, 32, engine::Color3B::Black(), 10, page + 1);
    if (ok) ok->SetCallback(Bind(&EventLayer::TutorialNext));
}

void EventLayer::TutorialNext(Pressed pressed) {
    int next = pressed == nullptr ? kPageCount + 1 : pressed->GetTag();
    if (next <= kPageCount) {
        Tutorial(next);
    } else {
        Close();
    }
}
