#pragma once
// A chance event of the weekly plan: when it fires, which event it runs, and the weight it
// starts from in the draw. What it weighs in a given run is the run's rule (GetEventPercent,
// state/mini_event_weight.h).
#include <json/json.h>

#include <string>

class MiniEvent {
  public:
    explicit MiniEvent(const Json::Value& element);

    const char* GetID() const { return id.c_str(); }
    const char* GetName() const;  // the text of the ID
    int GetEventTime() const { return time; }
    int GetEventNumber() const { return eventNumber; }
    const char* GetCase() const { return caseName.c_str(); }
    int GetBasePercent() const { return percent; }

    // The event type a mini-event ID runs; 50 (closes at once) for an ID the game does not know.
    static int EventNumberFromID(const std::string& id);

  private:
    std::string id;
    int time = 0;
    std::string caseName;
    int percent = 0;
    int eventNumber = 0;
};
