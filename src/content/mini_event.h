#pragma once
// A chance event of the weekly plan: when it fires and the weight it starts from in the
// draw. What it weighs in a given run is the run's rule (GetEventPercent,
// state/mini_event_weight.h); the event it runs is its card's (events/card_rules.h).
#include <json/json.h>

#include <string>

class MiniEvent {
  public:
    explicit MiniEvent(const Json::Value& element);

    const char* GetID() const { return id.c_str(); }
    const char* GetName() const;  // the text of the ID
    int GetEventTime() const { return time; }
    const char* GetCase() const { return caseName.c_str(); }
    int GetBasePercent() const { return percent; }

  private:
    std::string id;
    int time = 0;
    std::string caseName;
    int percent = 0;
};
