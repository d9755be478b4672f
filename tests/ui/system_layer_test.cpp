#include "ui/system_layer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/render/menu.h"
#include "support/button_gaps.h"
#include "support/game_main_fixture.h"
#include "support/screen_fixture.h"

namespace {

class SystemLayerTest : public ScreenTest {
  protected:
    std::shared_ptr<SystemLayer> Open(int mode) {
        auto page = SystemLayer::create(mode);
        EXPECT_NE(page, nullptr);
        Scene().AddChild(page, 50);
        Driver().Step();
        return page;
    }
    // The row's buttons: "MUTE" first, then the bars for 2, 4, 6, 8 and 10.
    static std::vector<engine::MenuItemImage*> Row(engine::Node* panel) {
        std::vector<engine::MenuItemImage*> buttons;
        for (const auto& child : panel->GetChildren()) {
            if (!dynamic_cast<engine::Menu*>(child.get())) continue;
            for (const auto& item : child->GetChildren())
                if (auto* button = dynamic_cast<engine::MenuItemImage*>(item.get()))
                    buttons.push_back(button);
        }
        std::sort(buttons.begin(), buttons.end(),
                  [](engine::Node* a, engine::Node* b) { return a->GetPositionX() < b->GetPositionX(); });
        return buttons;
    }
    static std::string Picture(engine::MenuItemImage* button) {
        return button->GetNormalImage()->GetFrame()->GetName();
    }
    std::string SettingFile() {
        std::ifstream in(Driver().WritableDirectory() + "setting.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SystemLayerTest, FiveBarsShowTheLevelAndOnlyOtherLevelsAndMuteAnswer) {
    GameSetting::getInstance().musicVolume = 6;
    auto page = Open(SystemLayer::MODE_GAME);
    std::vector<engine::MenuItemImage*> row = Row(page->GetMusicPanel());
    ASSERT_EQ(row.size(), 6u);
    const char* pictures[] = {"green_bar.png", "green_bar.png", "green_bar.png", "blank_bar.png",
                              "blank_bar.png"};
    for (int bar = 0; bar < SystemLayer::kBarCount; ++bar) {
        EXPECT_EQ(row[bar + 1]->GetTag(), 2 * (bar + 1));
        EXPECT_EQ(Picture(row[bar + 1]), pictures[bar]) << "bar " << bar;
    }

    // The bar of the current level does nothing; the next one up raises it.
    Driver().TapNode(row[3]);
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 6);
    Driver().TapNode(Row(page->GetMusicPanel())[4]);
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 8);
    EXPECT_EQ(Picture(Row(page->GetMusicPanel())[4]), "green_bar.png");
    EXPECT_EQ(GameSetting::getInstance().effectVolume, 10);  // the other row is left alone

    // Mute, then mute again: nothing more happens at 0.
    Driver().TapNode(Row(page->GetMusicPanel())[0]);
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 0);
    for (engine::MenuItemImage* bar : Row(page->GetMusicPanel())) {
        if (bar->GetTag() > 0) {
            EXPECT_EQ(Picture(bar), "blank_bar.png");
        }
    }
    Driver().TapNode(Row(page->GetMusicPanel())[0]);
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 0);
    Driver().TapNode(Row(page->GetSoundPanel())[1]);
    EXPECT_EQ(GameSetting::getInstance().effectVolume, 2);
}

TEST_F(SystemLayerTest, InPlayTheVolumesAreSavedHoweverThePageIsLeft) {
    auto page = Open(SystemLayer::MODE_GAME);
    EXPECT_EQ(Driver().Find(Text("LANGUAGE")), nullptr);
    // Giving up or the title question hide the page without BACK: the file has it already.
    Driver().TapNode(Row(page->GetSoundPanel())[2]);
    EXPECT_NE(SettingFile().find("\"EFFECT_VOL\":4"), std::string::npos) << SettingFile();
    ASSERT_TRUE(Driver().TapText(Text("BACK")));
    EXPECT_FALSE(page->IsVisible());

    // The back key reaches the page through the main screen's Close.
    page->SetVisible(true);
    page->ChangeVolume("MUSIC", 2);
    page->Close();
    EXPECT_FALSE(page->IsVisible());
    EXPECT_NE(SettingFile().find("\"MUSIC_VOL\":2"), std::string::npos) << SettingFile();
}

TEST_F(SystemLayerTest, InPlayGivingUpAndTheTitleAskTheMainScreen) {
    Open(SystemLayer::MODE_GAME);
    ASSERT_TRUE(Driver().TapText(Text("RETIRE_GAME")));
    ASSERT_TRUE(Driver().TapText(Text("BACK_TO_TITLE")));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Suicide", "BackToTitle"}));
}

TEST_F(SystemLayerTest, ALanguageChosenAtTheTitleTakesEffectThroughBack) {
    auto page = Open(SystemLayer::MODE_TITLE);
    ASSERT_NE(Driver().Find(Text("LANGUAGE")), nullptr);
    // The language in force has no action: its button lets the tap through to the page.
    Driver().TapAt(Screen().width / 2 - 190, Screen().height - 390);
    EXPECT_EQ(GameSetting::getInstance().GetLanguage(), GameSetting::LANGUAGE_KOR);
    EXPECT_EQ(page->GetLanguageAtOpen(), GameSetting::LANGUAGE_KOR);
    ASSERT_TRUE(Driver().TapText("English"));
    EXPECT_EQ(GameSetting::getInstance().GetLanguage(), GameSetting::LANGUAGE_ENG);
    EXPECT_STREQ(Text("BACK"), "돌아가기");  // nothing reloads before leaving
    ASSERT_TRUE(Driver().TapText("돌아가기"));
    EXPECT_STREQ(Text("BACK"), "Back");
    EXPECT_EQ(page->GetLanguageAtOpen(), GameSetting::LANGUAGE_ENG);
    // The run pointed into the old records: it is gone, and the title that follows has
    // made a new one on the new records.
    EXPECT_NE(GameState::getGame(), nullptr);
    EXPECT_NE(SettingFile().find("\"LANGUAGE\":1"), std::string::npos) << SettingFile();
}

TEST_F(SystemLayerTest, ALanguageChosenAtTheTitleTakesEffectThroughTheBackKey) {
    auto page = Open(SystemLayer::MODE_TITLE);
    ASSERT_TRUE(Driver().TapText("日本語"));
    page->Close();  // what the settings scene's back key calls
    EXPECT_STREQ(Text("BACK"), "戻る");
    EXPECT_NE(SettingFile().find("\"LANGUAGE\":2"), std::string::npos) << SettingFile();
}

TEST_F(SystemLayerTest, ChangingTheLanguageAndBackReloadsNothing) {
    auto page = Open(SystemLayer::MODE_TITLE);
    ASSERT_TRUE(Driver().TapText("English"));
    ASSERT_TRUE(Driver().TapText("日本語"));
    ASSERT_TRUE(Driver().TapText("한국어"));
    page->Close();
    EXPECT_NE(GameState::getGame(), nullptr);  // no reload: the run is untouched
    EXPECT_STREQ(Text("BACK"), "돌아가기");
}

// The next game's difficulty is chosen at the title only; the choice in force is lit and
// deaf, the other takes it and is written at once.
TEST_F(SystemLayerTest, TheDifficultyIsChosenAtTheTitleAndWrittenAtOnce) {
    auto inPlay = Open(SystemLayer::MODE_GAME);
    EXPECT_EQ(Driver().Find(Text("DIFFICULTY")), nullptr);
    inPlay->RemoveFromParent();

    auto page = Open(SystemLayer::MODE_TITLE);
    ASSERT_NE(Driver().Find(Text("DIFFICULTY")), nullptr);
    ASSERT_EQ(Row(page->GetDifficultyPanel()).size(), 2u);
    EXPECT_EQ(Picture(Row(page->GetDifficultyPanel())[0]), "ok_button.png");
    ASSERT_TRUE(Driver().TapText(Text("DIFFICULTY_NORMAL")));  // in force: nothing happens
    EXPECT_EQ(SettingFile().find("DIFFICULTY"), std::string::npos) << SettingFile();
    ASSERT_TRUE(Driver().TapText(Text("DIFFICULTY_RELAXED")));
    EXPECT_EQ(GameSetting::getInstance().GetDifficulty(), Difficulty::Relaxed);
    EXPECT_NE(SettingFile().find("\"DIFFICULTY\":1"), std::string::npos) << SettingFile();
    EXPECT_EQ(Picture(Row(page->GetDifficultyPanel())[1]), "ok_button.png");
    ASSERT_TRUE(Driver().TapText(Text("DIFFICULTY_NORMAL")));
    EXPECT_EQ(GameSetting::getInstance().GetDifficulty(), Difficulty::Normal);
    EXPECT_EQ(SettingFile().find("DIFFICULTY\":"), std::string::npos) << SettingFile();
}

TEST_F(SystemLayerTest, ScreenshotsOfBothModes) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        GameSetting::getInstance().musicVolume = 6;
        GameSetting::getInstance().effectVolume = 0;
        auto page = Open(SystemLayer::MODE_TITLE);
        Screenshot("system_title_" + GameSetting::GetLanguageID(language));
        EXPECT_EQ(kalvexa_test::CrowdedButtons(20), "") << language;
        // The three languages stand apart, inside their row's frame (30 from either side).
        std::vector<engine::Rect> languages;
        for (const char* name : {"한국어", "English", "日本語"}) {
            engine::Node* caption = Driver().Find(name);
            ASSERT_NE(caption, nullptr) << name;
            languages.push_back(kalvexa_test::BoxOnScreen(caption->GetParent()));
        }
        EXPECT_GE(languages[0].MinX(), 30 + 12);
        EXPECT_LE(languages[2].MaxX(), Screen().width - 30 - 12);
        EXPECT_GE(kalvexa_test::Gap(languages[0], languages[1]), 20);
        EXPECT_GE(kalvexa_test::Gap(languages[1], languages[2]), 20);
        page->RemoveFromParent();
        Open(SystemLayer::MODE_GAME);
        Screenshot("system_game_" + GameSetting::GetLanguageID(language));
        EXPECT_EQ(kalvexa_test::CrowdedButtons(20), "");
    }
}

}  // namespace

// The page in play, opened from the main screen's command bar.
class SystemPageScenario : public GameMainTest {};

TEST_F(SystemPageScenario, TheCommandBarOpensThePageAndBackKeepsTheVolumes) {
    Start();
    Driver().Step(2);
    engine::Vec2 command = Main().GetCommandPos(4);
    Driver().TapAt(command.x, command.y);
    SystemLayer* page = Main().GetSystemLayer();
    ASSERT_TRUE(page->IsVisible());
    page->ChangeVolume("MUSIC", 4);
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("BACK")));
    EXPECT_FALSE(page->IsVisible());
    // What the next start of the game reads.
    GameSetting::getInstance().musicVolume = 10;
    GameSetting::getInstance().Load();
    EXPECT_EQ(GameSetting::getInstance().musicVolume, 4);
}
