/*
 * Turns each look at the game into a single action: a tap, a drag, typed text or a wait. Choose
 * tries speeding up, the difficulty choice and the keyboard first, then picks a handler by the
 * screen in front. The main screen settles what is needed next, keeps it in `errand_` and opens
 * the skills or the bag; later calls carry the errand out there, one step each. The handlers look
 * the skill or item up afresh on every call, so only the errand has to survive between calls.
 */
#include "steady_policy.h"

#include <algorithm>

#include "content/game_state.h"
#include "content/item.h"
#include "engine/core/director.h"
#include "game/game_main.h"
#include "game/menu_bar_layer.h"
#include "random_policy.h"
#include "state/game_data.h"
#include "state/item_asset.h"
#include "steady_aim.h"
#include "ui/item_layer.h"
#include "ui/skill_layer.h"

namespace bot {
namespace {

// Positions in the menu bar, as GetCommandItem takes them.
constexpr int kSkillCommand = 1;
constexpr int kItemCommand = 2;
// Below this share of his health the worker takes medicine: enough left for a night at
// the desk or a walk home.
constexpr double kWeak = 0.5;

// The screen in front: the last part of what the bot's eyes name ("GameMain > SkillLayer").
std::string FrontScreen(const GameView& view) {
    // For "GameMain > SkillLayer" the separator is found at 8, so the name starts at 8 + 3 = 11. A
    // name without a separator comes back whole.
    size_t at = view.front.rfind(" > ");
    return at == std::string::npos ? view.front : view.front.substr(at + 3);
}

BotAction TapMiddle() {
    BotAction action;
    action.kind = BotAction::Kind::Tap;
    engine::Director& director = engine::Director::Get();
    // The origin is added because the visible area need not start at (0, 0).
    action.at = director.GetVisibleOrigin() +
                engine::Vec2{director.GetVisibleSize().width / 2, director.GetVisibleSize().height / 2};
    action.frames = 5;
    action.what = "a tap in the middle";
    return action;
}

// Buttons a careful worker never presses on a screen he has no rule for.
bool IsHarmless(const Button& button) {
    // YES is on the list because the question behind it is unknown here; screens that may answer
    // it have their own rule.
    for (const char* key : {"RETIRE_GAME", "BACK_TO_TITLE", "SYSTEM", "YES"}) {
        if (button.caption == GameState::getInstance().GetSystemString(key)) return false;
    }
    return true;
}

// The item of the bag an errand uses: the medicine that best fills the gap in his health
// without much waste, any meal, any book.
const ItemAsset* OwnedItem(const GameData& game, ItemEffect effect) {
    // The gap is always one of health, whatever the effect asked for. The result points into the
    // bag's own list, so it must not be kept beyond the item's life; null means none is owned.
    const int gap = game.GetHealthMax() - game.GetPlayerAsset(GameData::ASSET_HEALTH);
    const ItemAsset* best = nullptr;
    for (const auto& asset : game.GetItemList()) {
        if (asset->GetCount() < 1 || asset->GetData()->GetEffect() != effect) continue;
        if (best == nullptr) {
            best = asset.get();
            continue;
        }
        int value = asset->GetData()->GetValue(), bestValue = best->GetData()->GetValue();
        // The largest that fits the gap; failing that, the smallest.
        bool fits = value <= gap, bestFits = bestValue <= gap;
        // With a gap of 40 and values 30, 50, 20 the 30 stays: 50 is too large and 20 gives less.
        // With a gap of 10 none fits and the 20 wins. Equal values keep the earlier item.
        if ((fits && (!bestFits || value > bestValue)) || (!fits && !bestFits && value < bestValue))
            best = asset.get();
    }
    return best;
}

// Opens a screen from the menu bar. When the view does not list the button it only waits, and the
// main screen decides afresh on its next turn.
BotAction Command(const GameView& view, int index, const char* what) {
    engine::Node* item = view.main->GetMenuBar()->GetCommandItem(index);
    if (const Button* button = ButtonFor(view, item)) {
        BotAction action = Press(*button);
        action.what = what;
        return action;
    }
    return Wait(5);
}

}  // namespace

// The invisible button over a list entry's card: tagged with the entry's index.
const Button* SlotButton(const GameView& view, const ItemLayerBase& layer, int index) {
    // Tag and empty caption do not single out a card, as the use and page buttons can match both,
    // so those three are ruled out by identity.
    for (const Button& button : view.buttons) {
        const engine::Node* node = button.node;
        if (node->GetTag() != index || !button.caption.empty()) continue;
        if (node == layer.GetUseButton() || node == layer.GetPrevButton() || node == layer.GetNextButton())
            continue;
        return &button;
    }
    return nullptr;
}

// The empty-text test matters: a key without text would otherwise match the first picture button,
// whose caption is empty too. The pointer lives only as long as the view's button list.
const Button* ButtonWithKey(const GameView& view, const char* key) {
    const std::string& text = GameState::getInstance().GetSystemString(key);
    for (const Button& button : view.buttons) {
        if (!text.empty() && button.caption == text) return &button;
    }
    return nullptr;
}

// Accepts null and then finds nothing, so callers can hand over a layer's getter result unchecked.
const Button* ButtonFor(const GameView& view, const engine::Node* node) {
    for (const Button& button : view.buttons) {
        if (node != nullptr && button.node == node) return &button;
    }
    return nullptr;
}

BotAction Press(const Button& button, int wait) {
    BotAction action;
    action.kind = BotAction::Kind::Tap;
    action.at = button.centre;
    action.frames = wait;
    action.what = button.caption.empty() ? "a picture button" : "\"" + button.caption + "\"";
    return action;
}

BotAction Wait(int frames) {
    BotAction action;
    action.frames = frames;
    action.what = "waiting";
    return action;
}

BotAction SteadyPolicy::Choose(const GameView& view, std::mt19937& random) {
    BotAction action;
    if (SpeedUp(view, action)) return action;
    if (chooseDifficulty_ && difficulty_.Choose(view, action)) return action;
    if (view.keyboard) {
        action.kind = BotAction::Kind::Type;
        action.text = "Steady";
        action.frames = 3;
        action.what = "typing the name";
        // Remembered so that the name screen presses OK next instead of opening the editor again.
        named_ = true;
        return action;
    }
    const std::string screen = FrontScreen(view);
    GameData* game = GameState::getGame();
    if (view.day != day_) {
        // A new day allows one more look into the shop.
        day_ = view.day;
        shopped_ = false;
    }
    const Button* chosen = nullptr;
    if (screen == "Title") {
        // Back at the title a new run may begin, so an old errand is dropped and the name has to
        // be typed again.
        errand_ = Errand::None;
        named_ = false;
        chosen = ButtonWithKey(view, "START");
        if (!chosen) chosen = ButtonWithKey(view, "GAME_LOAD");
    } else if (screen == "InputName") {
        chosen = ButtonWithKey(view, named_ ? "OK" : "EDIT");
    } else if (screen == "Contract") {
        chosen = ButtonWithKey(view, "PUSH_STAMP");
    } else if (screen == "GameMain" && game && view.main) {
        return OnMainScreen(view, *game);
    } else if ((screen == "EventCard" || screen == "EventLayer" || screen == "VsLayer" ||
                screen == "RelativeLayer") &&
               game && view.main) {
        return OnEventScreen(view, *game);
    } else if (screen == "SkillLayer" && game && view.main) {
        return OnSkills(view, *game);
    } else if (screen == "ItemLayer" && game && view.main) {
        return OnItems(view, *game);
    } else if ((screen == "ShoppingLayer" || (screen == "engine::Menu" && OpenShop(view))) && game &&
               view.main) {
        // The shop, or its count dialog (a bare button group in front).
        return OnShop(view, *game);
    } else if (screen == "engine::Menu" && view.eventType >= 0 && game && view.main) {
        // A button group straight on the event screen: the ways to finish the boss.
        return OnEventScreen(view, *game);
    } else if (screen == "ResultLayer" && game) {
        // The same test answers the court question on the event screen.
        chosen = ButtonWithKey(view, ShouldSue(*game, target_) ? "RESULT_ACCUSE" : "RESULT_CONTINUE");
    } else if (screen == "CustomMessageBox") {
        return OnMessageBox(view);
    } else if (screen == "SystemLayer" || screen == "System") {
        chosen = ButtonWithKey(view, "BACK");
    } else if (screen == "Tomb") {
        chosen = ButtonWithKey(view, "BACK_TO_TITLE");
    }
    // Reached by screens without a rule, and by those above whose own button was not in view.
    if (!chosen) chosen = ButtonWithKey(view, "OK");
    if (!chosen) chosen = ButtonWithKey(view, "CLOSE");
    if (chosen) return Press(*chosen);
    for (const Button& button : view.buttons) {
        if (IsHarmless(button)) return Press(button);
    }
    if (view.animating) return Wait(5);
    // Nothing to press and nothing moving: half the time a tap in the middle, in case the screen
    // waits for one.
    return Chance(random, 0.5) ? TapMiddle() : Wait(10);
}

BotAction SteadyPolicy::OnMainScreen(const GameView& view, GameData& game) {
    // Cleared first, so an errand that was never finished cannot steer a later visit to the bag.
    // The checks below run in order of priority, and each asks for an owned item before opening
    // the bag, which would otherwise be opened and closed for ever.
    errand_ = Errand::None;
    if (NextSkill(game, target_) != nullptr) {
        errand_ = Errand::LearnSkill;
        return Command(view, kSkillCommand, "the skills button");
    }
    if (game.GetPlayerAsset(GameData::ASSET_HEALTH) < kWeak * game.GetHealthMax() &&
        OwnedItem(game, ITEM_EFFECT_HP)) {
        errand_ = Errand::Heal;
        return Command(view, kItemCommand, "the bag, for medicine");
    }
    // Half hungry is enough: with a maximum of 100 he eats from 50 on.
    if (game.GetPlayerAsset(GameData::ASSET_HUNGRY) * 2 >= game.GetHungryMax() &&
        OwnedItem(game, ITEM_EFFECT_FOOD)) {
        errand_ = Errand::Eat;
        return Command(view, kItemCommand, "the bag, for food");
    }
    if (OwnedItem(game, ITEM_EFFECT_EXTRA)) {
        errand_ = Errand::Read;
        return Command(view, kItemCommand, "the bag, for a book");
    }
    // On the bare main screen, never in a confrontation: there the letter is refused.
    if (target_ == kLetterEnding && OwnedItem(game, ITEM_EFFECT_LETTER) && view.bareScene) {
        errand_ = Errand::SendLetter;
        return Command(view, kItemCommand, "the bag, for the letter");
    }
    return Wait(10);
}

// Selects the skill's icon on one call and presses the level button on a later one. The errand
// stays set, so he goes on to the next skill in the plan and closes the layer once none is left.
BotAction SteadyPolicy::OnSkills(const GameView& view, GameData& game) {
    SkillLayer* layer = view.main->GetSkillLayer();
    Skill* target = errand_ == Errand::LearnSkill ? NextSkill(game, target_) : nullptr;
    const Button* close = ButtonWithKey(view, "CLOSE");
    if (target == nullptr || layer == nullptr) return close ? Press(*close) : Wait(5);
    if (layer->GetSelectedSkill() == target) {
        if (const Button* learn = ButtonFor(view, layer->GetLevelUpButton())) return Press(*learn, 5);
        return close ? Press(*close) : Wait(5);
    }
    engine::Node* icon = layer->GetIcon(target);
    if (const Button* button = ButtonFor(view, icon)) return Press(*button, 3);
    if (icon == nullptr) return close ? Press(*close) : Wait(5);
    // Off the window: drag the tree so the icon comes to the middle, a screen at a time.
    engine::Size size = icon->GetContentSize();
    engine::Vec2 at = icon->ConvertToWorldSpace({size.width / 2, size.height / 2});
    float middle = engine::Director::Get().GetVisibleSize().height / 2;
    // With a middle of 480 and the icon at 1200 the wanted move is -720, cut to -400: the drag
    // runs from 480 to 80, and later calls cover the rest.
    float move = std::clamp(middle - at.y, -400.0f, 400.0f);
    BotAction drag;
    drag.kind = BotAction::Kind::Drag;
    drag.at = {320, middle};
    drag.to = {320, middle + move};
    drag.frames = 3;
    drag.what = "dragging the skill tree";
    return drag;
}

BotAction SteadyPolicy::OnItems(const GameView& view, GameData& game) {
    ItemLayer* layer = view.main->GetItemLayer();
    const Button* close = ButtonWithKey(view, "CLOSE");
    // Without one of these four errands the bag is taken to be open for an excuse, where the doll
    // is wanted.
    ItemEffect wanted = errand_ == Errand::Heal         ? ITEM_EFFECT_HP
                        : errand_ == Errand::Eat        ? ITEM_EFFECT_FOOD
                        : errand_ == Errand::Read       ? ITEM_EFFECT_EXTRA
                        : errand_ == Errand::SendLetter ? ITEM_EFFECT_LETTER
                                                        : ITEM_EFFECT_DOLL;
    const ItemAsset* item = OwnedItem(game, wanted);
    if (layer == nullptr || item == nullptr ||
        (errand_ == Errand::None && layer->GetType() == ItemLayer::TYPE_MAIN)) {
        errand_ = Errand::None;
        return close ? Press(*close) : Wait(5);
    }
    const std::vector<ItemAsset*>& items = layer->GetItems();
    auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return close ? Press(*close) : Wait(5);
    // The index counts in the layer's list, not the game's bag, because slots are tagged by the
    // former.
    int index = static_cast<int>(found - items.begin());
    if (layer->GetSelectedAsset() == item) {
        // Dropped before the item is used: each errand uses one item, and the main screen judges
        // whether another is needed.
        errand_ = Errand::None;
        if (const Button* use = ButtonFor(view, layer->GetUseButton())) return Press(*use, 5);
        return close ? Press(*close) : Wait(5);
    }
    if (const Button* slot = SlotButton(view, *layer, index)) return Press(*slot, 2);
    // On another page.
    int page = index / ItemLayer::kPerPage;
    // Turns one page per call. With four entries to a page, index 9 lies on page 2, counted from
    // 0.
    engine::MenuItem* turn = page > layer->GetPage() ? layer->GetNextButton() : layer->GetPrevButton();
    if (const Button* button = ButtonFor(view, turn)) return Press(*button, 2);
    return close ? Press(*close) : Wait(5);
}

// The questions a careful worker meets: he agrees to what he asked for (a trial he chose),
// and says no to everything else (quitting, giving up).
BotAction SteadyPolicy::OnMessageBox(const GameView& view) {
    // The order decides: a box with both OK and CANCEL gets OK, one with YES and NO gets NO.
    for (const char* key : {"OK", "NO", "CANCEL", "CLOSE"}) {
        if (const Button* button = ButtonWithKey(view, key)) return Press(*button);
    }
    return view.buttons.empty() ? Wait(5) : Press(view.buttons.front());
}

}  // namespace bot
