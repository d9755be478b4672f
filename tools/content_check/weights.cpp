/*
 * Computes how much each mini event weighs in a given run and checks that the event list can fill
 * the weekly draw. CheckMiniEvents first compares the loaded events with the required IDs, the
 * hour range and the known cases. It then adds up MiniEventWeight over the events for each run
 * that States builds, and reports the run with the lowest total if that is below the weekly
 * minimum. The runs are a sample of skill levels, sin and extra points, not every possible
 * combination.
 */
#include "tools/content_check/weights.h"

#include <algorithm>
#include <vector>

#include "tools/content_check/checks.h"

namespace content_check {
namespace {

const char* kMiniEventFile = "data/mini_event.json";

int Level(const RunState& run, const std::string& id) {
    auto found = run.levels.find(id);
    return found == run.levels.end() ? 0 : found->second;
}

// The skill's branch top: the last skill on its NEED chain before the root.
std::string BranchTop(const ContentSet& content, const SkillRecord& skill, const std::string& root) {
    const SkillRecord* at = &skill;
    // The step limit ends the walk when NEED entries form a loop; a chain without repeats finishes
    // well within it.
    for (std::size_t steps = 0; steps <= content.skills.size(); ++steps) {
        const SkillRecord* need = at->need.empty() ? nullptr : content.FindSkill(at->need);
        // An empty or unknown NEED ends the walk just as the root does, so such a skill is its own
        // branch top.
        if (need == nullptr || need->id == root) break;
        at = need;
    }
    return at->id;
}

// Adds the levels of S_PSYCHIC and of the skills whose NEED chain leads to it: S_PSYCHIC at 1 and
// one skill below it at 3 give 4. Levels of IDs that the content does not hold are not counted.
int PsychicPoint(const RunState& run, const ContentSet& content, const std::string& root) {
    int total = 0;
    for (const SkillRecord& skill : content.skills) {
        if (BranchTop(content, skill, root) == "S_PSYCHIC") total += Level(run, skill.id);
    }
    return total;
}

// Pairs a run with the wording the weekly finding quotes, such as "S_LUCK alone at MAX, sin 80, no
// extra points".
struct NamedState {
    std::string name;
    RunState run;
};

// No skill, every skill at its MAX, and each skill alone at its MAX; each with sin 0 and 80 and
// with and without extra points.
std::vector<NamedState> States(const ContentSet& content) {
    std::vector<NamedState> skillSets;
    skillSets.push_back({"no skill", {}});
    NamedState all{"every skill at MAX", {}};
    for (const SkillRecord& skill : content.skills) {
        all.run.levels[skill.id] = skill.max;
        NamedState alone{skill.id + " alone at MAX", {}};
        alone.run.levels[skill.id] = skill.max;
        skillSets.push_back(alone);
    }
    skillSets.push_back(all);

    std::vector<NamedState> states;
    for (const NamedState& skills : skillSets) {
        for (int sin : {0, 80}) {
            for (int extra : {0, 1}) {
                // A fresh copy for each combination keeps the name's suffix from piling up. Three
                // skills make five skill sets and so twenty states.
                NamedState state = skills;
                state.run.sin = sin;
                state.run.extra = extra;
                state.name += ", sin " + std::to_string(sin) +
                              (extra > 0 ? ", some extra points" : ", no extra points");
                states.push_back(state);
            }
        }
    }
    return states;
}

}  // namespace

// The result can be zero or negative, and the caller has to clamp it. A case that matches no
// branch weighs its plain percent.
int MiniEventWeight(const MiniEventRecord& event, const RunState& run, const ContentSet& content,
                    const std::string& skillRoot) {
    const int p = event.percent;
    const std::string& c = event.caseName;
    // Both skills lower the ILL and WEAK weights together: percent 5 with S_WELL 2 and S_IMMUNITY
    // 1 leaves 2.
    const int well = Level(run, "S_WELL") + Level(run, "S_IMMUNITY");
    // Above 9 the percent is replaced by a whole-number quarter of sin: 10 gives 2, 50 gives 12,
    // and 80 or more gives 20.
    if (c == "SIN") return run.sin > 9 ? std::min(run.sin / 4, 20) : p;
    if (c == "ILL") return well > 0 ? p - well : p;
    if (c == "WEAK") {
        // S_WEAK replaces the percent with a base of 10 whatever its level, so a well of 3 gives
        // 7.
        if (Level(run, "S_WEAK") > 0) return 10 - well;
        return well > 0 ? p - well : p;
    }
    if (c == "GOOD") return Level(run, "S_LUCK") > 0 ? p + Level(run, "S_LUCK") : p;
    if (c == "EXTRA") return run.extra < 1 ? 0 : p;
    if (c == "PATROL") return Level(run, "S_NOTIFICATION") > 0 ? p + 5 * Level(run, "S_NOTIFICATION") : p;
    if (c == "PSYCHIC") return PsychicPoint(run, content, skillRoot);
    return p;
}

void CheckMiniEvents(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.miniEventState == FileState::Missing) {
        report.Add(kMiniEventFile, "", "not found");
        return;
    }
    // These must match the names MiniEventWeight tests, plus the empty one for a plain percent. A
    // case added in only one place is either reported here or weighed as plain percent.
    static const std::vector<std::string> cases = {"",     "SIN",   "ILL",    "WEAK",
                                                   "GOOD", "EXTRA", "PATROL", "PSYCHIC"};
    for (const std::string& id : req.miniEvents) {
        const bool present = std::any_of(content.miniEvents.begin(), content.miniEvents.end(),
                                         [&](const MiniEventRecord& event) { return event.id == id; });
        if (!present) report.Add(kMiniEventFile, id, "missing");
    }
    for (const MiniEventRecord& event : content.miniEvents) {
        if (std::find(req.miniEvents.begin(), req.miniEvents.end(), event.id) == req.miniEvents.end()) {
            report.Add(kMiniEventFile, event.id, "names no event the game can run");
        }
        if (event.time < 0 || event.time > 23)
            report.Add(kMiniEventFile, event.id, "TIME should be an hour, 0 to 23");
        if (std::find(cases.begin(), cases.end(), event.caseName) == cases.end()) {
            report.Add(kMiniEventFile, event.id, "CASE " + event.caseName + " is not a case the game knows");
        }
    }
    // The week's five workdays each draw one entry, so the weights must add up to five in any run;
    // the run where they add up to the least is the one reported.
    const std::vector<NamedState> states = States(content);
    const NamedState* worst = nullptr;
    int lowest = 0;
    for (const NamedState& state : states) {
        int total = 0;
        for (const MiniEventRecord& event : content.miniEvents) {
            // Clamped per event, so that a negative weight takes nothing from the others: 5 and -2
            // total 5, not 3.
            total += std::max(0, MiniEventWeight(event, state.run, content, req.skillRoot));
        }
        // The null test lets the first state set the lowest total, whatever its value. On a tie
        // the earlier state stays, so the plainer "no skill" run is named first.
        if (worst == nullptr || total < lowest) {
            worst = &state;
            lowest = total;
        }
    }
    if (worst != nullptr && lowest < req.miniEventWeeklyMinimum) {
        report.Add(kMiniEventFile, "",
                   "weekly total " + std::to_string(lowest) + " is below " +
                       std::to_string(req.miniEventWeeklyMinimum) + " with " + worst->name);
    }
}

}  // namespace content_check
