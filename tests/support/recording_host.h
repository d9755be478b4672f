/*
 * Event calls change only the queue, Die changes both the queue and the call list, and the other
 * commands append to the call list. The getters answer from public fields and leave no trace. No
 * callback is run and no event is consumed here, so a test takes events off the queue and invokes
 * their callbacks itself. Some commands also raise a flag that a later question reads back.
 */
#pragma once
// A main screen for tests of what calls back on it: the run, the events and the
// management screens. It keeps the queue as the real one does (first in, first out,
// RemoveEvent and Die rebuild it), records every other call by name in order, and lets a
// test set what the questions answer (IsExistBoss, IsSick, ...).
//
//     RecordingHost host;
//     game->SetGameMain(&host);
//     ... the screen under test ...
//     EXPECT_EQ(host.calls, (std::vector<std::string>{"PrepareToLeave(true)"}));
//     EXPECT_EQ(host.queue.front().type, ToInt(EventType::Arrest));
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "state/game_main_host.h"

namespace kalvexa_test {

class RecordingHost : public GameMainHost {
  public:
    std::deque<EventData> queue;
    std::vector<std::string> calls;

    // What the questions answer.
    bool bossPresent = false;
    // Sick, WakeUp and PrepareToLeave set these three and no method clears them, so a test that
    // reuses the host resets them by hand.
    bool sick = false;
    bool wakeUp = false;
    bool prepareToLeave = false;
    int mealCost = 5;
    engine::Vec2 commandPos[5] = {};
    // Borrowed pointers, null until a test sets them; the host does not delete them.
    EventLayer* eventLayer = nullptr;
    ItemLayer* itemLayer = nullptr;
    engine::Node* screenNode = nullptr;

    // The queued types, front first.
    std::vector<int> QueuedTypes() const {
        // Builds a copy, so looking at the types leaves the queue as it was.
        std::vector<int> types;
        for (const EventData& e : queue) types.push_back(e.type);
        return types;
    }
    // Matches the whole recorded string, arguments included: after Die(3), "Die(3)" is found and
    // "Die" is not.
    bool Called(const std::string& name) const {
        for (const std::string& c : calls) {
            if (c == name) return true;
        }
        return false;
    }

    void AddEvent(int type, int value) override { queue.emplace_back(type, value); }
    // A single callback is stored as onClose, whereas the overload with two fills onSuccess and
    // onFailure; the event's value is 0 in both.
    void AddEvent(int type, Callback onClose) override {
        EventData e(type, 0);
        e.onClose = std::move(onClose);
        queue.push_back(std::move(e));
    }
    void AddEvent(int type, Callback onSuccess, Callback onFailure) override {
        EventData e(type, 0);
        e.onSuccess = std::move(onSuccess);
        e.onFailure = std::move(onFailure);
        queue.push_back(std::move(e));
    }
    void AddEvent(int type, const std::string& text) override {
        EventData e(type, 0);
        e.text = text;
        queue.push_back(std::move(e));
    }
    // Drops every event of the type and keeps the rest in order: removing 4 from 4, 7, 4, 9 leaves
    // 7, 9. The kept events are moved, callbacks included, because the old queue is replaced right
    // after.
    void RemoveEvent(int type) override {
        std::deque<EventData> kept;
        for (EventData& e : queue) {
            if (e.type != type) kept.push_back(std::move(e));
        }
        queue = std::move(kept);
    }
    void Die(int cause) override {
        // Clearing first leaves the death as the only queued event, with the cause as its value.
        queue.clear();
        queue.emplace_back(ToInt(EventType::Death), cause);
        calls.push_back("Die(" + std::to_string(cause) + ")");
    }

    void FinishDay() override { calls.push_back("FinishDay"); }
    void CheckState() override { calls.push_back("CheckState"); }
    void ChangeState(int spot, int state) override {
        // There is no space after the comma, and expected strings must match that:
        // "ChangeState(2,1)".
        calls.push_back("ChangeState(" + std::to_string(spot) + "," + std::to_string(state) + ")");
    }
    int GetMealCost() const override { return mealCost; }

    void PrepareToLeave(bool withDoll) override {
        // The flag is raised with or without the doll; only the recorded string tells the two
        // apart.
        prepareToLeave = true;
        calls.push_back(withDoll ? "PrepareToLeave(true)" : "PrepareToLeave(false)");
    }
    bool IsPrepareToLeave() const override { return prepareToLeave; }
    bool IsExistBoss() const override { return bossPresent; }
    void SuccessLeave() override { calls.push_back("SuccessLeave"); }
    void FailLeave() override { calls.push_back("FailLeave"); }
    void FailLeaveFromDinner() override { calls.push_back("FailLeaveFromDinner"); }
    void DrinkTime() override { calls.push_back("DrinkTime"); }

    void Sick() override {
        sick = true;
        calls.push_back("Sick");
    }
    bool IsSick() const override { return sick; }
    void WakeUp() override {
        wakeUp = true;
        calls.push_back("WakeUp");
    }
    bool IsWakeUp() const override { return wakeUp; }
    void WorkDay() override { calls.push_back("WorkDay"); }
    void OffDay() override { calls.push_back("OffDay"); }

    // Unlike Die, this leaves the queue untouched and is only recorded.
    void Suicide() override { calls.push_back("Suicide"); }
    void BackToTitle() override { calls.push_back("BackToTitle"); }
    void Accuse() override { calls.push_back("Accuse"); }
    void SucceedEnd() override { calls.push_back("SucceedEnd"); }
    void SaveGame() override { calls.push_back("SaveGame"); }

    void RefreshStatusLayer() override { calls.push_back("RefreshStatusLayer"); }
    void SetRedraw() override { calls.push_back("SetRedraw"); }
    void ShowSkill() override { calls.push_back("ShowSkill"); }
    engine::Vec2 GetCommandPos(int index) const override {
        // An index outside 0 to 4, such as -1 or 5, yields a default Vec2 instead of reading past
        // the array.
        return index >= 0 && index < 5 ? commandPos[index] : engine::Vec2{};
    }
    EventLayer* GetEventLayer() const override { return eventLayer; }
    ItemLayer* GetItemLayer() const override { return itemLayer; }
    engine::Node* GetScreenNode() override { return screenNode; }
};

}  // namespace kalvexa_test
