// The pill buttons of the lists, the shop, the count dialog, the contest and the character
// sheet in all three languages: every caption stays inside its pill, and no pill touches
// another button.
#include <functional>

#include "support/pill_check.h"
#include "support/screen_fixture.h"
#include "ui/ability_layer.h"
#include "ui/item_layer.h"
#include "ui/relative_layer.h"
#include "ui/shopping_layer.h"
#include "ui/vs_layer.h"

namespace {

class PillButtonsTest : public ScreenTest {};

TEST_F(PillButtonsTest, CaptionsStayInsideTheirPillsInEveryLanguage) {
    // Each opener returns its layer as a plain Node, so one loop can check screens whose classes
    // differ.
    struct Screen {
        const char* name;
        std::function<std::shared_ptr<engine::Node>()> open;
    };
    const Screen screens[] = {
        {"item list",
         [] {
             auto items = ItemLayer::create();
             // A failed create is passed on as null, to be reported by ASSERT_NE in the loop
             // instead of crashing in Refresh. The other openers that prepare their layer do the
             // same.
             if (items) items->Refresh();
             return std::shared_ptr<engine::Node>(items);
         }},
        {"relative list",
         [] {
             auto relatives = RelativeLayer::create();
             if (relatives) relatives->Refresh();
             return std::shared_ptr<engine::Node>(relatives);
         }},
        {"shop",
         [] {
             auto shop = ShoppingLayer::create();
             if (shop) shop->Refresh();
             return std::shared_ptr<engine::Node>(shop);
         }},
        {"count dialog",
         [] {
             auto input = InputNumberLayer::create();
             if (input) input->SetCount(12);
             return std::shared_ptr<engine::Node>(input);
         }},
        {"contest", [] { return std::shared_ptr<engine::Node>(VsLayer::create(2)); }},
        {"character sheet",
         [] {
             auto sheet = AbilityLayer::create();
             if (sheet) sheet->Refresh();
             return std::shared_ptr<engine::Node>(sheet);
         }},
    };
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        // Boot starts from a new game, so the item and the relative are given again for each
        // language; without them the two lists would be measured empty.
        Game().AddItem("ITEM_COMIC", 2);
        Game().AddRelative(1, 70);
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " in " + GameSetting::GetLanguageID(language));
            std::shared_ptr<engine::Node> layer = screen.open();
            ASSERT_NE(layer, nullptr);
            // Some layers may start hidden, and hidden pills would not be measured as the player
            // sees them.
            layer->SetVisible(true);
            Scene().AddChild(layer, 100);
            Driver().StepSeconds(0.6f);  // the contest's pictures slide in
            pill_check::ExpectPillsClear(Driver(), screen.name);
            // Each screen is taken away before the next one opens; otherwise the pills of both
            // would be in the scene together and be compared with each other.
            layer->RemoveFromParent();
            Driver().Step();
        }
    }
}

}  // namespace
