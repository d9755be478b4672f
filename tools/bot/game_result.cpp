/*
 * Turns a GameResult into JSON and back, the form in which the batch runner reads what a game's
 * process wrote. ToJson and FromJson must agree on the field names, and both go through
 * OutcomeName, so its words are part of the file format. Reading is strict about the seed and the
 * outcome and more lenient about the rest: a missing list or map comes back empty.
 */
#include "game_result.h"

#include <cstdlib>

namespace bot {
namespace {

Json::Value Numbers(const std::vector<int>& numbers) {
    Json::Value array(Json::arrayValue);
    for (int n : numbers) array.append(n);
    return array;
}

std::vector<int> NumbersOf(const Json::Value& array) {
    std::vector<int> numbers;
    if (!array.isArray()) return numbers;
    // An entry that is not an int becomes 0 instead of being dropped, so later weeks keep their
    // place: [100, "x", 300] gives 100, 0, 300.
    for (const Json::Value& n : array) numbers.push_back(n.isInt() ? n.asInt() : 0);
    return numbers;
}

}  // namespace

const char* OutcomeName(GameResult::Outcome outcome) {
    switch (outcome) {
        case GameResult::Outcome::Death:
            return "death";
        case GameResult::Outcome::Ending:
            return "ending";
        case GameResult::Outcome::Quit:
            return "quit";
        case GameResult::Outcome::Unfinished:
            return "unfinished";
        case GameResult::Outcome::Failure:
            return "failure";
    }
    // Reached by a value outside the enum. The switch has no default, so a compiler can warn when
    // a new outcome lacks a name.
    return "unfinished";
}

Json::Value ToJson(const GameResult& result) {
    Json::Value value(Json::objectValue);
    value["seed"] = result.seed;
    value["policy"] = result.policy;
    value["difficulty"] = result.difficulty;
    value["target"] = result.target;
    value["outcome"] = OutcomeName(result.outcome);
    value["deathCause"] = result.deathCause;
    value["ending"] = result.ending;
    value["days"] = result.days;
    value["weeklyMoney"] = Numbers(result.weeklyMoney);
    value["weeklyUnpaid"] = Numbers(result.weeklyUnpaid);
    value["skillLevels"] = result.skillLevels;
    Json::Value skills(Json::objectValue);
    for (const auto& [id, level] : result.skills) skills[id] = level;
    value["skills"] = skills;
    value["trials"] = result.trials;
    value["trialsWon"] = result.trialsWon;
    value["trialsLost"] = result.trialsLost;
    Json::Value events(Json::objectValue);
    // JSON keys are strings, so event type 12 is stored as "12" and turned back into a number by
    // FromJson.
    for (const auto& [type, count] : result.events) events[std::to_string(type)] = count;
    value["events"] = events;
    value["frames"] = static_cast<Json::Int64>(result.frames);
    value["taps"] = static_cast<Json::Int64>(result.taps);
    Json::Value screens(Json::objectValue);
    for (const auto& [screen, taps] : result.tapsByScreen) screens[screen] = taps;
    value["tapsByScreen"] = screens;
    value["cpuSeconds"] = result.cpuSeconds;
    // Other outcomes leave these out, and FromJson then reads the missing fields as empty strings.
    if (result.outcome == GameResult::Outcome::Failure) {
        value["failureKind"] = result.failureKind;
        value["failureDetail"] = result.failureDetail;
        value["replay"] = result.replay;
    }
    return value;
}

bool FromJson(const Json::Value& value, GameResult& result) {
    // The object check has to come first, as looking up a name in an array or a number is an error
    // in jsoncpp. isUInt also turns away a negative seed.
    if (!value.isObject() || !value["seed"].isUInt() || !value["outcome"].isString()) return false;
    // Clears what the caller's object held. From here on a false return or an exception leaves it
    // partly filled, so it must not be used then. Text in a number's place, such as days, makes
    // jsoncpp throw, which ReadResult catches.
    result = GameResult();
    result.seed = value["seed"].asUInt();
    result.policy = value["policy"].asString();
    // Results written before the difficulty and the target were kept read as Normal, aimless.
    result.difficulty = value.isMember("difficulty") ? value["difficulty"].asString() : "normal";
    result.target = value.isMember("target") ? value["target"].asInt() : -1;
    std::string outcome = value["outcome"].asString();
    bool known = false;
    for (auto candidate : {GameResult::Outcome::Death, GameResult::Outcome::Ending, GameResult::Outcome::Quit,
                           GameResult::Outcome::Unfinished, GameResult::Outcome::Failure}) {
        if (outcome == OutcomeName(candidate)) {
            result.outcome = candidate;
            known = true;
        }
    }
    // A new outcome must join the list above too, or results that carry it are refused here.
    if (!known) return false;
    result.deathCause = value["deathCause"].asInt();
    result.ending = value["ending"].asInt();
    result.days = value["days"].asInt();
    result.weeklyMoney = NumbersOf(value["weeklyMoney"]);
    result.weeklyUnpaid = NumbersOf(value["weeklyUnpaid"]);
    result.skillLevels = value["skillLevels"].asInt();
    // The type is checked because getMemberNames does not accept an array.
    if (value["skills"].isObject()) {
        for (const std::string& id : value["skills"].getMemberNames())
            result.skills[id] = value["skills"][id].asInt();
    }
    result.trials = value["trials"].asInt();
    result.trialsWon = value["trialsWon"].asInt();
    result.trialsLost = value["trialsLost"].asInt();
    if (value["events"].isObject()) {
        for (const std::string& type : value["events"].getMemberNames())
            result.events[static_cast<int>(std::strtol(type.c_str(), nullptr, 10))] =
                value["events"][type].asInt();
    }
    result.frames = value["frames"].asInt64();
    result.taps = value["taps"].asInt64();
    if (value["tapsByScreen"].isObject()) {
        for (const std::string& screen : value["tapsByScreen"].getMemberNames())
            result.tapsByScreen[screen] = value["tapsByScreen"][screen].asInt();
    }
    result.cpuSeconds = value["cpuSeconds"].asDouble();
    result.failureKind = value["failureKind"].asString();
    result.failureDetail = value["failureDetail"].asString();
    result.replay = value["replay"].asString();
    return true;
}

}  // namespace bot
