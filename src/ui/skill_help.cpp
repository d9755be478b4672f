/*
 * Fills in the numbers of a skill's help text. HelpNumber looks for the skill first in a table of
 * level rules, then among those whose number comes from the game or a formula of their own.
 * SkillHelpBody puts the result into the text, and SkillHelpText adds a heading with name and
 * level.
 */
#include "ui/skill_help.h"

#include <cstring>

#include "content/game_state.h"
#include "content/skill_data.h"
#include "content/text_assembly.h"
#include "state/game_data.h"
#include "state/skill.h"

namespace {

std::string Money(int amount) {
    return GameState::MoneyUnit(amount, GameState::SIGN_NONE);
}

// What "{NUMBER}" becomes for a skill, as text; false for a skill whose help has none.
bool HelpNumber(const char* id, int level, const GameData& game, std::string& number) {
    struct LevelRule {
        const char* id;
        int base, perLevel, divisor;
    };
    // The numbers that follow from the level alone: base + perLevel × level / divisor.
    static const LevelRule kLevelRules[] = {
        {"S_RUNNING", 10, -2, 1},  {"S_REBIRTH", 100, 2, 1},
        {"S_TRADE", 0, 5, 1},      {"S_STOMACH", 0, 1, 1},
        {"S_WATER", 0, 1, 1},      {"S_SLEEP", 1, 1, 2},
        {"S_OA", 0, 1, 2},         {"S_SWEEP", 0, 1, 1},
        {"S_MEDICINE", 0, 4, 1},   {"S_UPGRADE_MEDICINE", 0, 10, 1},
        {"S_SAVE_MONEY", 0, 1, 1},
    };
    for (const LevelRule& rule : kLevelRules) {
        if (std::strcmp(id, rule.id) == 0) {
            // Multiplies before dividing, in whole numbers: S_RUNNING at level 3 gives 10 - 6 = 4,
            // and S_SLEEP at level 3 gives 1 + 3 / 2 = 2.
            number = Number2String(rule.base + rule.perLevel * level / rule.divisor);
            return true;
        }
    }
    // Compares whole ids, so S_LAW does not match S_LAWYER.
    auto is = [id](const char* other) { return std::strcmp(id, other) == 0; };
    if (is("S_HEALTH")) {
        number = Number2String(game.GetHealthMax());
    } else if (is("S_DRIP")) {
        number = Number2String(game.GetHungryMax());
    } else if (is("S_COOKING")) {
        number = Money(game.GetMealCost());
    } else if (is("S_WORK_LAW")) {
        number = Money(game.GetPay());
    } else if (is("S_LAW") || is("S_MIND_CONTROL") || is("S_LAWYER")) {
        number = Number2String(GameData::GetTrialWinRate());
    } else if (is("S_ALBA")) {
        // Level 3 gives 100 + 60 = 160.
        number = Money(100 + 20 * level);
    } else if (is("S_STEAL")) {
        number = Money(game.GetStealMoney());
    } else if (is("S_BUY_LOAN")) {
        number = Money(game.GetKalvexa());
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string SkillHelpBody(const Skill& skill, const GameData& game) {
    const SkillData* data = skill.GetData();
    std::string text = data->GetHelp();
    std::string number;
    // When there is no number, the text stays as it was.
    if (HelpNumber(data->GetID(), skill.GetLevel(), game, number)) ReplaceString(text, "{NUMBER}", number);
    // This help has a second placeholder: at level 3, {NUMBER} is 3 and {MONEY} is the amount 300.
    if (std::strcmp(data->GetID(), "S_SAVE_MONEY") == 0)
        ReplaceString(text, "{MONEY}", Money(100 * skill.GetLevel()));
    return text;
}

std::string SkillHelpText(const Skill& skill, const GameData& game) {
    const SkillData* data = skill.GetData();
    // Level 2 of 5 reads "Lv.2/5" after the name, in brackets on a line of its own.
    return "[" + std::string(data->GetName()) + " Lv." + Number2String(skill.GetLevel()) + "/" +
           Number2String(data->GetMax()) + "]\n" + SkillHelpBody(skill, game);
}
