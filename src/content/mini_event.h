#pragma once
// A chance event of the weekly plan: when it fires and how heavily it weighs in the draw,
// which depends on the current run. The event it runs is its card's (events/card_rules.h).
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
    // The weight after the CASE modifiers, from the current run; may be 0 or negative.
    int GetEventPercent() const;

  private:
    std::string id;
    int time = 0;
    std::string caseName;
    int percent = 0;
};
