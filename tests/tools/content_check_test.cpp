/*
 * Runs the content checker over the shipped content and over faulty fixtures, compares the lines
 * it reports, and then checks the mini event weights directly. RunContentCheck takes a content
 * directory, a requirements file and a source directory, and separates two outcomes: it returns
 * false with an error when it cannot do the check, and true with a report when it can, even if the
 * report lists problems. CheckFixture and ExpectExactly serve the tests that match a whole report;
 * the source test looks for certain lines only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/content_check/checker.h"
#include "tools/content_check/content_set.h"
#include "tools/content_check/weights.h"

namespace content_check {
namespace {

const std::string kFixtures = std::string(KALVEXA_TEST_FIXTURES) + "/content_check/";

Report CheckFixture(const std::string& name) {
    Report report;
    std::string error;
    // ASSERT_TRUE would not compile here, because it returns without a value and this function
    // returns a Report. The empty source path leaves out the search for IDs named in code.
    EXPECT_TRUE(
        RunContentCheck({kFixtures + name, kFixtures + name + "/requirements.json", ""}, report, error))
        << error;
    return report;
}

std::string Lines(const Report& report) {
    std::string all;
    // Ends each problem with a newline, so that a search for a line plus newline cannot match one
    // that merely starts with the same words.
    for (const Problem& problem : report.Problems()) all += problem.Format() + "\n";
    return all;
}

// Every expected line is reported, and nothing else is.
void ExpectExactly(const Report& report, const std::vector<std::string>& expected) {
    const std::string all = Lines(report);
    // The searches prove that each expected line is there; the equal count then rules out extra
    // ones, provided `expected` holds no line twice. A wrong count prints the full report.
    for (const std::string& line : expected) EXPECT_NE(all.find(line + "\n"), std::string::npos) << line;
    EXPECT_EQ(report.Problems().size(), expected.size()) << all;
}

TEST(ContentCheck, ShippedContentPasses) {
    Report report;
    std::string error;
    const std::string source = KALVEXA_SOURCE_DIR;
    ASSERT_TRUE(RunContentCheck(
        {KALVEXA_CONTENT_DIR, source + "/tools/content-requirements.json", source + "/src"}, report, error));
    EXPECT_TRUE(report.Clean()) << Lines(report);
}

TEST(ContentCheck, NamesFileKeyAndLanguageOfEveryBrokenTextAndRecord) {
    const Report report = CheckFixture("broken");
    // One mistake can take several lines: a loop is reported for each skill in it, and a
    // placeholder the game never fills once for each language that holds it.
    ExpectExactly(report,
                  {
                      "data/system.json: BOSS_DLG2: JPN missing",
                      "data/system.json: GREETING: ENG lacks {NAME}",
                      "data/system.json: DOUBLE: KOR holds {MONEY} twice; only the first is filled",
                      "data/system.json: WORD_GA: ENG should be empty: the particle is Korean only",
                      "data/system.json: NO_SKILL: KOR adds the particle 을 after {SKILL}: the game appends "
                      "the right one itself",
                      "data/system.json: ITEM_B_DESC: KOR holds {COUNT}, which the game never fills",
                      "data/system.json: ITEM_B_DESC: ENG holds {COUNT}, which the game never fills",
                      "data/system.json: ITEM_B_DESC: JPN holds {COUNT}, which the game never fills",
                      "data/system.json: HELP_S_CHILD: missing",
                      "data/system.json: TWICE: defined twice; the later one wins",
                      "data/skill.json: S_GONE: missing",
                      "data/skill.json: S_CHILD: MAX should be at least 1",
                      "data/skill.json: S_CHILD: NEED S_NOPE names no skill",
                      "data/skill.json: S_LOOP1: its NEED chain loops",
                      "data/skill.json: S_LOOP2: its NEED chain loops",
                      "data/item.json: ITEM_GONE: missing",
                      "data/item.json: ITEM_A: SKILL_LV should be 1 to 1 of S_TOP",
                      "data/item.json: ITEM_B: TYPE use is neither USE nor EQUIP",
                      "data/item.json: ITEM_B: EFFECT hp is not an effect",
                      "data/item.json: ITEM_B: COST should be at least 1",
                      "data/item.json: ITEM_B: EFFECT should be DOLL",
                      "data/item.json: no item has EFFECT DOLL",
                      "data/mini_event.json: ME_A: TIME should be an hour, 0 to 23",
                      "data/mini_event.json: ME_C: names no event the game can run",
                      "data/mini_event.json: ME_C: CASE LUCKY is not a case the game knows",
                      "data/mini_event.json: weekly total 3 is below 5 with no skill, sin 0, no extra points",
                      "data/ending.json: ending 0 (ENDING0_1): DELAY should be above 0",
                      "data/ending.json: ending 2 (ENDING2_1): ENDING should be 0 to 1",
                      "data/ending.json: ending 1: has 2 pages; a story needs 3 to 6",
                  });
    // The picture and sound files come from other builds: until they exist their checks wait.
    ASSERT_EQ(report.Skipped().size(), 2u);
    EXPECT_NE(report.Skipped()[0].find("data/resource.json"), std::string::npos);
    EXPECT_NE(report.Skipped()[1].find("data/sound.json"), std::string::npos);
}

TEST(ContentCheck, NamesEveryMissingPictureFrameAndSound) {
    const Report report = CheckFixture("pictures");
    ExpectExactly(report,
                  {
                      "data/resource.json: GONE: missing",
                      "data/resource.json: LOST: picture images/lost.png not found",
                      "data/resource.json: TITLE: JPN frame title.png missing from its interface sheet",
                      "data/resource.json: DIGIT: frame digit_2.png is in no sprite sheet",
                      "data/resource.json: SHEET: sprite sheet images/shared.json: frame huge.png lies "
                      "outside images/shared.png",
                      "images/logo.png: not found",
                      "data/sound.json: BOOP: missing",
                      "data/sound.json: HUM: file sounds/hum.ogg not found",
                  });
    // An empty list shows that the picture and sound checks really ran; a skipped check would
    // leave its problems out of the report.
    EXPECT_TRUE(report.Skipped().empty());
}

TEST(ContentCheck, IdsTheCodeNamesMustExist) {
    Report report;
    std::string error;
    ASSERT_TRUE(
        RunContentCheck({kFixtures + "broken", kFixtures + "broken/requirements.json", kFixtures + "sources"},
                        report, error));
    const std::vector<std::string> missing = {
        "src/scenes/scene.cpp: S_GHOST: named by the code but no skill in data/skill.json has that ID",
        "src/scenes/scene.cpp: ITEM_PHANTOM: named by the code but no item in data/item.json has that ID",
        "src/scenes/scene.cpp: ME_NOWHERE: named by the code but no mini event in data/mini_event.json has "
        "that ID",
        "src/scenes/scene.cpp: BGM_SILENCE: named by the code but is neither listed nor in data/sound.json",
    };
    // The broken fixture has problems of its own, so this test looks for the four source lines
    // instead of comparing the whole report.
    const std::string all = Lines(report);
    for (const std::string& line : missing) EXPECT_NE(all.find(line + "\n"), std::string::npos) << line;
    // IDs that exist and bare prefixes must not be reported. The colon ends the ID: without it a
    // search for S_ would hit the S_GHOST line.
    for (const char* known : {"S_TOP:", "ITEM_A:", "ME_A:", "S_:", "ME_:", "ITEM_:"}) {
        EXPECT_EQ(all.find("src/scenes/scene.cpp: " + std::string(known)), std::string::npos) << known;
    }
}

TEST(ContentCheck, UnreadableRequirementsAreAnErrorNotAPass) {
    Report report;
    std::string error;
    // The same content directory gives a report in the tests above, so it is the absent
    // requirements file that makes this run fail.
    EXPECT_FALSE(RunContentCheck({kFixtures + "broken", kFixtures + "no-such-file.json", ""}, report, error));
    EXPECT_NE(error.find("no-such-file.json"), std::string::npos);
}

TEST(ContentCheck, MiniEventWeightFollowsItsCase) {
    ContentSet content;
    // A chain: S_TELEPORT needs S_PSYCHIC, which needs S_ROOT, the root passed to MiniEventWeight
    // below.
    content.skills = {
        {"S_ROOT", "", "", 1}, {"S_PSYCHIC", "S_ROOT", "", 1}, {"S_TELEPORT", "S_PSYCHIC", "", 5}};
    struct Case {
        const char* caseName;
        int percent;
        RunState run;
        int weight;
    };
    // A run lists skill levels, then sin, then extra points. With percent 5, sin 9 keeps the
    // weight at 5, while the cases from 10 up equal a quarter of sin rounded down: 10 gives 2, 50
    // gives 12, 80 gives 20. WEAK loses the levels of S_WELL and S_IMMUNITY, 30 - 2 - 1 = 27, and
    // 20 more with S_WEAK. GOOD gains the S_LUCK level, 3 + 4 = 7, and PATROL gains 10 for two
    // levels of S_NOTIFICATION. PSYCHIC comes to the summed levels, 1 + 3 = 4. An empty case keeps
    // its percent.
    const std::vector<Case> cases = {
        {"SIN", 5, {{}, 9, 0}, 5},
        {"SIN", 5, {{}, 10, 0}, 2},
        {"SIN", 5, {{}, 50, 0}, 12},
        {"SIN", 5, {{}, 80, 0}, 20},
        {"WEAK", 30, {{{"S_WELL", 2}, {"S_IMMUNITY", 1}}, 0, 0}, 27},
        {"WEAK", 30, {{{"S_WELL", 2}, {"S_IMMUNITY", 1}, {"S_WEAK", 1}}, 0, 0}, 7},
        {"ILL", 6, {{{"S_IMMUNITY", 3}}, 0, 0}, 3},
        {"GOOD", 3, {{{"S_LUCK", 4}}, 0, 0}, 7},
        {"EXTRA", 4, {{}, 0, 0}, 0},
        {"EXTRA", 4, {{}, 0, 1}, 4},
        {"PATROL", 3, {{{"S_NOTIFICATION", 2}}, 0, 0}, 13},
        {"PSYCHIC", 50, {{{"S_PSYCHIC", 1}, {"S_TELEPORT", 3}}, 0, 0}, 4},
        {"", 6, {{{"S_LUCK", 4}}, 80, 1}, 6},
    };
    for (const Case& c : cases) {
        const MiniEventRecord event{"ME_TEST", c.caseName, 10, c.percent};
        EXPECT_EQ(MiniEventWeight(event, c.run, content, "S_ROOT"), c.weight)
            << c.caseName << " " << c.percent;
    }
}

}  // namespace
}  // namespace content_check
