// Every screen a player reaches, in Korean, English and Japanese, reached by taps as a player
// reaches it, each held to the layout check (support/layout_check.h): the front scenes, the
// main screen and the screens over it, and the event screen's own screens. The cards are
// walked by EventCardSheet (tests/events). The worker bears the longest name the name rule
// takes, in each language's script, since it shows on many of them.
//
// The same walk draws the contact sheet of every screen, screens.png, with each screen's
// full-size picture beside it (screen_<name>_<language>.png):
//
//     KALVEXA_KEEP_SCREENSHOTS=build ./build/tests/tests_layout --gtest_filter='EveryScreen*'
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/menu_bar_layer.h"
#include "scenes/title_scene.h"
#include "state/skill.h"
#include "support/contact_sheet.h"
#include "support/event_fixture.h"
#include "support/game_main_fixture.h"
#include "support/layout_check.h"
#include "support/scene_fixture.h"
#include "ui/input_number_layer.h"
#include "ui/result_layer.h"
#include "ui/shopping_layer.h"
#include "ui/skill_layer.h"

namespace {

constexpr int kSheetColumns = 8;
const char* const kLanguages[] = {"KOR", "ENG", "JPN"};

// Sixteen characters, the most a name may have, of the widest letters of each script, with
// an emoji in each and Hangul in the English one: no font of the language has them all.
std::string LongestName(int language) {
    static const char* const kNames[] = {
        "김수한무거북이와두루미삼천갑자\xF0\x9F\x98\x80",                    // 😀
        "Maxi \xEA\xB9\x80\xEC\x88\x98\xED\x95\x9C \xF0\x9F\x98\x80 Wolfe",  // 김수한
        "寿限無寿限無五劫の擦り切れ海砂\xF0\x9F\x98\x80"};
    return kNames[language];
}

kalvexa_test::ContactSheet& Sheet() {
    static kalvexa_test::ContactSheet sheet(kSheetColumns);
    return sheet;
}

// Checks what is on screen now, adds it to the sheet and keeps its picture.
void Look(kalvexa_test::TestDriver& driver, int language, const std::string& name) {
    SCOPED_TRACE(name);
    driver.Step();
    kalvexa_test::ExpectLayoutFits(name + " (" + kLanguages[language] + ")");
    EXPECT_TRUE(Sheet().Add(driver, language, name));
    if (std::getenv("KALVEXA_KEEP_SCREENSHOTS") != nullptr) {
        std::string file = "screen_" + name + "_" + kLanguages[language] + ".png";
        for (char& c : file) c = c == ' ' || c == ',' ? '_' : c;
        driver.Screenshot(std::filesystem::absolute(kalvexa_test::ContactSheet::KeptPath("", file)).string());
    }
}

// The walk in each language in turn; false when one stopped short.
bool WalkEveryLanguage(const std::function<void(int)>& walk) {
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        walk(language);
        if (::testing::Test::HasFatalFailure()) return false;
    }
    return true;
}

void SaveSheet(kalvexa_test::TestDriver& driver) {
    std::string path = kalvexa_test::ContactSheet::KeptPath(driver.WritableDirectory(), "screens.png");
    EXPECT_TRUE(Sheet().Save(std::filesystem::absolute(path).string())) << path;
}

// ---- the front scenes: title, gallery, graveyard, settings, name entry, contract

class EveryScreenFront : public SceneTest {
  protected:
    void Walk(int language) {
        const std::string id = kLanguages[language];
        Boot(id);
        std::string name = LongestName(language);
        // A player who has reached two endings, died twice and left tombs.
        WriteFile("extra.json", "{\"CLEAR\":[0,3],\"NAME\":\"" + name + "\",\"DEATH\":2}");
        WriteFile("tomb.json", "{\"TOMB\":[{\"NAME\":\"" + name +
                                   "\",\"DAY\":364,\"MONEY\":987654,\"REASON\":3},"
                                   "{\"NAME\":\"Kim\",\"DAY\":3,\"MONEY\":0,\"REASON\":0}]}");
        Launch(id);
        ASSERT_NE(Active<Title>(), nullptr);
        Look(Driver(), language, "title");

        ASSERT_TRUE(Driver().TapText(Text("SHOW_ENDING")));
        Driver().Step(2);
        Look(Driver(), language, "endings gallery");
        Driver().Back();
        Driver().Step(2);

        ASSERT_TRUE(Driver().TapText(Text("TOMB_SCENE")));
        Driver().Step(2);
        Look(Driver(), language, "graveyard");
        Driver().Back();
        Driver().Step(2);

        ASSERT_TRUE(Driver().TapText(Text("SYSTEM")));
        Driver().Step(2);
        Look(Driver(), language, "settings");
        Driver().Back();
        Driver().Step(2);

        Driver().Back();
        Look(Driver(), language, "quit question");
        ASSERT_TRUE(Driver().TapText(Text("NO")));

        ASSERT_TRUE(Driver().TapText(Text("START")));
        Driver().Step(2);
        Look(Driver(), language, "name entry");
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().Step(2);
        Look(Driver(), language, "contract");
        ASSERT_TRUE(Driver().TapText(Text("PUSH_STAMP")));
        Driver().StepSeconds(0.5f);
        Look(Driver(), language, "contract stamped");
        // The first morning of a first game, its guided tour beginning, once the banner
        // that says the game was saved has come and gone.
        Driver().StepSeconds(3.0f);
        Look(Driver(), language, "first morning");
    }
};

TEST_F(EveryScreenFront, InEveryLanguage) {
    if (WalkEveryLanguage([this](int language) { Walk(language); })) SaveSheet(Driver());
}

// ---- the main screen and the screens over it

class EveryScreenMain : public GameMainTest {
  protected:
    void Command(int index) {
        ASSERT_TRUE(Driver().TapNode(Main().GetMenuBar()->GetCommandItem(index)));
        Driver().StepSeconds(0.5f);
    }

    void Walk(int language) {
        StartOptions options;
        options.language = kLanguages[language];
        GameData& game = Boot(options);
        game.SetPlayerName(LongestName(language));
        game.SetPlayerAsset(GameData::ASSET_EXTRA, 38);
        game.SetPlayerAsset(GameData::ASSET_MONEY, 15000);
        game.SetPlayerAsset(GameData::ASSET_KALVEXA, 987654);
        for (const char* item : {"ITEM_DOLL", "ITEM_HERB", "ITEM_LOTTO", "ITEM_STOCK1"})
            game.AddItem(item, 3);
        game.AddRelative(1, 72);
        Enter();
        Driver().StepSeconds(1.0f);
        Look(Driver(), language, "main screen");

        Command(0);
        Look(Driver(), language, "abilities");
        Driver().Back();
        Driver().Step(2);

        Command(1);
        Look(Driver(), language, "skill tree");
        // The help of the first skill that can be learned, tapped as a player taps it.
        SkillLayer* skills = Main().GetSkillLayer();
        engine::Node* learnable = nullptr;
        for (const auto& item : skills->GetTouchItemArray()) {
            auto* skill = static_cast<Skill*>(item->GetUserData());
            if (learnable == nullptr && skill != nullptr && !skill->IsLock()) learnable = item.get();
        }
        ASSERT_TRUE(Driver().TapNode(learnable));
        Driver().Step(2);
        Look(Driver(), language, "skill tooltip");
        Driver().Back();
        Driver().Step(2);

        Command(2);
        Look(Driver(), language, "items");
        Driver().Back();
        Driver().Step(2);

        Command(4);
        Look(Driver(), language, "system menu");
        Driver().Back();
        Driver().Step(2);

        Driver().Back();
        Look(Driver(), language, "quit question");
        ASSERT_TRUE(Driver().TapText(Text("NO")));
        Driver().Step(2);

        // The week's last hour: the weekly account.
        game.SetDay(6);
        Main().ChangeSpeed();
        Main().ChangeSpeed();
        for (int frames = 0; !Main().GetResultLayer()->IsVisible(); ++frames) {
            ASSERT_LT(frames, 6000) << "no weekly account";
            if (Main().GetEventLayer()->IsVisible()) CloseEvent();
            Driver().Step();
        }
        Driver().StepSeconds(0.5f);
        Look(Driver(), language, "weekly account");
    }

    static std::string Text(const char* key) { return GameState::getInstance().GetSystemString(key); }
};

TEST_F(EveryScreenMain, InEveryLanguage) {
    if (WalkEveryLanguage([this](int language) { Walk(language); })) SaveSheet(Driver());
}

// ---- the event screen's own screens: excuses, contest, die, shop, weekend, lottery, trial

class EveryScreenEvents : public EventTest {
  protected:
    void Walk(int language) {
        Boot(static_cast<GameSetting::Language>(language));
        Game().SetPlayerName(LongestName(language));
        Game().TutorialDone(1);
        Game().FindSkill("S_ACTING")->SetLevel(1);
        Game().FindSkill("S_THREAT")->SetLevel(2);
        Game().AddRelative(1, 72);
        Game().AddItem("ITEM_DOLL", 1);
        Game().AddItem("ITEM_LOTTO", 5);
        host.sick = true;

        Show(EventType::TryLeave);
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
        Driver().StepSeconds(1.2f);
        Look(Driver(), language, "excuses");
        // The pickers two excuses open, and back to the list.
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE2")));
        Look(Driver(), language, "relatives to bury");
        ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE6")));
        Look(Driver(), language, "items to use");
        ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE7")));
        Driver().StepSeconds(0.6f);
        Look(Driver(), language, "contest odds");
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().StepSeconds(1.0f);
        Look(Driver(), language, "die");
        Layer().Close();
        Driver().Step(2);

        Show(EventType::Merchant);
        ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT5_S1")));
        Driver().Step(2);
        Look(Driver(), language, "shop");
        ShoppingLayer* shop = Find<ShoppingLayer>();
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(Driver().TapNode(shop->GetContentNode()->GetChildByTag(1000)));
        Look(Driver(), language, "shop, an item chosen");
        ASSERT_TRUE(Driver().TapText(Text("BUY")));
        if (shop->GetNumberInput()->IsVisible()) {
            Look(Driver(), language, "how many to buy");
            ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
        }
        ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
        Layer().Close();
        Driver().Step(2);

        Game().FindSkill("S_SEWING")->SetLevel(3);
        Show(EventType::Weekend);
        Look(Driver(), language, "day off");
        // The first choice the day offers.
        engine::Node* choice = nullptr;
        for (const char* key : {"WEEKEND_SELECTION1", "WEEKEND_SELECTION2", "WEEKEND_SELECTION3"}) {
            engine::Node* found = Driver().Find(Text(key));
            if (choice == nullptr && Driver().Visible(found)) choice = found;
        }
        ASSERT_TRUE(Driver().TapNode(choice));
        Look(Driver(), language, "day off result");
        Layer().Close();
        Driver().Step(2);

        ScriptDraws({0, 3, 40, 400, 4000});
        Show(EventType::Lotto);
        Look(Driver(), language, "lottery");
        Layer().Close();
        Driver().Step(2);

        Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 3200);
        Game().FindSkill("S_GANG")->SetLevel(Game().FindSkill("S_GANG")->GetData()->GetMax());
        ScriptDraws({100});
        Show(EventType::Accuse);
        Look(Driver(), language, "trial question");
        ASSERT_TRUE(Driver().TapText(Text("YES")));
        Driver().StepSeconds(4.2f);
        Look(Driver(), language, "ways to finish him");
        Layer().Close();
        Driver().Step(2);

        Show(EventType::EndingReached, 5);
        Look(Driver(), language, "ending page");
        Driver().StepSeconds(5.0f * 3 + 2.1f);
        Look(Driver(), language, "ending band");
        Layer().Close();
        Driver().Step(2);

        Game().NewGame(LongestName(language), 1234);
        Show(EventType::SucceedOffer, 0);
        Look(Driver(), language, "ghost");
        Layer().Close();
        Driver().Step(2);

        GameState::getInstance().SetSaveSlot(0);
        Show(EventType::Death, 6);
        Driver().Step(2);
        Look(Driver(), language, "death");
    }

    // The first node of type T in the scene, depth first.
    template <class T>
    T* Find() {
        T* found = nullptr;
        Scene().ForEachInDrawOrder([&](engine::Node& node) {
            if (found == nullptr) found = dynamic_cast<T*>(&node);
        });
        return found;
    }
};

TEST_F(EveryScreenEvents, InEveryLanguage) {
    if (WalkEveryLanguage([this](int language) { Walk(language); })) SaveSheet(Driver());
}

}  // namespace
