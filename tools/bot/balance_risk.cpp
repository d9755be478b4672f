/*
 * Works out the risk figures of the report: a weekly hazard curve, the share of games that reached
 * their target, and the weeks of death by cause. Shares pass through AddShare, which puts a Wilson
 * band beside them, and medians and quartiles come from Percentile in balance_report.h. Failed
 * games are treated differently by section: the hazard curve leaves them out, while the target
 * share keeps them in its denominator.
 */
#include "balance_risk.h"

#include <cmath>
#include <map>

#include "balance_report.h"

namespace bot {
namespace {

// The normal quantile of a two-sided 95% band.
constexpr double kZ = 1.959963984540054;

// The week a game ended in: day 0 to 6 is week 1.
int EndWeek(const GameResult& result) {
    return result.days / 7 + 1;
}

// Games that quit or ran out of time still count: they are at risk up to the week they stopped in
// and then leave without a death.
bool Counts(const GameResult& result) {
    return result.outcome != GameResult::Outcome::Failure;
}

// The share of `hits` in `trials` under `key`, with its band as "low" and "high".
void AddShare(Json::Value& value, const char* key, int hits, int trials) {
    auto [low, high] = WilsonInterval(hits, trials);
    value[key] = trials > 0 ? static_cast<double>(hits) / trials : 0.0;
    value["low"] = low;
    value["high"] = high;
}

}  // namespace

std::pair<double, double> WilsonInterval(int hits, int trials) {
    if (trials <= 0) return {0, 0};
    const double n = trials, p = hits / n, z2 = kZ * kZ;
    // 5 hits in 10 give a centre of 0.5 and a half width of about 0.263, so 0.237 to 0.763; 0 in
    // 10 still leaves room up to about 0.278.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Json::Value HazardByWeek(const std::vector<GameResult>& results) {
    int lastWeek = 0;
    for (const GameResult& result : results) {
        if (Counts(result)) lastWeek = std::max(lastWeek, EndWeek(result));
    }
    Json::Value weeks(Json::arrayValue);
    for (int week = 1; week <= lastWeek; ++week) {
        int atRisk = 0, deaths = 0;
        for (const GameResult& result : results) {
            // With deaths in weeks 2 and 3 and a quit in week 3, week 2 has 3 at risk and 1 death,
            // and week 3 has 2 at risk and 1 death.
            if (!Counts(result) || EndWeek(result) < week) continue;
            ++atRisk;
            deaths += result.outcome == GameResult::Outcome::Death && EndWeek(result) == week ? 1 : 0;
        }
        Json::Value entry(Json::objectValue);
        entry["week"] = week;
        entry["atRisk"] = atRisk;
        entry["deaths"] = deaths;
        AddShare(entry, "risk", deaths, atRisk);
        weeks.append(entry);
    }
    return weeks;
}

Json::Value TargetReport(const std::vector<GameResult>& results) {
    // The first game's target stands for the whole batch, so the results must share one.
    if (results.empty() || results.front().target < 0) return Json::Value();
    const int target = results.front().target;
    int reached = 0;
    std::vector<double> weeks;
    for (const GameResult& result : results) {
        if (result.outcome != GameResult::Outcome::Ending || result.ending != target) continue;
        ++reached;
        weeks.push_back(result.Weeks());
    }
    const int games = static_cast<int>(results.size());
    Json::Value value(Json::objectValue);
    value["ending"] = target;
    value["games"] = games;
    value["reached"] = reached;
    AddShare(value, "share", reached, games);
    // Null when no game reached it, as Percentile's 0 for an empty list would read as a week.
    value["medianWeek"] = weeks.empty() ? Json::Value() : Json::Value(Percentile(weeks, 0.5));
    return value;
}

Json::Value DeathWeeksByCause(const std::vector<GameResult>& results) {
    std::map<int, std::vector<double>> weeks;
    for (const GameResult& result : results) {
        if (result.outcome == GameResult::Outcome::Death) weeks[result.deathCause].push_back(result.Weeks());
    }
    Json::Value value(Json::objectValue);
    // A cause gets its key only together with its first week, so no spread here is empty.
    for (const auto& [cause, spread] : weeks) {
        Json::Value entry(Json::objectValue);
        entry["deaths"] = static_cast<Json::UInt64>(spread.size());
        entry["p25"] = Percentile(spread, 0.25);
        entry["p50"] = Percentile(spread, 0.5);
        entry["p75"] = Percentile(spread, 0.75);
        value[std::to_string(cause)] = entry;
    }
    return value;
}

}  // namespace bot
