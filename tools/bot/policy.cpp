/*
 * Turns a game's spec into a player and holds what the players share. The spec becomes options,
 * the options go to the policy picked by name, and both policies draw names, whole numbers and
 * odds through the helpers at the end. The difficulty chooser spreads its work over several calls,
 * one press each, and remembers between them that it opened the settings itself.
 */
#include "policy.h"

#include <vector>

#include "bot_game.h"
#include "content/game_setting.h"
#include "content/game_state.h"
#include "random_policy.h"
#include "steady_policy.h"

namespace bot {

PolicyOptions PolicyOptionsOf(const GameSpec& spec) {
    PolicyOptions options;
    options.difficulty = spec.difficulty == "relaxed" ? Difficulty::Relaxed : Difficulty::Normal;
    // The careful player always plays what he was asked to; the random one only goes out
    // of his way for Relaxed, and may find the choice by himself.
    options.chooseDifficulty = spec.policy == "steady" || options.difficulty == Difficulty::Relaxed;
    options.target = spec.target;
    return options;
}

std::unique_ptr<Policy> MakePolicy(const std::string& name, const PolicyOptions& options) {
    if (name == "random") return std::make_unique<RandomPolicy>(options);
    if (name == "steady") return std::make_unique<SteadyPolicy>(options);
    return nullptr;
}

// Title, wanted difficulty not set: press SYSTEM. Settings: press the wanted difficulty's button,
// and once the setting matches, BACK. Without visiting_, settings opened for another reason would
// be left alone, as they should be.
bool DifficultyChooser::Choose(const GameView& view, BotAction& action) {
    const bool chosen = GameSetting::getInstance().GetDifficulty() == wanted_;
    // The settings scene, whatever its page shows over it.
    const bool onSettings = view.front.rfind("System", 0) == 0;
    const Button* button = nullptr;
    if (onSettings && visiting_) {
        button = ButtonWithKey(view, chosen ? "BACK" : DifficultyNameKey(wanted_));
        if (chosen) visiting_ = false;
    } else if (!chosen && view.front == "Title") {
        button = ButtonWithKey(view, "SYSTEM");
        // Only a press that can really be made starts a visit.
        visiting_ = button != nullptr;
    }
    if (button == nullptr) return false;
    action = Press(*button, 5);
    action.what += " (for the difficulty)";
    return true;
}

const std::string& RandomName(std::mt19937& random) {
    static const std::vector<std::string> names = {
        "김철수",
        "이영희",
        "박",
        "Kim",
        "John Smith",
        "たなか",
        "山田太郎",
        "A",
        "  spaced  ",
        "아주아주아주아주긴이름입니다요",
        "Bartholomew-Featherstonehaugh",
        "x1",
        "최고의직장인",
        "ﾃｽﾄ",
    };
    return names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)];
}

// An empty or reversed range gives lowest without a draw, since the distribution requires lowest
// <= highest.
int Uniform(std::mt19937& random, int lowest, int highest) {
    if (highest <= lowest) return lowest;
    return std::uniform_int_distribution<int>(lowest, highest)(random);
}

bool Chance(std::mt19937& random, double probability) {
    return std::uniform_real_distribution<double>(0, 1)(random) < probability;
}

}  // namespace bot
