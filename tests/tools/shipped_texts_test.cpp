// The shipped texts read through the game's own text assembly: money in each language's units,
// the Korean object particle the code adds, and the cause-of-death texts with nothing left unfilled.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "content/text_assembly.h"
#include "engine/base/files.h"

namespace {

// Reads the real content directory but gives each test its own temporary directory for writing, so
// the tests share no written files. It works without a driver or a scene.
class ShippedTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kalvexa-content-XXXXXX";
        root = mkdtemp(pattern);
        engine::FileSystem::Get().SetContentRoot(KALVEXA_CONTENT_DIR);
        engine::FileSystem::Get().SetWritablePath(root + "/");
        GameState::Reset();
        GameSetting::Reset();
        // With no hooks set, loading the catalogue does not bring in sprite sheets, which these
        // text checks do not need.
        SetSpriteSheetHooks(nullptr, nullptr);
    }

    void TearDown() override {
        // The game objects go first, while the file system still has its paths, and the directory
        // is deleted last.
        GameState::Reset();
        GameSetting::Reset();
        engine::FileSystem::Get().Reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }

    // The language is chosen between the reset and Init, so the catalogue is loaded with it
    // already in place. Fetch the reference again after each call, since the next one starts with
    // a reset.
    GameState& Load(GameSetting::Language language) {
        GameState::Reset();
        GameSetting::getInstance().SetLanguage(language);
        GameState::getInstance().Init();
        return GameState::getInstance();
    }

    std::string root;
};

TEST_F(ShippedTexts, MoneyReadsNaturallyInEachLanguage) {
    struct Case {
        GameSetting::Language language;
        int amount;
        GameState::MONEY_FORMAT format;
        const char* text;
    };
    // The spaces come from the shipped unit texts: Korean has one after 억 and 만, so 10 reads "1만
    // 원" while 5 reads "5000원". Japanese has none.
    const Case cases[] = {
        {GameSetting::LANGUAGE_KOR, 12345, GameState::SIGN_NONE, "1234만 5000원"},
        {GameSetting::LANGUAGE_KOR, 10, GameState::SIGN_NONE, "1만 원"},
        {GameSetting::LANGUAGE_KOR, 5, GameState::SIGN_NONE, "5000원"},
        {GameSetting::LANGUAGE_KOR, 100005, GameState::SIGN_NONE, "1억 5000원"},
        {GameSetting::LANGUAGE_KOR, 0, GameState::SIGN_ALWAYS, "+0원"},
        {GameSetting::LANGUAGE_JPN, 12345, GameState::SIGN_NONE, "123万4500円"},
        {GameSetting::LANGUAGE_JPN, 100, GameState::SIGN_NONE, "1万円"},
        {GameSetting::LANGUAGE_JPN, -5, GameState::SIGN_MINUS, "-500円"},
        {GameSetting::LANGUAGE_ENG, 12345, GameState::SIGN_NONE, "12,345 USD"},
        {GameSetting::LANGUAGE_ENG, -10, GameState::SIGN_ALWAYS, "-10 USD"},
    };
    for (const Case& c : cases) {
        Load(c.language);
        EXPECT_EQ(GameState::MoneyUnit(c.amount, c.format), c.text) << c.amount;
    }
}

TEST_F(ShippedTexts, KoreanNoSkillTakesTheParticleTheCodeAdds) {
    GameState& state = Load(GameSetting::LANGUAGE_KOR);
    struct Case {
        const char* skill;
        const char* text;
    };
    // "조직" ends in a final consonant and takes 을; "뇌 바꾸기" does not and takes 를.
    const Case cases[] = {{"S_GANG", "조직을 마스터해야 합니다."},
                          {"S_CHANGE_BRAIN", "뇌 바꾸기를 마스터해야 합니다."}};
    for (const Case& c : cases) {
        // The text is copied into a string first, so the replacement leaves the catalogue entry
        // alone. The particle is attached to the skill name before it goes into the hole: "직" has
        // index 1 and takes 을, "기" has index 0 and takes 를.
        std::string text = state.GetSystemString("NO_SKILL");
        ReplaceString(text, "{SKILL}", state.GetNameUr(state.GetSystemString(c.skill)));
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ShippedTexts, EveryCauseOfDeathFillsItsText) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        GameState& state = Load(language);
        // These are the eight causes with a known text key; a value of 8 would leave {CAUSE}
        // unfilled.
        for (int cause = 0; cause < 8; ++cause) {
            for (bool tomb : {false, true}) {
                const std::string text = state.CreateDeadText(tomb, 12, 1500, cause);
                // As a placeholder is replaced once per text, this also catches a translation that
                // repeats one.
                EXPECT_EQ(text.find('{'), std::string::npos) << language << " " << cause << ": " << text;
                // The amount 1500 prints as 150만, 15万 or 1,500, so the money cannot supply the
                // "12" looked for here.
                EXPECT_NE(text.find("12"), std::string::npos) << text;
            }
        }
        EXPECT_EQ(state.GetEndingMax(), 11);
        EXPECT_STRNE(state.GetSystemString("DEFAULT_NAME"), "");
    }
}

}  // namespace
