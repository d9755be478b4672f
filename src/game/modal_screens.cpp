#include "game/modal_screens.h"

#include "events/event_layer.h"
#include "ui/ability_layer.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

struct ModalScreen {
    int z;  // higher in front; screens of one height stand in the table's order
    std::shared_ptr<engine::Node> (*make)();
    // The back key on it when it is in front: true when it closed something.
    bool (*back)(engine::Node& screen);
};

template <typename Screen>
bool CloseIt(engine::Node& screen) {
    static_cast<Screen&>(screen).Close();
    return true;
}

// A card, the excuses or a roll are answered by tapping; the event screen closes only what
// makes no choice.
bool BackOnEvent(engine::Node& screen) {
    return static_cast<EventLayer&>(screen).Back();
}

// The account waits for its choice: taking the boss to court, or the next week.
bool WaitForChoice(engine::Node&) {
    return false;
}

// Back to front: the settings page, the character sheet, the weekly account, the event
// screen, the items (also the answer to the boss, over the event screen), the skill tree.
const ModalScreen kScreens[] = {
    {50, [] { return std::shared_ptr<engine::Node>(SystemLayer::create(1)); }, CloseIt<SystemLayer>},
    {99, [] { return std::shared_ptr<engine::Node>(AbilityLayer::create()); }, CloseIt<AbilityLayer>},
    {99, [] { return std::shared_ptr<engine::Node>(ResultLayer::create()); }, WaitForChoice},
    {100, [] { return std::shared_ptr<engine::Node>(EventLayer::create()); }, BackOnEvent},
    {101, [] { return std::shared_ptr<engine::Node>(ItemLayer::create()); }, CloseIt<ItemLayer>},
    {101, [] { return std::shared_ptr<engine::Node>(SkillLayer::create()); }, CloseIt<SkillLayer>},
};

}  // namespace

void ModalScreens::Create(engine::Node& owner) {
    screens.clear();
    for (const ModalScreen& row : kScreens) {
        std::shared_ptr<engine::Node> screen = row.make();
        if (screen) {
            screen->SetVisible(false);
            owner.AddChild(screen, row.z);
        }
        screens.push_back(std::move(screen));
    }
}

bool ModalScreens::AnyVisible() const {
    for (const auto& screen : screens) {
        if (screen && screen->IsVisible()) return true;
    }
    return false;
}

ModalScreens::Back ModalScreens::OnBackKey() {
    for (int i = static_cast<int>(screens.size()) - 1; i >= 0; --i) {
        if (screens[i] && screens[i]->IsVisible())
            return kScreens[i].back(*screens[i]) ? Back::Closed : Back::WaitsForChoice;
    }
    return Back::NoScreen;
}
