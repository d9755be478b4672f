/*
 * Turns a batch of game results into one JSON object. A single pass over the results fills
 * counters and lists of numbers, with failed games set aside early in that pass, and most sections
 * of the report are then built from what it gathered. Spread and ByWeek condense lists through
 * Percentile, while the target, hazard and death-week sections come from balance_risk.h, whose
 * functions read the whole batch again.
 */
#include "balance_report.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "balance_risk.h"

namespace bot {
namespace {

// Paired by index with kPercentileNames: Spread walks this array and takes the name at the same
// place, so both must grow or shrink together.
constexpr double kPercentiles[] = {0.1, 0.25, 0.5, 0.75, 0.9};
constexpr const char* kPercentileNames[] = {"p10", "p25", "p50", "p75", "p90"};
// Endings 0 (the year's end) to 10.
constexpr int kEndingCount = 11;

Json::Value Spread(const std::vector<double>& numbers) {
    Json::Value value(Json::objectValue);
    value["count"] = static_cast<Json::UInt64>(numbers.size());
    // An empty list yields only a count of 0, so a reader has to check the count before looking
    // for percentiles, mean, min or max.
    if (numbers.empty()) return value;
    for (size_t i = 0; i < std::size(kPercentiles); ++i)
        value[kPercentileNames[i]] = Percentile(numbers, kPercentiles[i]);
    double sum = 0;
    for (double n : numbers) sum += n;
    value["mean"] = sum / static_cast<double>(numbers.size());
    value["min"] = *std::min_element(numbers.begin(), numbers.end());
    value["max"] = *std::max_element(numbers.begin(), numbers.end());
    return value;
}

// The numbers become string keys, which JsonCpp keeps in text order, so "10" comes before "2" and
// a reader must look entries up by key.
Json::Value Counts(const std::map<int, int>& counts) {
    Json::Value value(Json::objectValue);
    for (const auto& [key, count] : counts) value[std::to_string(key)] = count;
    return value;
}

// Week by week, the spread over the games still alive at that week's start.
Json::Value ByWeek(const std::vector<GameResult>& results, std::vector<int> GameResult::*series) {
    Json::Value weeks(Json::arrayValue);
    // No last week is given: the loop ends at the first week that no series reaches. With series
    // of 3 and 5 entries, weeks 1 to 3 have a count of 2 and weeks 4 and 5 a count of 1. Failed
    // games are in here too.
    for (size_t week = 0;; ++week) {
        std::vector<double> numbers;
        for (const GameResult& result : results) {
            const std::vector<int>& values = result.*series;
            if (week < values.size()) numbers.push_back(values[week]);
        }
        if (numbers.empty()) break;
        Json::Value entry = Spread(numbers);
        entry["week"] = static_cast<Json::UInt64>(week + 1);
        weeks.append(entry);
    }
    return weeks;
}

}  // namespace

double Percentile(std::vector<double> numbers, double p) {
    if (numbers.empty()) return 0;
    std::sort(numbers.begin(), numbers.end());
    // The position may fall between two sorted entries: for {10, 20, 30, 40} and p = 0.25 it is
    // 0.75, which gives 10 + 10 * 0.75 = 17.5.
    double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(numbers.size() - 1);
    size_t below = static_cast<size_t>(std::floor(at));
    // At p = 1 `below` is already the last index, so the neighbour is held there rather than one
    // past the end.
    size_t above = std::min(below + 1, numbers.size() - 1);
    return numbers[below] + (numbers[above] - numbers[below]) * (at - static_cast<double>(below));
}

Json::Value BalanceReport(const std::vector<GameResult>& results, const BatchSpeed& speed) {
    Json::Value report(Json::objectValue);
    report["policy"] = results.empty() ? "" : results.front().policy;
    report["difficulty"] = results.empty() ? "normal" : results.front().difficulty;
    report["target"] = TargetReport(results);
    report["games"] = static_cast<Json::UInt64>(results.size());
    std::map<std::string, int> outcomes;
    std::map<int, int> endings, causes;
    std::map<std::string, int> skills;
    std::vector<double> weeks, weeksToDeath, weeksToEnding, levels;
    int trials = 0, won = 0, lost = 0, gamesWithTrial = 0;
    double gameWeeks = 0;
    Json::Value failures(Json::arrayValue);
    for (const GameResult& result : results) {
        ++outcomes[OutcomeName(result.outcome)];
        // Added ahead of the failure branch, since gameWeeks feeds the speed figures and a failed
        // game took time too.
        gameWeeks += result.Weeks();
        if (result.outcome == GameResult::Outcome::Failure) {
            Json::Value failure(Json::objectValue);
            failure["seed"] = result.seed;
            failure["kind"] = result.failureKind;
            failure["detail"] = result.failureDetail;
            failure["replay"] = result.replay;
            failures.append(failure);
            // A failed game adds nothing to the survival, skill and trial figures below, so its
            // cut-off length cannot skew them.
            continue;
        }
        weeks.push_back(result.Weeks());
        if (result.outcome == GameResult::Outcome::Death) {
            ++causes[result.deathCause];
            weeksToDeath.push_back(result.Weeks());
        }
        if (result.outcome == GameResult::Outcome::Ending) {
            ++endings[result.ending];
            weeksToEnding.push_back(result.Weeks());
        }
        levels.push_back(result.skillLevels);
        for (const auto& entry : result.skills) ++skills[entry.first];
        trials += result.trials;
        won += result.trialsWon;
        lost += result.trialsLost;
        gamesWithTrial += result.trials > 0 ? 1 : 0;
    }
    Json::Value outcomeCounts(Json::objectValue);
    for (const auto& [name, count] : outcomes) outcomeCounts[name] = count;
    report["outcomes"] = outcomeCounts;
    // Every one of the game's endings, reached or not, so an ending no game reaches shows
    // as a zero rather than going missing.
    for (int ending = 0; ending < kEndingCount; ++ending) endings.emplace(ending, 0);
    report["endings"] = Counts(endings);
    // Uses find rather than [], which would add a zero entry to outcomes for an outcome no game
    // had.
    auto count = [&outcomes](GameResult::Outcome outcome) {
        auto found = outcomes.find(OutcomeName(outcome));
        return found == outcomes.end() ? 0 : found->second;
    };
    const int endingsReached = count(GameResult::Outcome::Ending);
    const int finished = endingsReached + count(GameResult::Outcome::Death);
    // Only endings and deaths are in the denominator: 30 endings, 10 deaths and 5 quits give 0.75.
    report["endingShare"] = finished > 0 ? static_cast<double>(endingsReached) / finished : 0.0;
    report["deathCauses"] = Counts(causes);
    report["deathWeeksByCause"] = DeathWeeksByCause(results);
    report["hazard"] = HazardByWeek(results);
    report["weeksSurvived"] = Spread(weeks);
    report["weeksToDeath"] = Spread(weeksToDeath);
    report["weeksToEnding"] = Spread(weeksToEnding);
    report["moneyByWeek"] = ByWeek(results, &GameResult::weeklyMoney);
    report["unpaidByWeek"] = ByWeek(results, &GameResult::weeklyUnpaid);
    Json::Value skillReport(Json::objectValue);
    skillReport["levels"] = Spread(levels);
    Json::Value learned(Json::objectValue);
    for (const auto& [id, games] : skills) learned[id] = games;
    skillReport["gamesLearning"] = learned;
    report["skills"] = skillReport;
    Json::Value trialReport(Json::objectValue);
    trialReport["trials"] = trials;
    trialReport["won"] = won;
    trialReport["lost"] = lost;
    trialReport["gamesWithATrial"] = gamesWithTrial;
    report["trials"] = trialReport;
    report["failures"] = failures;
    Json::Value speedReport(Json::objectValue);
    speedReport["cpuSeconds"] = speed.cpuSeconds;
    speedReport["wallSeconds"] = speed.wallSeconds;
    speedReport["gameWeeks"] = gameWeeks;
    speedReport["gameWeeksPerCpuSecond"] = speed.cpuSeconds > 0 ? gameWeeks / speed.cpuSeconds : 0;
    // Failed games count here as well: 50 results in 120 wall seconds make 25 a minute.
    speedReport["gamesPerMinute"] =
        speed.wallSeconds > 0 ? static_cast<double>(results.size()) * 60 / speed.wallSeconds : 0;
    report["speed"] = speedReport;
    return report;
}

}  // namespace bot
