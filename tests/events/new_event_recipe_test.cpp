// The recipe for a new event ("An event type" in docs/RECIPES.md) followed step by step for an
// event of the test's own, a fortune teller: a free number, its effect and its card's row, its
// texts in the three languages and its mini event in a copy of the shipped content; then the
// card on the real event screen, answered as a player would.
#include <filesystem>
#include <fstream>

#include "content/json_io.h"
#include "content/mini_event.h"
#include "content/text_assembly.h"
#include "events/card_rules.h"
#include "support/event_fixture.h"

namespace {

namespace fs = std::filesystem;

// Step 1: a number the table leaves free (the game would name it in EventType).
constexpr int kFortuneTeller = 16;
constexpr int kFortunePrice = 30;
constexpr int kFortunePoints = 15;

// Step 2: what the card and its answer change, written as the table's effects are...
void NameThePrice(GameData&, const EventData&, cards::Face& face) {
    ReplaceString(face.answers[0], "{MONEY}", GameState::MoneyUnit(kFortunePrice, GameState::SIGN_MINUS));
}

void HearTheFortune(GameData& game) {
    game.AddPlayerAsset(GameData::ASSET_MONEY, -kFortunePrice);
    game.AddPlayerAsset(GameData::ASSET_EXTRA, kFortunePoints);
}

// ...and its row, as the table's rows are written.
const cards::Card kFortuneCard{
    static_cast<EventType>(kFortuneTeller),
    "ME_FORTUNE",
    "EVENT_HERB",
    "FORTUNE_TITLE",
    "FORTUNE_TEXT",
    "EVENT",
    {cards::Costs("FORTUNE_YES", kFortunePrice, HearTheFortune), cards::Closes("FORTUNE_NO")},
    NameThePrice};

class NewEventRecipeTest : public EventTest {
  protected:
    void SetUp() override {
        MakeContent();
        // Step 2 once more: the game adds the row to the table; a test adds it beside it.
        cards::AddCard(kFortuneCard);
        EventTest::SetUp();
    }
    void TearDown() override {
        EventTest::TearDown();
        cards::RemoveAddedCards();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string TestContentRoot() const override { return root_.string(); }

    // Steps 3 and 4 on a copy of the shipped content: the texts in data/system.json, the
    // mini event in data/mini_event.json. Pictures and sounds are the shipped ones.
    void MakeContent() {
        char pattern[] = "/tmp/kalvexa-recipe-XXXXXX";
        root_ = mkdtemp(pattern);
        const fs::path shipped = KALVEXA_CONTENT_DIR;
        fs::create_directory_symlink(fs::canonical(shipped / "images"), root_ / "images");
        fs::create_directory_symlink(fs::canonical(shipped / "sounds"), root_ / "sounds");
        fs::create_directories(root_ / "data");
        for (const auto& file : fs::directory_iterator(fs::canonical(shipped / "data")))
            fs::copy_file(file.path(), root_ / "data" / file.path().filename());
        Append("system.json", {Texts("FORTUNE_TITLE", "점쟁이", "The Fortune Teller", "占い師"),
                               Texts("FORTUNE_TEXT", "길가의 점쟁이가\n운을 봐 주겠답니다.",
                                     "A fortune teller by the road\noffers to read your luck.",
                                     "道端の占い師が\n運勢を見てくれるという。"),
                               Texts("FORTUNE_YES", "본다\n{MONEY}", "Listen\n{MONEY}", "聞く\n{MONEY}"),
                               Texts("FORTUNE_NO", "지나간다", "Walk on", "通り過ぎる")});
        Json::Value planned;
        planned["ID"] = "ME_FORTUNE";
        planned["TIME"] = 13;
        planned["CASE"] = "";
        planned["PERCENT"] = 5;
        Append("mini_event.json", {planned});
    }
    static Json::Value Texts(const char* id, const char* kor, const char* eng, const char* jpn) {
        Json::Value row;
        row["ID"] = id;
        row["KOR"] = kor;
        row["ENG"] = eng;
        row["JPN"] = jpn;
        return row;
    }
    void Append(const char* file, const std::vector<Json::Value>& rows) {
        const fs::path path = root_ / "data" / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Json::Value list;
        Json::CharReaderBuilder reader;
        std::string errors;
        std::unique_ptr<Json::CharReader> parser(reader.newCharReader());
        ASSERT_TRUE(parser->parse(text.data(), text.data() + text.size(), &list, &errors)) << errors;
        for (const Json::Value& row : rows) list.append(row);
        Json::StreamWriterBuilder writer;
        writer["emitUTF8"] = true;
        std::ofstream(path) << Json::writeString(writer, list);
    }

    bool Shows(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    std::string Answer(const char* key) {
        std::string text = Text(key);
        ReplaceString(text, "{MONEY}", GameState::MoneyUnit(kFortunePrice, GameState::SIGN_MINUS));
        return text;
    }

    fs::path root_;
};

// Step 4: the mini event plans the new card's event at its hour.
TEST_F(NewEventRecipeTest, TheMiniEventPlansTheNewEvent) {
    EXPECT_EQ(cards::EventOfMiniEvent("ME_FORTUNE"), kFortuneTeller);
    const MiniEvent* fortune = nullptr;
    for (const auto& event : GameState::getInstance().GetMiniEventList()) {
        if (std::string(event->GetID()) == "ME_FORTUNE") fortune = event.get();
    }
    ASSERT_NE(fortune, nullptr);
    EXPECT_EQ(fortune->GetEventTime(), 13);
    EXPECT_EQ(fortune->GetBasePercent(), 5);
}

// Step 5: the card shows in every language and its answers do what its row says: the price is
// refused one coin short, paid when there is enough, and the other answer only walks on.
TEST_F(NewEventRecipeTest, TheNewCardShowsAndAnswersOnTheRealScreen) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        SCOPED_TRACE(GameSetting::GetLanguageID(language));
        Boot(language);
        order.clear();
        Game().SetPlayerAsset(GameData::ASSET_MONEY, kFortunePrice - 1);
        Game().SetPlayerAsset(GameData::ASSET_EXTRA, 0);
        Show(Recorded(static_cast<EventType>(kFortuneTeller)));
        EXPECT_TRUE(Shows(Text("FORTUNE_TITLE")));
        EXPECT_TRUE(Shows(Text("FORTUNE_TEXT")));
        EXPECT_EQ(Layer().GetPlayedEffects(), std::vector<std::string>{"EVENT"});
        Shot("fortune_card");

        ASSERT_TRUE(Driver().TapText(Answer("FORTUNE_YES")));
        EXPECT_TRUE(Shows(Text("NO_MONEY")));
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), kFortunePrice - 1);
        ASSERT_TRUE(Driver().TapText(Text("OK")));  // the warning goes; the card stays

        Game().SetPlayerAsset(GameData::ASSET_MONEY, kFortunePrice);
        ASSERT_TRUE(Driver().TapText(Answer("FORTUNE_YES")));
        Driver().Step();
        EXPECT_FALSE(Layer().IsVisible());
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), 0);
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), kFortunePoints);
        EXPECT_EQ(order, std::vector<std::string>{"close"});

        order.clear();
        Show(Recorded(static_cast<EventType>(kFortuneTeller)));
        ASSERT_TRUE(Driver().TapText(Text("FORTUNE_NO")));
        Driver().Step();
        EXPECT_FALSE(Layer().IsVisible());
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), kFortunePoints);
        EXPECT_EQ(order, std::vector<std::string>{"close"});
    }
}

}  // namespace
