// Name entry, the contract and the settings: from the title to the main screen and back.
#include "content/game_setting.h"
#include "engine/render/font_provider.h"
#include "engine/render/text_field.h"
#include "game/game_main.h"
#include "scenes/contract_scene.h"
#include "scenes/input_name_scene.h"
#include "scenes/system_scene.h"
#include "scenes/title_scene.h"
#include "state/game_data.h"
#include "support/scene_fixture.h"
#include "ui/custom_message_box.h"
#include "ui/name_change_layer.h"

namespace {

class FrontScenesTest : public SceneTest {
  protected:
    // Calls Launch but not Boot, so a case that needs a fresh start in another language boots
    // first. Null when name entry is not in front after the tap.
    InputName* ToNameEntry(const std::string& language = "KOR") {
        Launch(language);
        EXPECT_TRUE(Driver().TapText(Text("START")));
        Driver().Step(2);
        return Active<InputName>();
    }
    // Looks at the layer's direct children only; a box placed deeper in the tree is not found.
    bool HasBox(engine::Node* layer) const {
        for (const auto& child : layer->GetChildren()) {
            if (dynamic_cast<CustomMessageBox*>(child.get())) return true;
        }
        return false;
    }
};

TEST_F(FrontScenesTest, AnEmptyNameIsRefusedAndTheNamedWorkerSignsIntoTheMainScreen) {
    InputName* entry = ToNameEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetNameField()->getString(), Text("DEFAULT_NAME"));
    Screenshot("input_name_kor");

    // A name of nothing but spaces is refused just like an empty one.
    for (const char* refused : {"", "   "}) {
        entry->GetNameField()->setString(refused);
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().Step(2);
        // The same object is still in front: the refusal neither left the scene nor built it
        // again.
        ASSERT_EQ(Active<InputName>(), entry);
        EXPECT_TRUE(HasBox(entry));
        Driver().TapText(Text("OK"));  // the notice's own OK
        EXPECT_FALSE(HasBox(entry));
    }

    // The spaces around the name are dropped, those two in front and the one behind, before it is
    // stored both in the run and as the remembered default name.
    entry->GetNameField()->setString("  이과장 ");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    ASSERT_NE(Active<Contract>(), nullptr);
    EXPECT_EQ(std::string(GameState::getGame()->GetPlayerName()), "이과장");
    EXPECT_EQ(std::string(GameState::getInstance().GetDefaultName()), "이과장");
    EXPECT_EQ(VisibleCount("이과장"), 1);
    Screenshot("contract_kor");

    ASSERT_TRUE(Driver().TapText(Text("PUSH_STAMP")));
    EXPECT_EQ(VisibleCount(Text("PUSH_STAMP")), 0);
    // The signed contract stays on show for a while. It is still there after 0.5 seconds and has
    // given way after a further 0.7, so the change has to fall between 0.5 and about 1.2 seconds
    // after the stamp.
    Driver().StepSeconds(0.5f);
    EXPECT_NE(Active<Contract>(), nullptr);
    Screenshot("contract_signed_kor");
    Driver().StepSeconds(0.7f);
    ASSERT_NE(Active<GameMain>(), nullptr);
    EXPECT_EQ(GameState::getGame()->GetDay(), 0);
}

TEST_F(FrontScenesTest, TheBackKeyOnNameEntryAndOnTheContractLeadsToTheTitle) {
    ASSERT_NE(ToNameEntry(), nullptr);
    Driver().Back();
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);

    ASSERT_TRUE(Driver().TapText(Text("START")));
    Driver().Step(2);
    // The field already holds the default name, so OK is accepted without typing.
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    ASSERT_NE(Active<Contract>(), nullptr);
    Driver().Back();
    Driver().Step(2);
    EXPECT_NE(Active<Title>(), nullptr);
}

TEST_F(FrontScenesTest, TheSettingsSceneGoesBackOnceAndWritesTheSettings) {
    Launch();
    ASSERT_TRUE(Driver().TapText(Text("SYSTEM")));
    Driver().Step(2);
    ASSERT_NE(Active<System>(), nullptr);
    // There is no settings file yet, which makes the later check proof that leaving the page wrote
    // it.
    EXPECT_FALSE(Exists("setting.json"));
    GameSetting::getInstance().musicVolume = 4;
    Screenshot("system_kor");
    // Two presses come before the next Step call; the second must not lead past the title or upset
    // the change of scene already under way.
    Driver().Back();
    Driver().Back();
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);
    ASSERT_TRUE(Exists("setting.json"));
    // Dropping the settings in memory and loading them again means the volume of 4 can only come
    // from the file.
    GameSetting::Reset();
    GameSetting::getInstance().Load();
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 4);
}

TEST_F(FrontScenesTest, ALanguagePickedInTheSettingsTakesEffectWithTheBackKey) {
    Launch("KOR");
    // Text answers in the current language, so the Korean caption is copied before the language
    // changes.
    const std::string korean = Text("START");
    ASSERT_TRUE(Driver().TapText(Text("SYSTEM")));
    Driver().Step(2);
    ASSERT_TRUE(Driver().TapText("English"));
    Driver().Back();
    Driver().Step(2);
    ASSERT_NE(Active<Title>(), nullptr);
    EXPECT_EQ(GameSetting::getInstance().GetLanguageID(), "ENG");
    EXPECT_NE(Text("START"), korean);
    EXPECT_EQ(VisibleCount(Text("START")), 1);
    EXPECT_EQ(engine::FontProvider::GetLanguage(), "ENG");
}

// --lang is the language of one run: the player's own choice stays in the settings file,
// unless they choose another language on the settings page.
TEST_F(FrontScenesTest, TheLanguageOfLangIsForTheRunOnly) {
    struct Case {
        const char* what;
        const char* picked;  // on the settings page, or null
        GameSetting::Language saved;
    };
    const Case cases[] = {
        {"a volume changed", nullptr, GameSetting::LANGUAGE_JPN},
        {"a language picked", "한국어", GameSetting::LANGUAGE_KOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot("ENG");
        // The file's language 2 is the one the first case expects back as LANGUAGE_JPN, while the
        // run is launched in English and the second case picks Korean. With three different
        // languages in play, saving the run's language by mistake would show in either case.
        WriteFile("setting.json", R"({"LANGUAGE":2,"MUSIC_VOL":10,"EFFECT_VOL":10})");
        Launch("ENG");
        ASSERT_EQ(GameSetting::getInstance().GetLanguageID(), "ENG");
        ASSERT_TRUE(Driver().TapText(Text("SYSTEM")));
        Driver().Step(2);
        // The volume changes in both cases, so the settings have something new to write even when
        // no language is picked.
        GameSetting::getInstance().musicVolume = 4;
        if (c.picked) {
            ASSERT_TRUE(Driver().TapText(c.picked));
        }
        Driver().Back();
        Driver().Step(2);
        ASSERT_NE(Active<Title>(), nullptr);
        // The settings are built anew and read from the file, so the checks below see what leaving
        // the page wrote and not what the run held in memory.
        GameSetting::Reset();
        GameSetting::getInstance().Init();
        GameSetting::getInstance().Load();
        EXPECT_EQ(GameSetting::getInstance().GetLanguage(), c.saved);
        EXPECT_EQ(GameSetting::getInstance().musicVolume, 4);
    }
}

TEST_F(FrontScenesTest, TheFrontScenesInEachLanguage) {
    for (const char* language : {"ENG", "JPN"}) {
        // Each pass boots afresh, so the name and settings of the language before do not carry
        // over into the pictures.
        Boot(language);
        InputName* entry = ToNameEntry(language);
        ASSERT_NE(entry, nullptr);
        std::string lower = language[0] == 'E' ? "eng" : "jpn";
        Screenshot("input_name_" + lower);
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().Step(2);
        ASSERT_NE(Active<Contract>(), nullptr);
        Screenshot("contract_" + lower);
        // Back from the contract leads to the title, where the settings can be reached.
        Driver().Back();
        Driver().Step(2);
        ASSERT_TRUE(Driver().TapText(Text("SYSTEM")));
        Driver().Step(2);
        Screenshot("system_" + lower);
    }
}

}  // namespace
