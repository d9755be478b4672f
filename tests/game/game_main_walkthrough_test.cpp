// Two working days of the second week played through every real screen at triple speed,
// the way a hurried player plays: every card that comes is answered with its last button
// (usually the one that declines). The clock must reach the third morning, each card must
// go away once answered, and the pictures along the way are kept with
// KALVEXA_KEEP_SCREENSHOTS for a look.
#include <cstdlib>

#include "engine/render/menu.h"
#include "support/game_main_fixture.h"
#include "ui/result_layer.h"

namespace {

class GameMainWalkthroughTest : public GameMainTest {
  protected:
    // The visible, enabled buttons of the event screen, in drawing order.
    std::vector<engine::MenuItem*> Buttons() {
        std::vector<engine::MenuItem*> buttons;
        Main().GetEventLayer()->ForEachInDrawOrder([&](engine::Node& node) {
            auto* item = dynamic_cast<engine::MenuItem*>(&node);
            auto* menu = item ? dynamic_cast<engine::Menu*>(item->GetParent()) : nullptr;
            if (item && item->IsEnabled() && (!menu || menu->IsEnabled())) buttons.push_back(item);
        });
        return buttons;
    }
    void Keep(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        if (keep != nullptr) Driver().Screenshot(std::string(keep) + "/" + name + ".png");
    }
};

TEST_F(GameMainWalkthroughTest, TwoWorkdaysOfTheSecondWeekAnsweredInAHurry) {
    GameData& game = Fresh();
    game.SetDay(7);
    Enter();
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    int cards = 0;
    int target = 9 * 24 + 7;  // the third morning
    for (int frames = 0; Clock() < target; ++frames) {
        ASSERT_LT(frames, 20000) << "stuck at hour " << Clock();
        if (Main().GetEventLayer()->IsVisible()) {
            // Whatever the event shows, it settles within a few seconds of being answered.
            int wait = 0;
            while (Main().GetEventLayer()->IsVisible()) {
                std::vector<engine::MenuItem*> buttons = Buttons();
                if (!buttons.empty()) {
                    if (wait == 0) Keep("walk_card_" + std::to_string(cards++));
                    Driver().TapNode(buttons.back());
                } else {
                    Driver().Step(1);
                }
                ASSERT_LT(++wait, 600) << "an event stayed in front at hour " << Clock();
            }
            continue;
        }
        if (Main().GetClock()->GetHour() == 12 && !Main().GetResultLayer()->IsVisible())
            Keep("walk_noon_day" + std::to_string(game.GetDay()));
        Driver().Step(1);
    }
    EXPECT_EQ(game.GetDay(), 9);
    EXPECT_GE(cards, 2) << "two workdays of week 2 bring at least their mini events";
}

}  // namespace
