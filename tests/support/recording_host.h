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
//
// The host's verbs that open screens (the trial, the item excuse) open the test's own when it
// hands them over (eventLayer, itemLayer).
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/render_texture.h"
#include "events/event_layer.h"
#include "state/event_data.h"
#include "state/game_main_host.h"
#include "ui/item_layer.h"

namespace kalvexa_test {

class RecordingHost : public GameMainHost {
  public:
    std::deque<EventData> queue;
    std::vector<std::string> calls;

    // What the questions answer.
    bool bossPresent = false;
    bool sick = false;
    bool wakeUp = false;
    bool prepareToLeave = false;
    engine::Vec2 commandPos[5] = {};
    // The screens the verbs open, when the test has them: the trial shows on the event
    // screen, the item excuse opens the item list.
    EventLayer* eventLayer = nullptr;
    ItemLayer* itemLayer = nullptr;
    // What a share draws.
    engine::Node* screenNode = nullptr;

    // The queued types, front first.
    std::vector<int> QueuedTypes() const {
        std::vector<int> types;
        for (const EventData& e : queue) types.push_back(e.type);
        return types;
    }
    bool Called(const std::string& name) const {
        for (const std::string& c : calls) {
            if (c == name) return true;
        }
        return false;
    }

    void AddEvent(int type, int value) override { queue.emplace_back(type, value); }
    void RemoveEvent(int type) override {
        std::deque<EventData> kept;
        for (EventData& e : queue) {
            if (e.type != type) kept.push_back(std::move(e));
        }
        queue = std::move(kept);
    }
    void Die(int cause) override {
        queue.clear();
        queue.emplace_back(ToInt(EventType::Death), cause);
        calls.push_back("Die(" + std::to_string(cause) + ")");
    }

    void FinishDay() override { calls.push_back("FinishDay"); }
    void ChangeState(int spot, int state) override {
        calls.push_back("ChangeState(" + std::to_string(spot) + "," + std::to_string(state) + ")");
    }

    void PrepareToLeave(bool withDoll) override {
        prepareToLeave = true;
        calls.push_back(withDoll ? "PrepareToLeave(true)" : "PrepareToLeave(false)");
    }
    bool IsExistBoss() const override { return bossPresent; }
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
    void WorkDay() override { calls.push_back("WorkDay"); }
    void OffDay() override { calls.push_back("OffDay"); }

    void Suicide() override { calls.push_back("Suicide"); }
    void BackToTitle() override { calls.push_back("BackToTitle"); }
    void AskToQuitGame() override { calls.push_back("AskToQuitGame"); }

    void RefreshStatusLayer() override { calls.push_back("RefreshStatusLayer"); }
    void SetRedraw() override { calls.push_back("SetRedraw"); }
    engine::Vec2 GetCommandPos(int index) const override {
        return index >= 0 && index < 5 ? commandPos[index] : engine::Vec2{};
    }
    void Accuse() override {
        calls.push_back("Accuse");
        if (eventLayer) eventLayer->SetEvent(EventData(ToInt(EventType::Accuse), 0));
    }
    void ChooseItemExcuse(std::function<void()> answered) override {
        calls.push_back("ChooseItemExcuse");
        if (itemLayer) itemLayer->OpenAsExcuse(std::move(answered));
    }
    bool RenderScreen(engine::RenderTexture& target, engine::Vec2 origin) override {
        return screenNode != nullptr && target.Render(*screenNode, origin);
    }
};

}  // namespace kalvexa_test
