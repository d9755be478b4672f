// A scrolled list's items are offered to the question of what can be tapped where a tap
// would reach them, and only those inside the window.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/tappable.h"
#include "engine/render/menu.h"
#include "support/driver.h"
#include "ui/scroll_layer.h"

namespace {

class CountingList : public ScrollLayer {
  public:
    std::vector<engine::Node*> tapped;
    void TouchEvent(engine::Node* item) override { tapped.push_back(item); }
    bool AcceptsTapAt(engine::Vec2 world) const override { return world.y < 900; }
};

std::shared_ptr<engine::Node> Item(float x, float y, const std::string& name) {
    auto item = engine::Node::Create();
    item->SetAnchorPoint({0, 0});
    item->SetContentSize({100, 100});
    item->SetPosition(x, y);
    item->SetName(name);
    return item;
}

TEST(ScrollTapTargets, OffersTheItemsATapWouldReachAndTapsReachThem) {
    kalvexa_test::TestDriver driver;
    auto scene = engine::Scene::Create();
    // Something pressable behind the list: covered where the list's window is.
    int behind = 0;
    auto button = engine::MenuItem::Create([&behind](engine::MenuItem*) { ++behind; });
    button->SetContentSize({100, 100});
    button->SetPosition(600, 300);
    button->SetName("behind");
    scene->AddChild(engine::Menu::Create({button}));
    auto list = std::make_shared<CountingList>();
    list->init();
    // A window of 640 x 900 onto an area twice as tall.
    list->SetScrollArea(640, 1800, 640, 900);
    for (auto [x, y, name] :
         std::vector<std::tuple<float, float, std::string>>{{50, 50, "a"},
                                                            {300, 50, "b"},
                                                            {320, 60, "over b"},
                                                            {50, 1200, "below the window"},
                                                            {50, 800, "fixed"}}) {
        auto item = Item(x, y, name);
        list->GetScrollNode()->AddChild(item);
        list->GetTouchItemArray().push_back(item);
    }
    list->SetPosition(0, 100);
    scene->AddChild(list, 1);
    driver.Run(scene);

    std::vector<std::string> names;
    for (const auto& found : engine::TappableButtons()) names.push_back(found.node->GetName());
    // "b" is under "over b" at its centre; "fixed" lies where the list keeps taps for itself;
    // the button behind is covered by the window.
    EXPECT_EQ(names, (std::vector<std::string>{"over b", "a"}));
    for (const auto& found : engine::TappableButtons()) driver.TapAt(found.centre.x, found.centre.y);
    ASSERT_EQ(list->tapped.size(), 2u);
    EXPECT_EQ(list->tapped[0]->GetName(), "over b");
    EXPECT_EQ(list->tapped[1]->GetName(), "a");
    EXPECT_EQ(behind, 0);

    // Scrolled down by 1000, the last item comes into the window and the first two leave.
    list->GetScrollNode()->SetPosition(0, -1000);
    names.clear();
    for (const auto& found : engine::TappableButtons()) names.push_back(found.node->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"below the window"}));
    list->SetTouchable(false);
    names.clear();
    for (const auto& found : engine::TappableButtons()) names.push_back(found.node->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"behind"}));
}

}  // namespace
