#pragma once
// What one game came to, as the bot saw it: how it ended, how long the worker lasted,
// his money and unpaid wages week by week, what he learned, the trials, and, for a failed
// game, what failed and where its replay is.
#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bot {

struct GameResult {
    enum class Outcome {
        Death,       // the worker died (deathCause)
        Ending,      // an ending was reached (ending)
        Quit,        // the title's quit question was answered yes: the game ended there
        Unfinished,  // the bot's frame budget ran out first (not a fault of the game)
        Failure,     // a crash, a sanitizer report, an exception or a soft-lock
    };
    uint32_t seed = 0;
    std::string policy;
    std::string difficulty = "normal";
    int target = -1;  // the ending the player aimed at, -1 for none
    Outcome outcome = Outcome::Unfinished;
    int deathCause = -1;
    int ending = -1;
    int days = 0;  // game days lived
    // At the start of each week: week 1 first.
    std::vector<int> weeklyMoney;
    std::vector<int> weeklyUnpaid;
    int skillLevels = 0;
    std::map<std::string, int> skills;  // skill ID → level, learned ones only
    int trials = 0;                     // trials held (each ends the run): won + lost
    int trialsWon = 0;
    int trialsLost = 0;
    std::map<int, int> events;  // event type → times shown
    int64_t frames = 0;
    int64_t taps = 0;
    std::map<std::string, int> tapsByScreen;  // the screen in front (GameView::front) → taps
    double cpuSeconds = 0;
    // A failure: "crash", "sanitizer", "exception", "soft-lock", "not reproducible".
    std::string failureKind;
    std::string failureDetail;
    std::string replay;  // the recording of the game, kept for failures

    double Weeks() const { return days / 7.0; }
};

const char* OutcomeName(GameResult::Outcome outcome);
Json::Value ToJson(const GameResult& result);
// False when the value is not a result this bot wrote.
bool FromJson(const Json::Value& value, GameResult& result);

}  // namespace bot
