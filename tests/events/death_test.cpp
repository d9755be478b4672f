// Death: the tombstone card with the ordinal and the cause, the run saved as over, the
// death counted and a tomb written.
#include <climits>

#include "content/json_io.h"
#include "content/text_assembly.h"
#include "events/event_card.h"
#include "scenes/title_scene.h"
#include "support/event_fixture.h"

namespace {

// Whether the scene now running holds a layer of this kind (the scene switched to).
template <typename T>
bool RunningSceneHolds() {
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (scene == nullptr) return false;
    for (const auto& child : scene->GetChildren()) {
        if (dynamic_cast<T*>(child.get()) != nullptr) return true;
    }
    return false;
}

class DeathTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        GameState::getInstance().SetSaveSlot(0);
    }
    // The progress file says how many deaths came before, as after a restart.
    void SetDeathsBefore(int deaths) {
        Json::Value extra;
        extra["DEATH"] = deaths;
        ASSERT_TRUE(WriteJson("extra.json", extra));
        GameState::getInstance().ReadGameData();
    }
    EventCard* Card() {
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            if (auto* card = dynamic_cast<EventCard*>(child.get())) return card;
        }
        return nullptr;
    }
    std::string CardText() { return Card() != nullptr ? Card()->GetTextLabel()->GetString() : ""; }
};

TEST_F(DeathTest, TheOrdinalCountsTheDeathsBeforeAndSaturates) {
    GameState& state = GameState::getInstance();
    const struct {
        int deathsBefore;
        const char* key;
        int number;  // "{NUM}", for the fourth death on
        int deathsAfter;
    } cases[] = {
        {0, "1ST_DEATH", 0, 1},
        {1, "2ND_DEATH", 0, 2},
        {2, "3RD_DEATH", 0, 3},
        {3, "XTH_DEATH", 4, 4},
        {INT_MAX, "XTH_DEATH", INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deathsBefore);
        SetDeathsBefore(c.deathsBefore);
        Show(EventType::Death, 4);
        std::string ordinal = Text(c.key);
        ReplaceString(ordinal, "{NUM}", c.number);
        std::string cause = state.CreateDeadText(false, Game().GetDay() + 1, Game().GetKalvexa(), 4);
        EXPECT_EQ(CardText(), ordinal + "\n" + cause);
        EXPECT_EQ(state.GetDeathCount(), c.deathsAfter);
    }
}

TEST_F(DeathTest, TheRunIsSavedAsOverAndATombWrittenWithTheNextDay) {
    GameState& state = GameState::getInstance();
    Game().SetPlayerName("Kim");
    Game().SetDay(0);
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 1234);
    size_t tombs = state.GetTombList().size();
    Show(EventType::Death, 5);

    EXPECT_TRUE(Game().IsGameOver());
    Json::Value info;
    ASSERT_TRUE(GameDataBase::LoadInfo(info));
    EXPECT_TRUE(info["GAMEOVER"].asBool());
    ASSERT_EQ(state.GetTombList().size(), tombs + 1);
    const GameState::TombData& tomb = state.GetTombList().back();
    EXPECT_EQ(tomb.name, "Kim");
    EXPECT_EQ(tomb.day, 1);  // day 0 is the first day
    EXPECT_EQ(tomb.money, Game().GetKalvexa());
    EXPECT_EQ(tomb.reason, 5);
    // The tomb outlives the run: it is in the file the tomb list reads.
    state.ReadTomb();
    EXPECT_EQ(state.GetTombList().size(), tombs + 1);
    EXPECT_NE(CardText().find(state.CreateDeadText(false, 1, Game().GetKalvexa(), 5)), std::string::npos);
    EXPECT_EQ(GameSound::getInstance().GetCurrentMusic(), "BGM_TOMB");
    EXPECT_TRUE(GameSound::getInstance().IsMusicLoop());
}

TEST_F(DeathTest, TheCardStaysOverWhatWasShownAndNeverClosesByItself) {
    Layer().SetVisible(true);
    auto underneath = engine::Node::Create();
    Layer().GetContent()->AddChild(underneath);
    Layer().Die(3);  // as the lost trial calls it, over its pictures
    EXPECT_EQ(Layer().GetContent()->GetChildren().front().get(), underneath.get());
    ASSERT_NE(Card(), nullptr);
    ASSERT_NE(Driver().Find(Text("YOU_DIE")), nullptr);
    Driver().StepSeconds(10);
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_NE(Card(), nullptr);
    // The share button does not leave the screen either.
    engine::Node* share = nullptr;
    for (const auto& item : Card()->GetMenu()->GetChildren()) {
        if (item->GetTag() != 0) share = item.get();
    }
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(Driver().TapNode(share));
    Driver().Step(3);
    EXPECT_NE(Card(), nullptr);
}

TEST_F(DeathTest, OKLeavesForTheTitle) {
    Show(EventType::Death, 0);
    ASSERT_FALSE(RunningSceneHolds<Title>());
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_TRUE(RunningSceneHolds<Title>());
}

}  // namespace
