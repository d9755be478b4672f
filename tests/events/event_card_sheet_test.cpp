// Every card of every event type in all three languages: each has its title, its text and
// its answers, nothing leaves the panel or runs into the balloons, and the card passes the
// layout check (support/layout_check.h). The same run draws them all into one contact
// picture, event_cards.png, kept in KALVEXA_KEEP_SCREENSHOTS with every card at full size
// beside it (card_<type>_<language>.png):
//
//     KALVEXA_KEEP_SCREENSHOTS=build ./build/tests/tests_events --gtest_filter='EventCardSheet*'
#include <algorithm>
#include <cstdlib>

#include "events/event_card.h"
#include "support/contact_sheet.h"
#include "support/event_fixture.h"
#include "support/layout_check.h"

namespace {

constexpr int kColumns = 7;

struct Box {
    float minX, minY, maxX, maxY;
};

// The node's content box in the panel's space, as drawn (scale included).
Box InPanel(engine::Node* node, engine::Node* panel) {
    engine::Size size = node->GetContentSize();
    engine::Vec2 a = panel->ConvertToNodeSpace(node->ConvertToWorldSpace({0, 0}));
    engine::Vec2 b = panel->ConvertToNodeSpace(node->ConvertToWorldSpace({size.width, size.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class EventCardSheet : public EventTest {
  protected:
    EventCard* Card() {
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            if (auto* card = dynamic_cast<EventCard*>(child.get())) return card;
        }
        return nullptr;
    }

    // Checks the card shown for `type`; true when there is one.
    bool CheckCard(int type) {
        EventCard* card = Card();
        if (card == nullptr) return false;
        SCOPED_TRACE("type " + std::to_string(type));
        engine::Node* panel = card->GetPanel();
        if (card->GetTitleLabel() == nullptr || card->GetTextLabel() == nullptr) {
            ADD_FAILURE() << "a card without its labels";
            return true;
        }
        EXPECT_NE(card->GetTitleLabel()->GetString(), "");
        EXPECT_NE(card->GetTextLabel()->GetString(), "");
        EXPECT_EQ(card->GetBalloonCount() == 0, type == ToInt(EventType::TutorialTip4));

        float balloonTop = 0;
        for (const auto& balloon : card->GetMenu()->GetChildren()) {
            balloon->SetScale(1);  // the widest of its pulse
            Box box = InPanel(balloon.get(), panel);
            balloonTop = std::max(balloonTop, box.maxY);
            EXPECT_GE(box.minX, 0);
            EXPECT_LE(box.maxX, EventCard::kPanelWidth);
            // Buttons of a card's own (the death card's share) have no caption.
            engine::Node* caption = balloon->GetChildByName("Text");
            if (caption == nullptr) continue;
            // The caption stays in the bubble, in the balloon's own space.
            engine::Rect area = EventCard::BalloonTextArea(balloon->GetContentSize());
            Box text = InPanel(caption, balloon.get());
            EXPECT_GE(text.minX, area.MinX() - 1) << static_cast<engine::Label*>(caption)->GetString();
            EXPECT_LE(text.maxX, area.MaxX() + 1) << static_cast<engine::Label*>(caption)->GetString();
            EXPECT_GE(text.minY, area.MinY() - 1) << static_cast<engine::Label*>(caption)->GetString();
            EXPECT_LE(text.maxY, area.MaxY() + 1) << static_cast<engine::Label*>(caption)->GetString();
        }
        for (engine::Label* label : {card->GetTitleLabel(), card->GetTextLabel()}) {
            Box box = InPanel(label, panel);
            EXPECT_GE(box.minX, 0) << label->GetString();
            EXPECT_LE(box.maxX, EventCard::kPanelWidth) << label->GetString();
            EXPECT_LE(box.maxY, EventCard::kPanelHeight) << label->GetString();
            EXPECT_GE(box.minY, balloonTop) << label->GetString();
        }
        return true;
    }
};

TEST_F(EventCardSheet, EveryCardInEveryLanguage) {
    kalvexa_test::ContactSheet sheet(kColumns);
    const char* const languages[] = {"KOR", "ENG", "JPN"};
    for (int language : {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(static_cast<GameSetting::Language>(language));
        for (int type = 0; type < kEventTypeCount; ++type) {
            // Endings play pages and leave for the title; they are no card.
            if (type == ToInt(EventType::EndingReached) || type == ToInt(EventType::EndingReplay)) continue;
            GameState::getInstance().CreateGame();
            Game().NewGame();
            Game().SetGameMain(&host);
            Game().AddItem("ITEM_LOTTO", 1);
            EventData record(
                type, type == ToInt(EventType::Wanted) || type == ToInt(EventType::WantedUp) ? 10000 : 0);
            record.text = "ITEM_DOLL";
            Layer().SetEvent(record);
            Driver().Step(2);
            // The day off, the trial, the ghost and the two unnamed numbers are no card;
            // every other type is, death's tombstone included.
            bool isCard = type != ToInt(EventType::Weekend) && type != ToInt(EventType::Accuse) &&
                          type != ToInt(EventType::SucceedOffer) && type != 6 && type != 16;
            bool shown = CheckCard(type);
            EXPECT_EQ(shown, isCard) << "type " << type;
            if (shown) {
                kalvexa_test::ExpectLayoutFits("card " + std::to_string(type) + " (" + languages[language] +
                                               ")");
                EXPECT_TRUE(sheet.Add(Driver(), language, "type " + std::to_string(type)));
                Shot("card_" + std::to_string(type));
            }
            Layer().Close();
            Driver().Step();
        }
    }
    EXPECT_EQ(sheet.Count(0), sheet.Count(1));
    EXPECT_EQ(sheet.Count(0), sheet.Count(2));
    std::string out = kalvexa_test::ContactSheet::KeptPath(Driver().WritableDirectory(), "event_cards.png");
    EXPECT_TRUE(sheet.Save(out)) << out;
}

}  // namespace
