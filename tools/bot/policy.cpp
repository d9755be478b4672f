/*
 * Builds a policy from its name and supplies random draws, each taken from the generator the
 * caller passes in.
 */
#include "policy.h"

#include <vector>

#include "random_policy.h"
#include "steady_policy.h"

namespace bot {

std::unique_ptr<Policy> MakePolicy(const std::string& name) {
    if (name == "random") return std::make_unique<RandomPolicy>();
    if (name == "steady") return std::make_unique<SteadyPolicy>();
    return nullptr;
}

// The reference stays valid, as the list is static.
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

int Uniform(std::mt19937& random, int lowest, int highest) {
    // An empty or single-value range returns lowest without using up a draw; the distribution
    // requires lowest not above highest.
    if (highest <= lowest) return lowest;
    return std::uniform_int_distribution<int>(lowest, highest)(random);
}

bool Chance(std::mt19937& random, double probability) {
    // The draw lies in [0, 1), so probability 0 never succeeds and 1 does every time.
    return std::uniform_real_distribution<double>(0, 1)(random) < probability;
}

}  // namespace bot
