#pragma once
// What the run, the events and the management screens call back on the main screen. The
// main screen implements it and registers with GameData::SetGameMain while it exists;
// screens and events never include the main screen's own header, so each can be tested
// with a small host of its own (tests/support/recording_host.h).
#include <cstdint>
#include <string>

#include "engine/core/geometry.h"
#include "state/event_data.h"

class EventLayer;
class ItemLayer;
namespace engine {
class Node;
}

// What the worker is doing this hour.
enum PlayerState : int32_t {
    STATE_SLEEP = 0,
    STATE_WALK = 1,
    STATE_SUBWAY = 2,
    STATE_TAXI = 3,
    STATE_DESK = 4,
    STATE_MEAL = 5,
    STATE_NO_MEAL = 6,
    STATE_REST = 7,
    STATE_DINNER = 8,
};

// Where the worker is.
enum Spot : int32_t {
    SPOT_HOME = 0,
    SPOT_TO_WORK = 1,
    SPOT_TO_HOME = 2,
    SPOT_OFFICE = 3,
};

class GameMainHost {
  public:
    using Callback = EventData::Callback;

    virtual ~GameMainHost() = default;

    // --- the event queue: records wait here and reach the event screen one a frame ---
    // A record of this type and value, with no text and no callbacks.
    virtual void AddEvent(int type, int value) = 0;
    // onClose = the callback; value 0.
    virtual void AddEvent(int type, Callback onClose) = 0;
    // onSuccess and onFailure; value 0, no onClose.
    virtual void AddEvent(int type, Callback onSuccess, Callback onFailure) = 0;
    // The text (an item ID for StealItem); value 0.
    virtual void AddEvent(int type, const std::string& text) = 0;
    // Removes every queued record of this type; the others keep their order.
    virtual void RemoveEvent(int type) = 0;
    // Drops everything queued and queues the death with this cause.
    virtual void Die(int cause) = 0;
    // The accusation from the weekly account: the trial starts at once, over the account,
    // without waiting in the queue.
    virtual void Accuse() = 0;

    // --- the day ---
    // Ends the day at once: the next one starts at 00:00.
    virtual void FinishDay() = 0;
    virtual void CheckState() = 0;
    // Moves the worker and charges the new state's hour (the taxi's answers).
    virtual void ChangeState(int spot, int state) = 0;
    virtual int GetMealCost() const = 0;

    // --- leaving the office ---
    // The worker leaves at the next hour; withDoll leaves the decoy at the desk.
    virtual void PrepareToLeave(bool withDoll) = 0;
    virtual bool IsPrepareToLeave() const = 0;
    virtual bool IsExistBoss() const = 0;
    virtual void SuccessLeave() = 0;
    virtual void FailLeave() = 0;
    virtual void FailLeaveFromDinner() = 0;
    // Following the boss to the company dinner.
    virtual void DrinkTime() = 0;

    // --- the day's flags ---
    virtual void Sick() = 0;
    virtual bool IsSick() const = 0;
    virtual void WakeUp() = 0;
    virtual bool IsWakeUp() const = 0;
    // The weekend-work call: today is a workday after all.
    virtual void WorkDay() = 0;
    // A day taken off.
    virtual void OffDay() = 0;

    // --- questions, saving and the end of the inherited points ---
    virtual void Suicide() = 0;
    virtual void BackToTitle() = 0;
    virtual void SucceedEnd() = 0;
    // The auto-save with its banner.
    virtual void SaveGame() = 0;

    // --- the screen ---
    virtual void RefreshStatusLayer() = 0;
    // The stage is rebuilt at the next refresh (the top skill may have changed).
    virtual void SetRedraw() = 0;
    virtual void ShowSkill() = 0;
    // The position of command button `index`, or (0, 0) when there is none.
    virtual engine::Vec2 GetCommandPos(int index) const = 0;
    virtual EventLayer* GetEventLayer() const = 0;
    virtual ItemLayer* GetItemLayer() const = 0;
    // The main screen's own node, drawn into the shared screenshot.
    virtual engine::Node* GetScreenNode() = 0;
};
