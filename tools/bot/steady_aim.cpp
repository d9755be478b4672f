#include "steady_aim.h"

#include <cstring>

#include "events/trial.h"
#include "state/game_data.h"

namespace bot {
namespace {

// The trial's win rate at which a worker sues: a sure verdict.
constexpr int kSureTrial = 100;
// The first ending's race: the law's ten levels cost 375 points, six weeks of all he earns,
// and a thousand is owed by the seventh. At the last weekly account before that he sues
// with the odds he has, if the law gives him three chances in four.
constexpr int kLastChanceTrial = 75;

// The aimless steady player's plan: cheaper meals first (every level of cooking saves a
// meal's worth a day), the excuse that gets him out of the office on time, the office work
// that takes the first rise of the work load (the dung of week 9) off the desk, then the law
// that makes the trial certain; after the trial's odds are in, more health and pay.
const std::vector<PlanStep> kHabit = {
    {"S_LIFE", 1},     {"S_COOKING", 2}, {"S_KNOWLEDGE", 1}, {"S_ACTING", 2},   {"S_COOKING", 5},
    {"S_OA", 2},       {"S_LAW", 5},     {"S_WORK_LAW", 1},  {"S_LAWYER", 5},   {"S_ACTING", 4},
    {"S_PHYSICAL", 1}, {"S_HEALTH", 4},  {"S_OA", 4},        {"S_WORK_LAW", 5}, {"S_HEALTH", 10},
    {"S_SWEEP", 1},    {"S_SLEEP", 4},   {"S_STOMACH", 5},   {"S_ACTING", 5},
};

// Cheap levels that pay for themselves at once: meals (free at the fifth level of cooking,
// which leaves money for books), the excuse of the first weeks and the office work that
// takes the dung of week 9 off the desk; then the dolls that get him out at six every time.
const std::vector<PlanStep> kOpening = {{"S_LIFE", 1},   {"S_COOKING", 2}, {"S_KNOWLEDGE", 1},
                                        {"S_ACTING", 2}, {"S_COOKING", 5}, {"S_OA", 2},
                                        {"S_SWEEP", 1},  {"S_SEWING", 3}};
// A certain verdict: the law and the lawyer, 100 together.
const std::vector<PlanStep> kLaw = {{"S_LAW", 5}, {"S_WORK_LAW", 1}, {"S_LAWYER", 5}};
// The pay that makes the unpaid wages grow faster: 400 a week instead of 200.
const std::vector<PlanStep> kPay = {{"S_WORK_LAW", 5}};
// What keeps him alive: more health, a lighter desk, dolls that get him out at six every
// time, sleep and meals that heal, medicine he makes himself, fewer illnesses.
const std::vector<PlanStep> kSurvival = {
    {"S_PHYSICAL", 1},         {"S_HEALTH", 4},    {"S_OA", 4},       {"S_SWEEP", 1},   {"S_SEWING", 3},
    {"S_COOKING", 5},          {"S_SLEEP", 4},     {"S_HEALTH", 10},  {"S_STOMACH", 5}, {"S_MEDICAL", 1},
    {"S_MEDICINE", 3},         {"S_WELL", 3},      {"S_IMMUNITY", 3}, {"S_ACTING", 5},  {"S_SWEEP", 3},
    {"S_UPGRADE_MEDICINE", 5}, {"S_AUTO_ITEM", 1}, {"S_RUNNING", 5},  {"S_WATER", 3},   {"S_DRIP", 3},
};

// The chain each ending's way asks for, after the law.
std::vector<PlanStep> ChainTo(int target) {
    switch (target) {
        case 4:
            return {{"S_Z_CRIME", 1}, {"S_THREAT", 1}, {"S_NOTIFICATION", 1}, {"S_GANG", 3}};
        case 5:
            return {{"S_PHYSICAL", 1}, {"S_HEALTH", 1}, {"S_WRESTLING", 3}};
        case 6:
            return {{"S_PHYSICAL", 1}, {"S_HEALTH", 1}, {"S_WRESTLING", 1}, {"S_CHAIN", 3}};
        case 7:
            return {{"S_MONEY", 1}, {"S_SAVE_MONEY", 1}, {"S_BUY_LOAN", 5}, {"S_BUY_COMPANY", 3}};
        case 8:
            return {{"S_OA", 1}, {"S_SPACESHIP", 3}};
        default:
            return {};
    }
}

std::vector<PlanStep> Join(std::initializer_list<std::vector<PlanStep>> parts) {
    std::vector<PlanStep> plan;
    for (const std::vector<PlanStep>& part : parts) plan.insert(plan.end(), part.begin(), part.end());
    return plan;
}

std::vector<PlanStep> MakePlan(int target) {
    switch (target) {
        case kYearsEnd:
            return Join({kOpening, kSurvival});
        case 1:
            // The trial before a thousand is owed: the law before anything else, and no more
            // pay than the lawyer's road asks for.
            return Join({{{"S_KNOWLEDGE", 1}, {"S_ACTING", 1}, {"S_LAW", 5}, {"S_Z_CRIME", 1}},
                         kLaw,
                         kOpening,
                         kSurvival});
        case 2:
        case 3:
            return Join({kOpening, kLaw, kSurvival});
        case kLetterEnding:
            return Join({{{"S_KNOWLEDGE", 1}, {"S_LAW", 3}}, kOpening, kSurvival});
        case 10:
            // The mind control counts in court as the lawyer does: the law and it make 100.
            return Join({kOpening,
                         {{"S_LAW", 5},
                          {"S_WORK_LAW", 5},
                          {"S_PSYCHIC", 1},
                          {"S_TELEPORT", 1},
                          {"S_MIND_CONTROL", 5},
                          {"S_CHANGE_BRAIN", 3}},
                         kSurvival});
        default:
            return Join({kOpening, kLaw, kPay, ChainTo(target), kSurvival});
    }
}

}  // namespace

const std::vector<PlanStep>& PlanFor(int target) {
    static const std::vector<std::vector<PlanStep>> plans = [] {
        std::vector<std::vector<PlanStep>> made;
        for (int ending = 0; ending < kEndingCount; ++ending) made.push_back(MakePlan(ending));
        return made;
    }();
    if (target < 0 || target >= kEndingCount) return kHabit;
    return plans[static_cast<size_t>(target)];
}

const FinishWay* WayTo(int target) {
    for (const FinishWay& way : kFinishWays) {
        if (way.ending == target) return &way;
    }
    return nullptr;
}

bool SueFor(const GameData& game, int target) {
    const int rate = GameData::GetTrialWinRate();
    const int owed = game.GetKalvexa();
    if (rate < kSureTrial && target != 1) return false;
    if (target < 0) return owed >= kFinishWays[0].kalvexa;  // certain, and a way to finish him
    if (target == 1) {
        const bool lastChance = owed + game.GetPay() >= kFinishWays[0].kalvexa;
        return owed < kFinishWays[0].kalvexa &&
               (rate >= kSureTrial || (lastChance && rate >= kLastChanceTrial));
    }
    const FinishWay* way = WayTo(target);
    if (way == nullptr) return false;
    return owed >= way->kalvexa && (way->skill == nullptr || game.IsSkillMaster(way->skill));
}

}  // namespace bot
