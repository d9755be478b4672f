#pragma once
// A sensible player: starts a new game (on the difficulty asked for, chosen on the settings
// page first) and names the worker, lets the day run at speed 3, eats and takes medicine
// from his bag when hungry or weak, learns the next skill of a plan whenever the points
// allow, answers every card the way a careful worker would, tries to leave at six when an
// excuse has good odds, and takes the boss to court once the verdict is certain. He never
// gives up, never quits to the title and never steals.
//
// Without a target he follows one habit (health and cooking first, then the law and the
// excuses, and sues at the first certain verdict). Aiming at an ending (steady_aim.h) he
// plans his skills for it, sews dolls on his days off, puts money above a week's living
// into shares, stockpiles medicine late in the year, saves for the letter when that is his
// ending, and sues only for his ending.
//
// He reads the screens the way the bot's eyes give them (GameView) and the run's numbers,
// and presses only buttons that can be pressed; screens he has no rule for get the first
// harmless button, or a tap in the middle.
#include <functional>
#include <string>
#include <vector>

#include "policy.h"

class GameData;
class GameMain;
class Item;
class ItemLayerBase;
class ShoppingLayer;
class Skill;

namespace bot {

class SteadyPolicy : public Policy {
  public:
    explicit SteadyPolicy(const PolicyOptions& options = {})
        : target_(options.target),
          difficulty_(options.difficulty),
          chooseDifficulty_(options.chooseDifficulty) {}
    const char* Name() const override { return "steady"; }
    BotAction Choose(const GameView& view, std::mt19937& random) override;

    // The next level of the plan for `target` (-1: the habit) that can be learned now, or
    // null (steady_skills.cpp).
    static Skill* NextSkill(const GameData& game, int target = -1);
    // The best chance, 0 to 1, of the excuses the worker has for the boss now
    // (steady_events.cpp).
    static double BestExcuseChance(const GameData& game, const GameMain* main);
    // Whether the weekly account should send the boss to court.
    static bool ShouldSue(const GameData& game, int target = -1);
    // The day off's action (a weekend::Action): a look into the shop first (unless `shopped`
    // today), then sleep when weak and short of medicine; aiming, dolls sewn on Saturdays
    // (or whenever few are left) and medicine made late in the year, the side job while
    // saving for the letter; else the side job, or rest once money is plentiful.
    static int WeekendChoice(const GameData& game, bool sick, bool shopped, int target = -1);

    // The price the shop asks for one unit.
    using PriceOf = std::function<int(const Item&)>;
    // What to buy next of `offers`, or null when the bag holds enough or money is short
    // (steady_shopping.cpp).
    static const Item* ShoppingWish(const GameData& game, const std::vector<Item*>& offers,
                                    const PriceOf& price, int target = -1);
    // The health the medicine in the bag would restore.
    static int HealthInBag(const GameData& game);
    // The health a working week takes from him at the desk and the dinners, less his sleep.
    static int WeekOfWear(const GameData& game);
    // A week's meals, fares, taxis and house fee at today's prices.
    static int WeekOfLiving(const GameData& game);

  private:
    enum class Errand { None, LearnSkill, Heal, Eat, Read, SendLetter };

    BotAction OnMainScreen(const GameView& view, GameData& game);
    BotAction OnSkills(const GameView& view, GameData& game);
    BotAction OnItems(const GameView& view, GameData& game);
    BotAction OnMessageBox(const GameView& view);
    // steady_shopping.cpp
    BotAction OnShop(const GameView& view, GameData& game);
    // steady_events.cpp
    BotAction OnEventScreen(const GameView& view, GameData& game);
    BotAction OnCard(const GameView& view, GameData& game);
    BotAction OnExcuses(const GameView& view, GameData& game);
    int CardAnswer(int eventType, const GameData& game, const GameMain* main) const;

    int target_ = -1;
    DifficultyChooser difficulty_;
    bool chooseDifficulty_ = false;
    Errand errand_ = Errand::None;
    bool named_ = false;
    bool shopped_ = false;  // the shop has been seen today (a day off, the merchant)
    int day_ = -1;
};

// A button the policy wants: the one showing the text of `key` in the current language.
const Button* ButtonWithKey(const GameView& view, const char* key);
// The button for a node, when it can be pressed.
const Button* ButtonFor(const GameView& view, const engine::Node* node);
// The button over entry `index` of a paged list, when it is on the page shown.
const Button* SlotButton(const GameView& view, const ItemLayerBase& layer, int index);
// The shop over the event screen, when it is open.
ShoppingLayer* OpenShop(const GameView& view);
BotAction Press(const Button& button, int wait = 3);
BotAction Wait(int frames);

}  // namespace bot
