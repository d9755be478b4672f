#pragma once
// The event screen: shows one queued record at a time (a card, or a longer sequence) and
// runs the record's callbacks when it closes. Created once by the main screen (and once by
// the ending scene), hidden; fully transparent, it only blocks the screen beneath. What a
// card and its answers do, and the chance of an excuse, are rules of their own
// (card_rules.h, excuse_odds.h): the screen shows what they decide.
//
// Defined over several files, one concern each:
//   event_layer.cpp           the container: creation, Close, callbacks, effects, the shop
//   event_layer_dispatch.cpp  SetEvent, and the card of every event type as its rule has it
//   event_layer_excuses.cpp   the excuse lists, the contest, the die and its outcome
//   event_layer_boss.cpp      the boss stepping in, his level-up, the trial and its finish
//   event_layer_weekend.cpp   the day off: its choices and their result pages
//   event_layer_death.cpp     death and the second-try offer
//   event_layer_ending.cpp    the ending pages and their band
//   event_layer_tutorial.cpp  the guided tour
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/menu.h"
#include "state/event_data.h"
#include "ui/touch_block_layer.h"

class RelativeLayer;
struct ExcuseTile;
namespace cards {
struct Card;
}
namespace excuse {
enum Cause : int32_t;
}
namespace engine {
class DrawNode;
class LayerColor;
}  // namespace engine

class EventLayer : public TouchBlockLayer {
  public:
    using Callback = EventData::Callback;
    using Pressed = engine::MenuItem*;

    static std::shared_ptr<EventLayer> create();
    ~EventLayer() override;

    // Shows the record; the screen keeps its own copies of the callbacks, so the caller
    // may drop the record at once (event_layer_dispatch.cpp).
    virtual void SetEvent(const EventData& event);
    // Ends the event: empties and hides the screen; onClose runs at the next action step,
    // after any onSuccess/onFailure started before it.
    void Close();
    // The end of a confrontation: onSuccess (or onFailure), then the close.
    void Success();
    void Fail();
    // The death screen for this cause; every death of the event screen comes through here.
    void Die(int cause);
    // The screen after a won trial: the ways to finish the boss, or at once the least ending.
    void FinishHim();
    // The band that names the ending, after its last page.
    void EndingEnd();
    // Page `page` of the guided tour (1 to 8); past the last, only its "OK".
    void Tutorial(int page);
    // The back key while the screen shows: closes what can be closed without a choice (a tip,
    // the shop, the contest or the relatives over the excuses, a card that only tells) and
    // answers true; false when the screen waits for a choice the player has to make.
    bool Back();

    // ---- what tests, owners and the bot read ----
    // The answer last taken on a card or a day off (0 first).
    int GetFinalAnswer() const { return finalAnswer; }
    engine::Node* GetContent() const { return content.get(); }
    RelativeLayer* GetRelativeLayer() const { return relativeLayer.get(); }
    int GetEventType() const { return eventType; }
    int GetSelectedCause() const { return selectedCause; }
    int GetNeededFace() const { return neededFace; }
    int GetShownFace() const { return shownFace; }
    int GetEndingNumber() const { return endingNumber; }
    int GetEndingPage() const { return endingPage; }
    const std::vector<std::string>& GetPlayedEffects() const { return playedEffects; }

  private:
    bool Init();

    // ---- the container and helpers shared by the files (event_layer.cpp) ----
    void PushClose(Pressed pressed);
    // Plays an effect and remembers it, so it is unloaded when the event closes.
    void PlayEffect(const char* name);
    void UnloadSound();
    // Empties content and stops its pending steps: the current event's screens are over.
    void ClearContent();
    // The visible size, the frame every screen of the event is laid out in.
    static engine::Size Visible();
    // A picture by resource ID at the screen centre in content; null when missing.
    std::shared_ptr<engine::Sprite> AddCentrePicture(const char* resourceID, int z = 0);
    // A line of the boss: a black label of size 50 at (w/2, h - fromTop) on a light band,
    // both in the node returned (in content).
    engine::Node* AddBossLine(const std::string& text, float fromTop);
    // An opaque white page under everything in content, for the screens of the trial: they
    // open over the weekly account, whose lines and buttons would show through and run into
    // the question and its answers.
    void AddBackdrop();
    // Runs a member of this screen after `delay` seconds, as an action of content.
    void After(float delay, void (EventLayer::*step)());
    // Binds a button handler of this screen as a button callback.
    engine::MenuItem::Callback Bind(void (EventLayer::*handler)(Pressed));
    // A warning over content while the card stays open.
    void Warn(const char* textKey);
    // The shop over what the screen shows (the merchant's card, the weekend), at z-order
    // 100; it removes itself when closed.
    void OpenShop();
    // Hides the screen without running any callback (an event that turns out to have
    // nothing to show, the refused trial), leaving the main screen as Close would.
    void Dismiss();

    // ---- cards (event_layer_dispatch.cpp) ----
    void ShowCard(const EventData& event, const cards::Card& card);
    // The player's answer `index` on the card: its rule, then where it leads.
    void ChooseAnswer(const cards::Card& card, int index);
    // The arrow and the touch area over the skill command (the skill-point tip).
    void AddSkillCommandHint();

    // ---- excuses and dice (event_layer_excuses.cpp) ----
    void ShowCause();
    void ShowCallCause();
    // The dark page of a list with its heading, and the menu of its excuses.
    engine::Menu* AddExcuseList(const char* headingKey, float headingY);
    // One excuse: offered, or greyed with what it lacks.
    void AddExcuse(engine::Menu* menu, const ExcuseTile& tile);
    // The tip over the first list of excuses for leaving, once a run.
    void ShowFirstExcuseTip(engine::Node* excuses);
    // The player's excuse: the relatives, the items, the contest, or the die at once.
    void ChooseExcuse(excuse::Cause cause);
    void ShowContest(excuse::Cause cause);
    // The items as the answer: the main screen's list, which answers with the decoy doll.
    void ChooseItem();
    // Starts the roll for this chance out of six (or the outcome at once, when certain).
    void Try(int chance);
    void RollDice();
    void SuccessAnimation();
    void FailAnimation();
    // The outcome's page keeps the roll's die and goal and drops the rest.
    void ShowOutcomePage();
    // The outcome stays until the player taps "OK", which runs `next`.
    void AddGoOn(void (EventLayer::*next)());

    // ---- the boss and the trial (event_layer_boss.cpp) ----
    // The boss steps in at the office, or calls: then the excuses.
    void BossBlock();
    void BossCall();
    void BossLevelUpAnimation1();
    void BossLevelUpAnimation2();
    void AccuseCheck();
    void AccuseYes(Pressed pressed);
    void AccuseNo(Pressed pressed);
    // One way to finish the boss on the screen after a won trial.
    void AddFinishWay(engine::Menu* menu, int way, float y);
    void EndingBegin(Pressed pressed);
    void Lose();
    void HammerEffect();
    void FinishHimEffect();

    // ---- the day off (event_layer_weekend.cpp) ----
    void ShowWeekend();
    void CreateWeekendAction(engine::DrawNode* lines, engine::Menu* menu, const char* textKey,
                             const char* picture, int tag, float x, float y);
    void WeekendSelection(Pressed pressed);
    // A full-screen result page with "OK", which closes the event. No picture when empty.
    void SimpleEvent(const std::string& picture, const std::string& text);
    void NewRelative();
    void NewDoll();
    void NewMedicine();

    // ---- death and the second-try offer (event_layer_death.cpp) ----
    void GameOver(Pressed pressed);
    void BackToTitle(Pressed pressed);
    void ShareChooser(Pressed pressed);
    void Succeed();
    void NotNeed(Pressed pressed);
    // The answer of the "NotNeed" question ("OK", "CANCEL", ...).
    void doNotNeedNotification(const std::string& answer);

    // ---- endings (event_layer_ending.cpp) ----
    // Page endingPage of ending endingNumber; every ending of the event screen starts here.
    void Ending();
    void BackToEnding(Pressed pressed);

    // ---- the guided tour (event_layer_tutorial.cpp) ----
    void TutorialNext(Pressed pressed);

    // The front-most visible node of this type over the screen, or null.
    template <typename Screen>
    Screen* Front();

    std::shared_ptr<engine::Node> content;
    std::shared_ptr<RelativeLayer> relativeLayer;
    // The card on show and its view, while the view is still in content.
    const cards::Card* shownCard = nullptr;
    std::weak_ptr<engine::Node> shownCardView;
    std::vector<int> diceFaces;
    int shownFace = 0;
    int neededFace = 0;
    int finalAnswer = 0;
    std::weak_ptr<engine::LayerColor> causeLayer;
    int endingNumber = 0;
    int endingPage = 1;
    int eventType = -1;
    int selectedCause = 0;
    Callback onSuccess;
    Callback onFailure;
    Callback onClose;
    std::vector<std::string> playedEffects;
    // Counts SetEvent calls, so a close that finishes after a new event was shown from one
    // of its callbacks does not hide that event.
    unsigned shownEvents = 0;
};
